#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace coachline {

/// A line through points that is walked by distance. Distances beyond its ends are clamped.
class Polyline {
 public:
  /// The place on the line that is closest to some point.
  struct Closest {
    float along = 0;  ///< Metres from the start of the line.
    float gap = 0;    ///< Metres between the line and the point, ignoring height.
  };

  Polyline() = default;
  explicit Polyline(const std::vector<Vec3>& corners);

  /// Adds a point at the end, unless the line already ends there.
  void Append(Vec3 point);
  void Append(const Polyline& other);

  const std::vector<Vec3>& Points() const { return points; }
  bool Empty() const { return points.empty(); }
  float Length() const { return distances.empty() ? 0 : distances.back(); }
  float DistanceOf(size_t point) const { return distances[point]; }

  Vec3 PositionAt(float along) const;
  /// The unit direction of travel, which turns gradually through the corners.
  Vec3 DirectionAt(float along) const;
  /// The segment that a distance falls in, looked for first at `guess` and the one after it,
  /// where something walking along the line finds it next; the same as a search of all.
  size_t SegmentNear(float along, size_t guess) const;
  /// The same as above, for the segment that the distance falls in.
  Vec3 PositionAt(float along, size_t segment) const;
  Vec3 DirectionAt(float along, size_t segment) const;
  Closest ClosestTo(Vec3 point) const { return ClosestTo(point, 0, Length()); }
  /// The same within the stretch between two distances.
  Closest ClosestTo(Vec3 point, float from, float to) const;
  /// The same where only a place within `reach` of the point matters. Segments that are plainly
  /// farther are passed over, so the answer is `ClosestTo`'s when its gap is at most `reach`, and
  /// otherwise has a gap beyond it.
  Closest ClosestWithin(Vec3 point, float reach, float from, float to) const;
  /// The lowest and highest level corners of the box round the stretch between two distances.
  std::pair<Vec2, Vec2> FlatBounds(float from, float to) const;

  Polyline Reversed() const;
  /// The parallel line so many metres to the right.
  Polyline Offset(float right) const;
  /// The same line with evenly spread points, no more than `spacing` apart.
  Polyline Resampled(float spacing) const;
  Polyline Stretch(float from, float to) const;

 private:
  size_t SegmentAt(float along) const;
  Vec3 DirectionOf(size_t point) const;

  std::vector<Vec3> points;
  std::vector<float> distances;
  // Each point's `DirectionOf`, worked out on the first walk after points were added.
  mutable std::vector<Vec3> directions;
};

/// The level unit vector to the right of a direction.
Vec3 RightOf(Vec3 direction);

/// A curve that leaves `from` along `fromDirection` and reaches `to` along `toDirection`: close to
/// a circular arc where one fits.
Polyline CurveBetween(Vec3 from, Vec3 fromDirection, Vec3 to, Vec3 toDirection, int segments);

}  // namespace coachline
