/*
 * Rates one exit of an intersection by walking from it towards the target and measuring the
 * distance that remains. PathFinder compares the ratings and adds the points walked from the best
 * exit to its route.
 */
#include "traffic/guidance/exit_probe.h"

#include "engine/base/log.h"
#include "traffic/guidance/path_finder.h"

namespace coachline {
namespace {

constexpr float kProbeRadius = 14;  // m

}  // namespace

float FindNthPointDistance::CalculateNthPointDistance(int count, GameObject& reference,
                                                      Vec3 target) {
  traveledTransforms = {reference};
  // The points of a locked road are hidden, which makes its exit a dead end.
  for (int i = 0; i < count; ++i) {
    GameObject* next = Ray(*traveledTransforms.back(), target);
    if (!next) break;
    traveledTransforms.push_back(next);
    if (Distance(next->Position(), target) < kArrivalDistance) break;
  }
  // The exit itself is the first entry, so fewer than two means that no step was possible. A walk
  // that stops later is still rated by its last point.
  if (traveledTransforms.size() < 2) return kDeadEnd;
  return Distance(traveledTransforms.back()->Position(), target);
}

GameObject* FindNthPointDistance::Ray(const GameObject& reference, Vec3 target) const {
  const PathPointContainer& container = *finder->container;
  if (container.GetPointIndex(reference) < 0) {
    LogDebug("Something went wrong! Current index could not be found in Intersection points!!");
    return nullptr;
  }
  CandidateChoice choice(container, reference, target);
  for (GameObject* candidate :
       RoadPointsAround(reference, kProbeRadius, MaskOf(reference.Layer()))) {
    // One neighbour already on the route ends the walk, even if others are free, so a probe does
    // not run back along the route.
    if (finder->IsPointTraveled(*candidate)) return nullptr;
    if (std::ranges::find(traveledTransforms, Ref<GameObject>(candidate)) ==
        traveledTransforms.end()) {
      choice.Judge(*candidate);
    }
  }
  return choice.Best();
}

}  // namespace coachline
