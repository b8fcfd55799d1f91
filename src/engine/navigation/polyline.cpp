/*
 * Keeps a line as points and, beside each, its distance from the start, so that a place is found
 * by a binary search for its segment and a blend between that segment's ends. Append fills both
 * lists together and drops a point that nearly repeats the last, which keeps segments long enough
 * to divide by and to take a direction from. Lookups handle lines of fewer than two points before
 * they search, since such lines have no segment.
 */
#include "engine/navigation/polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace coachline {
namespace {

constexpr float kSamePointMetres = 0.01f;

}  // namespace

Polyline::Polyline(const std::vector<Vec3>& corners) {
  for (const Vec3& corner : corners) Append(corner);
}

void Polyline::Append(Vec3 point) {
  const float step = points.empty() ? 0 : glm::distance(points.back(), point);
  // Measured from the last point that was kept, so tiny steps add up: of points at 0, 6 and 12 mm,
  // the second is dropped and the third stays.
  if (!points.empty() && step < kSamePointMetres) return;
  distances.push_back(Length() + step);
  points.push_back(point);
}

void Polyline::Append(const Polyline& other) {
  for (const Vec3& point : other.points) Append(point);
}

size_t Polyline::SegmentAt(float along) const {
  // Needs at least two points. Leaving the first and last distances out of the search clamps the
  // result to a real segment: with distances 0, 3 and 7, -1 gives segment 0, while 3 and 9 both
  // give segment 1.
  const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, along);
  return static_cast<size_t>(after - distances.begin()) - 1;
}

// Adds the unit directions of the segments on either side, so a corner faces halfway between them
// however long each is. An end point has just one segment to go by.
Vec3 Polyline::DirectionOf(size_t point) const {
  Vec3 sum(0);
  if (point > 0) sum += glm::normalize(points[point] - points[point - 1]);
  if (point + 1 < points.size()) sum += glm::normalize(points[point + 1] - points[point]);
  // In an about-turn the two directions cancel, and a lone point has none; normalizing a zero
  // vector would give NaN.
  return glm::length(sum) > 1e-4f ? glm::normalize(sum) : Vec3(0, 0, 1);
}

size_t Polyline::SegmentNear(float along, size_t guess) const {
  if (distances.size() < 2) return 0;
  // `SegmentAt` finds the last segment that starts at or before `along`, or the first.
  const size_t last = distances.size() - 2;
  for (const size_t i : {guess, guess + 1}) {
    // The first segment also takes distances before the start and the last takes those past the
    // end, as SegmentAt does.
    if (i <= last && (i == 0 || distances[i] <= along) && (i == last || along < distances[i + 1])) {
      return i;
    }
  }
  return SegmentAt(along);
}

Vec3 Polyline::PositionAt(float along) const {
  return points.size() < 2 ? PositionAt(along, 0) : PositionAt(along, SegmentAt(along));
}

Vec3 Polyline::DirectionAt(float along) const {
  return points.size() < 2 ? DirectionAt(along, 0) : DirectionAt(along, SegmentAt(along));
}

Vec3 Polyline::PositionAt(float along, size_t i) const {
  if (points.size() < 2) return points.empty() ? Vec3(0) : points[0];
  const float share = (along - distances[i]) / (distances[i + 1] - distances[i]);
  return glm::mix(points[i], points[i + 1], Clamp01(share));
}

Vec3 Polyline::DirectionAt(float along, size_t i) const {
  if (points.size() < 2) return {0, 0, 1};
  // Points are only added, never changed in place, so a differing size is enough to show that the
  // cached directions are stale.
  if (directions.size() != points.size()) {
    directions.clear();
    directions.reserve(points.size());
    for (size_t point = 0; point < points.size(); ++point) directions.push_back(DirectionOf(point));
  }
  const float share = (along - distances[i]) / (distances[i + 1] - distances[i]);
  return glm::normalize(glm::mix(directions[i], directions[i + 1], Clamp01(share)));
}

Polyline::Closest Polyline::ClosestTo(Vec3 point, float from, float to) const {
  return ClosestWithin(point, std::numeric_limits<float>::infinity(), from, to);
}

