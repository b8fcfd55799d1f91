#pragma once

#include <cstdint>
#include <functional>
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

/// Fills in the corners and triangles of a mesh that is made when it is needed.
using MeshRecipe = std::function<void(std::vector<Vertex>&, std::vector<uint32_t>&)>;

/// Triangles of a mesh that lie together, and the box around them.
struct MeshPart {
  int firstTriangle = 0, triangleCount = 0;
  Bounds bounds;
};

/// Triangles that are drawn with one material. Front faces run clockwise.
class Mesh {
 public:
  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
  /// A mesh that is made when first read or drawn, and forgotten again once it is uploaded, for
  /// scenery that most of a drive never comes near. `bounds` and `triangles` must be what
  /// `make` will make.
  static MeshPtr Lazy(const Bounds& bounds, int triangles, MeshRecipe make);
  /// The same, with its triangles ordered by the squares of `partMetres` across the ground that
  /// they stand in once made, each square a part of its own that a view can leave out.
  static MeshPtr Lazy(const Bounds& bounds, int triangles, MeshRecipe make, float partMetres);

  const std::vector<Vertex>& Vertices() const { return Made().vertices; }
  const std::vector<uint32_t>& Indices() const { return Made().indices; }
  const Bounds& LocalBounds() const { return bounds; }
  int TriangleCount() const { return triangles; }
  /// Whether the graphics device holds a copy.
  bool Uploaded() const { return gpu != nullptr; }
  /// Known once the mesh is made, and kept when it is forgotten; none for one made whole or too
  /// small to gain from them.
  const std::vector<MeshPart>& Parts() const { return parts; }
  /// The positions alone, as a collider wants them.
  std::vector<Vec3> Positions() const;

  void Set(std::vector<Vertex> newVertices, std::vector<uint32_t> newIndices);

 private:
  friend class GpuResources;

  const Mesh& Made() const;
  void SortIntoParts() const;

  mutable std::vector<Vertex> vertices;
  mutable std::vector<uint32_t> indices;
  MeshRecipe make;
  float partMetres = 0;
  mutable std::vector<MeshPart> parts;
  Bounds bounds;
  int triangles = 0;
  bool stale = true;
  std::unique_ptr<GpuCopy> gpu;
};

}  // namespace coachline
