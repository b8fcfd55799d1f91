#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace coachline {

/// A colour as four bytes, red in the lowest.
uint32_t PackColor(Color color);
Color UnpackColor(uint32_t packed);

/// One corner of a triangle. Its colour multiplies the material's.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  uint32_t color = 0xffffffff;
};

/// Triangles that are drawn with one material. Front faces run clockwise.
class Mesh {
 public:
  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<uint32_t>& Indices() const { return indices; }
  const Bounds& LocalBounds() const { return bounds; }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// The positions alone, as a collider wants them.
  std::vector<Vec3> Positions() const;

  void Set(std::vector<Vertex> newVertices, std::vector<uint32_t> newIndices);

 private:
  friend class GpuResources;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Bounds bounds;
  bool stale = true;
  std::unique_ptr<GpuCopy> gpu;
};

}  // namespace coachline
