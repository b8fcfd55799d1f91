/*
 * Stores a mesh's corners and triangles, either given whole or produced by a recipe when first
 * read. Reading through the accessors runs the recipe, which fills the mutable vectors of a const
 * mesh, and then sorts the triangles into parts if a part size was set. Until then, the bounds and
 * triangle count are those that the caller promised. Setting new contents drops the recipe and the
 * parts and measures everything again.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace coachline {
namespace {

/// A smaller mesh is drawn whole: looking at its parts would cost more than leaving some out saves.
constexpr size_t kFewestTrianglesInParts = 256;
constexpr int kSquaresAcross = 16;

/// The bits of `x` and `z` interleaved, so that neighbouring squares come near in order too.
int Interleaved(int x, int z) {
  // Four bits each cover squares 0 to 15, giving orders 0 to 255. For example, x = 3 gives 1 + 4
  // and z = 1 gives 2, so the order is 7.
  int order = 0;
  for (int bit = 0; bit < 4; ++bit) {
    order |= (x >> bit & 1) << (2 * bit) | (z >> bit & 1) << (2 * bit + 1);
  }
  return order;
}

}  // namespace

uint32_t PackColor(Color color) {
  const auto byte = [](float value) {
    // Clamping keeps a channel from spilling into its neighbour, and adding 0.5 rounds to the
    // nearest step.
    return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
  };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

Color UnpackColor(uint32_t packed) {
  const auto channel = [&](int shift) { return static_cast<float>(packed >> shift & 255) / 255; };
  return {channel(0), channel(8), channel(16), channel(24)};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  Set(std::move(vertices), std::move(indices));
}

MeshPtr Mesh::Lazy(const Bounds& bounds, int triangles, MeshRecipe make) {
  auto mesh = std::make_shared<Mesh>();
  mesh->bounds = bounds;
  mesh->triangles = triangles;
  mesh->make = std::move(make);
  return mesh;
}

MeshPtr Mesh::Lazy(const Bounds& bounds, int triangles, MeshRecipe make, float partMetres) {
  MeshPtr mesh = Lazy(bounds, triangles, std::move(make));
  mesh->partMetres = partMetres;
  return mesh;
}

// Empty indices mean not made yet, or forgotten, so the recipe may run more than once and must
// give the same result. A mesh declared with 0 triangles never runs it.
const Mesh& Mesh::Made() const {
  if (make && indices.empty() && triangles > 0) {
    make(vertices, indices);
    if (partMetres > 0) SortIntoParts();
  }
  return *this;
}

void Mesh::SortIntoParts() const {
  parts.clear();
  const size_t count = indices.size() / 3;
  if (count < kFewestTrianglesInParts) return;
  const auto squareOf = [&](size_t triangle) {
    Vec3 centre(0);
    for (size_t k = 0; k < 3; ++k) centre += vertices[indices[3 * triangle + k]].position / 3.0f;
    const auto across = [&](float metres, float from) {
      // Triangles beyond the grid join its edge squares: with parts of 50 metres, a centre 130
      // metres along falls in square 2, and one at 900 in square 15 instead of 18.
      return std::clamp(static_cast<int>(std::floor((metres - from) / partMetres)), 0,
                        kSquaresAcross - 1);
    };
    return Interleaved(across(centre.x, bounds.min.x), across(centre.z, bounds.min.z));
  };
  // Sorted by counting, which keeps the order of the triangles within each square.
  std::vector<int> squares(count);
  std::vector<size_t> starts(kSquaresAcross * kSquaresAcross + 1);
  // Counting one slot late lets the running sum below yield the starts: counts of 2, 0 and 3
  // become 0, 2, 2, 5.
  for (size_t t = 0; t < count; ++t) ++starts[(squares[t] = squareOf(t)) + 1];
  for (size_t s = 1; s < starts.size(); ++s) starts[s] += starts[s - 1];
  std::vector<uint32_t> sorted(indices.size());
  std::vector<size_t> next(starts.begin(), starts.end() - 1);
  for (size_t t = 0; t < count; ++t) {
    std::copy_n(indices.begin() + static_cast<ptrdiff_t>(3 * t), 3,
                sorted.begin() + static_cast<ptrdiff_t>(3 * next[squares[t]]++));
  }
  indices = std::move(sorted);
  for (size_t s = 0; s + 1 < starts.size(); ++s) {
    if (starts[s] == starts[s + 1]) continue;
    MeshPart part{static_cast<int>(starts[s]), static_cast<int>(starts[s + 1] - starts[s]), {}};
    for (size_t i = 3 * starts[s]; i < 3 * starts[s + 1]; ++i) {
      part.bounds.Add(vertices[indices[i]].position);
    }
    parts.push_back(part);
  }
  // A single part would only repeat the whole mesh.
  if (parts.size() == 1) parts.clear();
}

void Mesh::Set(std::vector<Vertex> newVertices, std::vector<uint32_t> newIndices) {
  vertices = std::move(newVertices);
  indices = std::move(newIndices);
  make = nullptr;
  partMetres = 0;
  parts.clear();
  triangles = static_cast<int>(indices.size() / 3);
  // Starting from a real corner keeps the origin out of the box of a mesh that lies far from it.
  bounds.min = bounds.max = vertices.empty() ? Vec3(0) : vertices[0].position;
  for (const Vertex& vertex : vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  stale = true;
}

std::vector<Vec3> Mesh::Positions() const {
  std::vector<Vec3> positions;
  positions.reserve(Vertices().size());
  for (const Vertex& vertex : Vertices()) positions.push_back(vertex.position);
  return positions;
}

}  // namespace coachline
