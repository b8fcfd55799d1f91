/*
 * Holds a box as two corners and grows, tests and transforms it. An empty box has its corners the
 * wrong way round, which lets Add work without a special case for the first point. Its Size means
 * nothing, so check Empty before using it.
 */
#pragma once

#include <limits>

#include "engine/base/math.h"

namespace coachline {

/// An axis-aligned box; it starts empty and grows around what is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) {
    return {center - size / 2.f, center + size / 2.f};
  }

  bool operator==(const Bounds&) const = default;
  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() / 2.f; }

  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  bool Contains(Vec3 point) const { return Overlaps({point, point}); }
  // Boxes that only touch count as overlapping, so Contains accepts a point on a face.
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
           max.y >= other.min.y && min.z <= other.max.z && max.z >= other.min.z;
  }
  float DistanceTo(Vec3 point) const { return Distance(point, glm::clamp(point, min, max)); }

  /// The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    // Absolute values make each axis add its full reach whatever its sign. A 4 by 2 box turned a
    // quarter round z becomes 2 by 4.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])),
                     glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
  }
};

}  // namespace coachline
