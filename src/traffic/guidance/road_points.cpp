/*
 * Finds the lane a road point belongs to and its place in it, and uses that order to choose the
 * next point of a route. Awake fills one map from parent to lane and, per lane, one from point to
 * index; lookups made earlier find nothing. CandidateChoice compares indices within a lane to tell
 * ahead from behind, then keeps the candidate nearest the target.
 */
#include "traffic/guidance/road_points.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace coachline {
namespace {

constexpr size_t kMostCandidates = 6;

}  // namespace

void PathPointContainer::PointContainer::CreateDictionary() {
  for (int i = 0; i < std::ssize(points); ++i) pointIndexDic[points[i].Get()] = i;
}

void PathPointContainer::Awake() {
  for (size_t i = 0; i < pointContainer.size(); ++i) {
    pointContainer[i].CreateDictionary();
    _parentPointDic[pointContainer[i].parent.Get()] = i;
  }
}

const PathPointContainer::PointContainer& PathPointContainer::GetPointContainer(
    const GameObject* parent) const {
  // Its empty dictionary is what makes GetPointIndex return -1 for a point whose parent is no
  // lane.
  static const PointContainer kNoLane;
  const auto found = _parentPointDic.find(parent);
  return found == _parentPointDic.end() ? kNoLane : pointContainer[found->second];
}

const PathPointContainer::PointContainer& PathPointContainer::LaneOf(
    const GameObject& point) const {
  return GetPointContainer(point.Parent().Get());
}

int PathPointContainer::GetPointIndex(const GameObject& point) const {
  const auto& indices = LaneOf(point).pointIndexDic;
  const auto found = indices.find(&point);
  return found == indices.end() ? -1 : found->second;
}

RefList<GameObject> IntersectionPoint::GetPossiblePoints(Vec3 finalTarget) const {
  // specialPoint is dereferenced below, so it must be set whenever the distance is not 0.
  if (specialPointDistance == 0) return possiblePoints;
  if (Distance(finalTarget, specialPoint->Position()) <= static_cast<float>(specialPointDistance)) {
    return {specialPoint};
  }
  RefList<GameObject> exits = possiblePoints;
  std::erase(exits, specialPoint);
  return exits;
}

// How many points the candidate lies ahead of the reference, or else of the best so far; 1 when it
// shares a lane with neither.
int CandidateChoice::Lead(const GameObject& candidate) const {
  const auto& lane = container.LaneOf(candidate);
  // In an Incremental lane, reference 4 and candidate 6 give -1 * (4 - 6) = 2, ahead. In a
  // Decremental one the same pair gives -2, behind.
  const int sign = lane.direction == PathPointContainer::PointDirection::Incremental ? -1 : 1;
  for (const GameObject* other : {&reference, static_cast<const GameObject*>(best)}) {
    if (other && &container.LaneOf(*other) == &lane) {
      return sign * (container.GetPointIndex(*other) - container.GetPointIndex(candidate));
    }
  }
  return 1;
}

void CandidateChoice::Judge(GameObject& candidate) {
  if (container.GetPointIndex(candidate) < 0) return;
  const bool anyDirection =
      container.LaneOf(reference).type == PathPointContainer::RoadType::Walkable;
  // A lead of 0 means the compared point itself. A walkable reference skips this test, so points
  // behind it qualify too.
  if (!anyDirection && Lead(candidate) < 1) return;
  if (!best || Distance(candidate.Position(), target) < Distance(best->Position(), target)) {
    best = &candidate;
  }
}

std::vector<GameObject*> RoadPointsAround(const GameObject& reference, float radius,
                                          LayerMask layers) {
  std::vector<GameObject*> points;
  // One hit beyond the limit is asked for, since the reference's own collider may use one up.
  for (Collider* hit :
       physics::OverlapSphere(reference.Position(), radius, layers, kMostCandidates + 1)) {
    GameObject* point = &hit->Owner();
    if (point != &reference && points.size() < kMostCandidates &&
        std::ranges::find(points, point) == points.end()) {
      points.push_back(point);
    }
  }
  return points;
}

}  // namespace coachline
