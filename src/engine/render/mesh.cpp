#include "engine/render/mesh.h"

#include <algorithm>

namespace coachline {

uint32_t PackColor(Color color) {
  const auto byte = [](float value) {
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

const Mesh& Mesh::Made() const {
  if (make && indices.empty() && triangles > 0) make(vertices, indices);
  return *this;
}

void Mesh::Set(std::vector<Vertex> newVertices, std::vector<uint32_t> newIndices) {
  vertices = std::move(newVertices);
  indices = std::move(newIndices);
  make = nullptr;
  triangles = static_cast<int>(indices.size() / 3);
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
