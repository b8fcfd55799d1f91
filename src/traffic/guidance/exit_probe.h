#pragma once

#include <limits>

#include "traffic/guidance/road_points.h"

namespace coachline {

class PathFinder;

/// Walks some way down one exit of an intersection, to measure how near the target it leads.
class FindNthPointDistance {
 public:
  static constexpr float kDeadEnd = std::numeric_limits<float>::max();

  explicit FindNthPointDistance(const PathFinder& finder) : finder(&finder) {}

  /// The distance from the target to where a walk of at most `count` steps ends.
  float CalculateNthPointDistance(int count, GameObject& reference, Vec3 target);

  /// The exit, and then the points walked.
  RefList<GameObject> traveledTransforms;

 private:
  /// The next point, or null where the walk ends.
  GameObject* Ray(const GameObject& reference, Vec3 target) const;

  const PathFinder* finder;
};

}  // namespace coachline
