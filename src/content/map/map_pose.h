#pragma once

#include <cmath>

#include "engine/base/math.h"

namespace coachline {

/// A level place on the map and the way it faces.
struct MapPose {
  static MapPose Facing(Vec3 position, Vec3 direction) { return {position, Heading(direction)}; }

  Vec3 Forward() const { return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))}; }
  Vec3 Right() const { return {Forward().z, 0, -Forward().x}; }
  Quat Rotation() const { return Euler(0, yaw, 0); }
  operator Pose() const { return {position, Rotation()}; }  // NOLINT: it is a pose.
  /// The world point so many metres to the right, ahead and above.
  Vec3 At(float right, float ahead, float up = 0) const {
    return position + Right() * right + Forward() * ahead + Vec3(0, up, 0);
  }
  MapPose Moved(float right, float ahead, float turnDegrees = 0) const {
    return {At(right, ahead), yaw + turnDegrees};
  }
  /// A world point as metres (to the right, ahead).
  Vec2 Local(Vec3 point) const {
    return {glm::dot(point - position, Right()), glm::dot(point - position, Forward())};
  }

  Vec3 position{0};
  float yaw = 0;  ///< Degrees, clockwise from north (+z).
};

/// A level rectangle about a pose.
struct Plot {
  /// Metres from a point to the rectangle, ignoring height; negative inside.
  float DistanceTo(Vec3 point) const {
    const Vec2 beyond = glm::abs(centre.Local(point)) - size * 0.5f;
    return glm::length(glm::max(beyond, 0.0f)) + glm::min(glm::max(beyond.x, beyond.y), 0.0f);
  }

  MapPose centre;
  Vec2 size{0};  ///< Width and length, metres.
};

/// A point as (x, z), and back again.
inline Vec2 Plan(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Lifted(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

}  // namespace coachline
