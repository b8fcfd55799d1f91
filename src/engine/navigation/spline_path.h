#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/polyline.h"
#include "engine/scene/component.h"

namespace coachline {

/// A smooth path in world coordinates, open or looped, that is looked up by distance.
class SplinePath : public Component {
 public:
  /// Lays a smooth curve through the waypoints.
  void SetWaypoints(const std::vector<Vec3>& waypoints, bool loop);
  /// Takes a line that is smooth already.
  void SetLine(Polyline smoothLine, bool loop);

  bool Looped() const { return looped; }
  float PathLength() const { return line.Length(); }
  /// Wraps a distance on a looped path and clamps it on an open one.
  float Standardize(float distance) const;
  Vec3 PositionAt(float distance) const { return line.PositionAt(Standardize(distance)); }
  Vec3 DirectionAt(float distance) const { return line.DirectionAt(Standardize(distance)); }
  Quat OrientationAt(float distance) const;
  /// `PositionAt` and `OrientationAt` together, for something that moves along the path and
  /// keeps `segment` between calls.
  std::pair<Vec3, Quat> PoseAt(float distance, size_t& segment) const;
  /// The distance along the path at which it comes closest to a point.
  float ClosestDistance(Vec3 point) const { return line.ClosestTo(point).along; }
  const Polyline& Line() const { return line; }

 private:
  Polyline line;
  bool looped = false;
};

}  // namespace coachline
