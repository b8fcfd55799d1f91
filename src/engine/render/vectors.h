#pragma once

#include <cmath>

#include "engine/base/math.h"

namespace coachline {

/// `v` at length 1, or `fallback` when it has no direction.
inline Vec3 UnitOr(Vec3 v, Vec3 fallback = {0, 1, 0}) {
  const float squared = glm::dot(v, v);
  return squared > 1e-20f ? v / std::sqrt(squared) : fallback;
}

/// The right and up of someone looking along `forward`; looking straight down, up is +z.
struct ViewAxes {
  explicit ViewAxes(Vec3 forward)
      : right(UnitOr(glm::cross(Vec3(0, 1, 0), forward), {1, 0, 0})),
        up(UnitOr(glm::cross(forward, right))) {}

  Vec3 right, up;
};

}  // namespace coachline