Polyline::Closest Polyline::ClosestWithin(Vec3 point, float reach, float from, float to) const {
  const Vec2 target(point.x, point.z);
  if (points.size() < 2) {
    const Vec3 only = PositionAt(0);
    return {0, glm::distance(target, Vec2(only.x, only.z))};
  }
  // A segment's nearest place lies in its box, so one whose box is farther than this on either
  // axis is too far. The slack covers the rounding of that place.
  const float slack = reach + kSamePointMetres;
  // If all segments are passed over, this huge gap is returned, which tells the caller that
  // nothing was in reach.
  Closest best{0, std::numeric_limits<float>::max()};
  for (size_t i = SegmentAt(from), last = SegmentAt(to); i <= last; ++i) {
    const Vec2 start(points[i].x, points[i].z);
    const Vec2 end(points[i + 1].x, points[i + 1].z);
    // How far the target lies outside the box on each axis, negative when within it: for a box
    // from 0 to 4 and a target at 6, max(0 - 6, 6 - 4) = 2.
    const Vec2 outside = glm::max(glm::min(start, end) - target, target - glm::max(start, end));
    if (outside.x > slack || outside.y > slack) continue;
    const Vec2 run = end - start;
    // The tiny addend keeps a vertical segment, whose level run is zero, from dividing zero by
    // zero.
    const float share = Clamp01(glm::dot(target - start, run) / (glm::dot(run, run) + 1e-9f));
    const float gap = glm::distance(target, start + run * share);
    if (gap < best.gap) best = {glm::mix(distances[i], distances[i + 1], share), gap};
  }
  return best;
}

std::pair<Vec2, Vec2> Polyline::FlatBounds(float from, float to) const {
  if (points.size() < 2) {
    const Vec3 only = PositionAt(0);
    return {Vec2(only.x, only.z), Vec2(only.x, only.z)};
  }
  std::pair<Vec2, Vec2> bounds{Vec2(std::numeric_limits<float>::max()),
                               Vec2(std::numeric_limits<float>::lowest())};
  // The + 1 takes in the far end of the last segment. Whole segments are counted, so the box may
  // reach beyond the stretch.
  for (size_t i = SegmentAt(from), last = SegmentAt(to) + 1; i <= last; ++i) {
    bounds.first = glm::min(bounds.first, Vec2(points[i].x, points[i].z));
    bounds.second = glm::max(bounds.second, Vec2(points[i].x, points[i].z));
  }
  return bounds;
}

Polyline Polyline::Reversed() const {
  return Polyline(std::vector<Vec3>(points.rbegin(), points.rend()));
}

Polyline Polyline::Offset(float right) const {
  Polyline parallel;
  for (size_t i = 0; i < points.size(); ++i) {
    parallel.Append(points[i] + RightOf(DirectionOf(i)) * right);
  }
  return parallel;
}

Polyline Polyline::Resampled(float spacing) const {
  // Rounded up so that no step exceeds the spacing: 10 m at a spacing of 3 gives 4 steps of 2.5 m.
  const int segments = std::max(1, static_cast<int>(std::ceil(Length() / spacing)));
  Polyline even;
  for (int i = 0; i <= segments; ++i) even.Append(PositionAt(Length() * i / segments));
  return even;
}

Polyline Polyline::Stretch(float from, float to) const {
  Polyline part({PositionAt(from)});
  for (size_t i = 0; i < points.size(); ++i) {
    // Strictly between, as the two cut ends are added by PositionAt.
    if (distances[i] > from && distances[i] < to) part.Append(points[i]);
  }
  part.Append(PositionAt(to));
  return part;
}

Vec3 RightOf(Vec3 direction) {
  // Facing +z gives +x. A vertical direction has no level right, so +x stands in for it.
  const Vec3 right(direction.z, 0, -direction.x);
  return glm::length(right) > 1e-6f ? glm::normalize(right) : Vec3(1, 0, 0);
}

Polyline CurveBetween(Vec3 from, Vec3 fromDirection, Vec3 to, Vec3 toDirection, int segments) {
  // The handle length with which a cubic follows a circle through this much of a turn.
  const float turn = std::acos(std::clamp(glm::dot(fromDirection, toDirection), -1.0f, 1.0f));
  // Expects unit directions. A straight run gives a third of the distance; a quarter turn of
  // radius 1 spans 1.414 and gives 1.414 / 2.561 = 0.552, the usual handle for a quarter circle.
  const float handle = glm::distance(from, to) / (1.5f * (1 + std::cos(turn / 2)));
  const Vec3 b = from + fromDirection * handle;
  const Vec3 c = to - toDirection * handle;
  Polyline curve;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / segments;
    const float s = 1 - t;
    curve.Append(from * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + to * (t * t * t));
  }
  return curve;
}

}  // namespace coachline
