#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/game_object.h"

namespace coachline {

/// The scene's chains of road points, one for each driving direction of a road. A point faces the
/// way it is driven.
class PathPointContainer : public Component {
 public:
  enum class RoadType { Incoming, Outgoing, Walkable };
  enum class PointDirection { Incremental, Decremental };

  struct PointContainer {
    void CreateDictionary();

    Ref<GameObject> parent;
    RoadType type = RoadType::Incoming;
    RefList<GameObject> points;
    std::unordered_map<const GameObject*, int> pointIndexDic;
    PointDirection direction = PointDirection::Incremental;
  };

  std::vector<PointContainer> pointContainer;

  void Awake() override;
  /// An empty record when the object is no lane's parent.
  const PointContainer& GetPointContainer(const GameObject* parent) const;
  const PointContainer& LaneOf(const GameObject& point) const;
  /// -1 for what is no road point.
  int GetPointIndex(const GameObject& point) const;

 private:
  std::unordered_map<const GameObject*, size_t> _parentPointDic;
};

/// Ends a chain of road points, and lists the first points of the chains that can follow it.
class IntersectionPoint : public Component {
 public:
  RefList<GameObject> possiblePoints;
  /// An exit that is taken for targets near it, and for no others.
  Ref<GameObject> specialPoint;
  int specialPointDistance = 0;  // 0 for none
  int step = 15;                 // points that a probe walks down each exit

  RefList<GameObject> GetPossiblePoints(Vec3 finalTarget) const;
};

/// Picks the next road point from those near a reference point: one ahead of it, near the target.
class CandidateChoice {
 public:
  CandidateChoice(const PathPointContainer& container, const GameObject& reference, Vec3 target)
      : container(container), reference(reference), target(target) {}

  void Judge(GameObject& candidate);
  GameObject* Best() const { return best; }

 private:
  int Lead(const GameObject& candidate) const;

  const PathPointContainer& container;
  const GameObject& reference;
  Vec3 target;
  GameObject* best = nullptr;
};

/// The nearest few road points on `layers` around a reference point, itself left out.
std::vector<GameObject*> RoadPointsAround(const GameObject& reference, float radius,
                                          LayerMask layers);

/// A search has arrived when it is this close to its target, in metres.
inline constexpr float kArrivalDistance = 5;

}  // namespace coachline
