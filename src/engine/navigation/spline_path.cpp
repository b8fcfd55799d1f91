/*
 * Lays a finely sampled line through waypoints once and then answers lookups by distance from it.
 * SetWaypoints joins one curve per gap and passes the result to SetLine, which closes a loop.
 * Lookups by distance go through Standardize first, so the line is asked for distances within its
 * length.
 */
#include "engine/navigation/spline_path.h"

#include <algorithm>
#include <cmath>

namespace coachline {
namespace {

constexpr float kSampleMetres = 2;

}  // namespace

void SplinePath::SetWaypoints(const std::vector<Vec3>& waypoints, bool loop) {
  const std::vector<Vec3> points = Polyline(waypoints).Points();
  const int count = static_cast<int>(points.size());
  auto point = [&](int i) {
    // A loop wraps to the other end, while an open path repeats its end point, so an end's heading
    // comes from its one neighbour.
    return points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  auto heading = [&](int i) {
    const Vec3 across = point(i + 1) - point(i - 1);
    // In a loop of two points both neighbours are the same point, so there is no heading to
    // normalize.
    return glm::length(across) > 0 ? glm::normalize(across) : Vec3(0);
  };
  Polyline curve;
  if (count == 1) curve.Append(points[0]);
  for (int i = 0; count > 1 && i < (loop ? count : count - 1); ++i) {
    const int segments =
        1 + static_cast<int>(glm::distance(point(i), point(i + 1)) / kSampleMetres);
    curve.Append(CurveBetween(point(i), heading(i), point(i + 1), heading(i + 1), segments));
  }
  SetLine(std::move(curve), loop);
}

void SplinePath::SetLine(Polyline smoothLine, bool loop) {
  line = std::move(smoothLine);
  looped = loop;
  // Append ignores this if the line already ends at its start.
  if (looped && !line.Empty()) line.Append(line.Points().front());
}

float SplinePath::Standardize(float distance) const {
  const float length = PathLength();
  // Most distances are on the path already, where wrapping and clamping leave them as they are.
  if (distance >= 0 && distance < length) return distance;
  if (!looped || length <= 0) return std::clamp(distance, 0.0f, length);
  // The remainder keeps its sign: on a 10 m loop, -13 becomes -3 and then 7.
  const float wrapped = std::fmod(distance, length);
  return wrapped < 0 ? wrapped + length : wrapped;
}

Quat SplinePath::OrientationAt(float distance) const { return LookRotation(DirectionAt(distance)); }

std::pair<Vec3, Quat> SplinePath::PoseAt(float distance, size_t& segment) const {
  const float along = Standardize(distance);
  segment = line.SegmentNear(along, segment);
  return {line.PositionAt(along, segment), LookRotation(line.DirectionAt(along, segment))};
}

}  // namespace coachline
