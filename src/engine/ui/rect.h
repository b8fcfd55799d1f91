/*
 * Holds a rectangle as two corners, which are tested and combined one axis at a time.
 */
#pragma once

#include "engine/base/math.h"

namespace coachline {

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
  }

  Vec2 Centre() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  // A rectangle of no size still contains its one point; only crossed corners count as empty,
  // which is what `Intersection` gives for rectangles that lie apart.
  bool Empty() const { return min.x > max.x || min.y > max.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Vec2 ClosestPoint(Vec2 p) const { return glm::clamp(p, min, max); }
  Rect Grown(float by) const { return {min - by, max + by}; }
  Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  Rect Union(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
};

}  // namespace coachline
