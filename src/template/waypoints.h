#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline::circuit {

/// A closed loop through waypoints, sampled by the distance along it.
class WaypointManager : public Component {
 public:
  struct RoutePoint {
    Vec3 position{0}, direction{0};
  };

  bool smoothNodes = true;
  RefList<GameObject> Waypoints;

  float Length() const { return distances.empty() ? 0 : distances.back(); }
  Vec3 GetRoutePosition(float distance) const;
  RoutePoint GetRoutePoint(float distance) const;
  static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

  void Awake() override;

 private:
  std::vector<Vec3> nodes;       // the first is also the last
  std::vector<float> distances;  // along the loop, at each node
};

/// Measures how far its car has come, and keeps a target on the loop ahead of it.
class TrackManager : public Component {
 public:
  static constexpr float kLapLength = 1860;  // m

  Ref<WaypointManager> _waypointManager;
  Ref<GameObject> _target;
  /// The target lies `_lato` m plus `_latf` s ahead, and faces as the loop does at the other two.
  float _lato = 5, _latf = 0.1f, _laso = 10, _lasf = 0.2f;
  int _startPosition = 1;  ///< Its place in the race.
  float _progressDistance = 0;

  int CurrentLap() const { return static_cast<int>(_progressDistance / kLapLength + 1); }

  void Start() override;
  void Update() override;

 private:
  float _speed = 0;
  Vec3 _lastPosition{0};
};

}  // namespace coachline::circuit
