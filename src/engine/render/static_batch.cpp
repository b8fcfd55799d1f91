#include "engine/render/static_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace coachline {

StaticBatch::Chunk& StaticBatch::ChunkAt(Vec3 position, const BatchStyle& style) {
  const size_t index = std::ranges::find(styles, style) - styles.begin();
  if (index == styles.size()) styles.push_back(style);
  const auto cell = [&](float metres) {
    return static_cast<int>(std::floor(metres / chunkMetres));
  };
  return chunks[{index, cell(position.x), cell(position.z)}];
}

MeshBuilder& StaticBatch::At(Vec3 position, const BatchStyle& style) {
  return ChunkAt(position, style).drawn;
}

void StaticBatch::Add(MeshPtr mesh, const Mat4& placement, const BatchStyle& style, Color tint) {
  Chunk& chunk = ChunkAt(Vec3(placement[3]), style);
  // Drawing goes on after a prop as it would after appending one.
  chunk.drawn.Uv({}).Tint({1, 1, 1, 1});
  chunk.placed.push_back(
      {std::move(mesh), placement, tint, chunk.drawn.vertices.size(), chunk.drawn.indices.size()});
}

void StaticBatch::Spread(const Mesh& mesh, const BatchStyle& style) {
  // Where each vertex was last copied to, so that neighbouring triangles go on sharing it.
  std::vector<std::pair<MeshBuilder*, uint32_t>> copies(mesh.Vertices().size());
  const std::vector<uint32_t>& indices = mesh.Indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 centre(0);
    for (size_t k = 0; k < 3; ++k) centre += mesh.Vertices()[indices[i + k]].position / 3.0f;
    MeshBuilder& chunk = At(centre, style);
    for (size_t k = 0; k < 3; ++k) {
      auto& copy = copies[indices[i + k]];
      if (copy.first != &chunk) {
        copy = {&chunk, static_cast<uint32_t>(chunk.vertices.size())};
        chunk.vertices.push_back(mesh.Vertices()[indices[i + k]]);
      }
      chunk.indices.push_back(copy.second);
    }
  }
}

void StaticBatch::Merge(const Chunk& chunk, std::vector<Vertex>& vertices,
                        std::vector<uint32_t>& indices) {
  const MeshBuilder& drawn = chunk.drawn;
  MeshBuilder out;
  // Each prop moves the drawn vertices that came after it further on.
  std::vector<size_t> marks;
  std::vector<uint32_t> shifts;
  size_t vertexFrom = 0, indexFrom = 0;
  const auto copyDrawn = [&](size_t vertexTo, size_t indexTo) {
    out.vertices.insert(out.vertices.end(), drawn.vertices.begin() + std::ptrdiff_t(vertexFrom),
                        drawn.vertices.begin() + std::ptrdiff_t(vertexTo));
    for (size_t i = indexFrom; i < indexTo; ++i) {
      const uint32_t index = drawn.indices[i];
      const size_t before = std::ranges::upper_bound(marks, index) - marks.begin();
      out.indices.push_back(index + (before ? shifts[before - 1] : 0));
    }
    vertexFrom = vertexTo, indexFrom = indexTo;
  };
  for (const Placed& prop : chunk.placed) {
    copyDrawn(prop.vertexMark, prop.indexMark);
    out.Tint(prop.tint).Push(prop.placement).Append(*prop.mesh).Pop();
    marks.push_back(prop.vertexMark);
    shifts.push_back(static_cast<uint32_t>(out.vertices.size() - vertexFrom));
  }
  copyDrawn(drawn.vertices.size(), drawn.indices.size());
  vertices = std::move(out.vertices);
  indices = std::move(out.indices);
}

void StaticBatch::Build(GameObject& parent) {
  for (auto& [key, chunk] : chunks) {
    Bounds bounds;
    for (const Vertex& vertex : chunk.drawn.vertices) bounds.Add(vertex.position);
    size_t indexCount = chunk.drawn.indices.size();
    for (const Placed& prop : chunk.placed) {
      for (const Vertex& vertex : prop.mesh->Vertices()) {
        bounds.Add(Vec3(prop.placement * Vec4(vertex.position, 1)));
      }
      indexCount += prop.mesh->Indices().size();
    }
    if (indexCount == 0) continue;
    chunk.drawn.vertices.shrink_to_fit();
    chunk.drawn.indices.shrink_to_fit();
    const auto made = std::make_shared<const Chunk>(std::move(chunk));
    MeshPtr mesh =
        Mesh::Lazy(bounds, static_cast<int>(indexCount / 3),
                   [made](std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
                     Merge(*made, vertices, indices);
                   });
    const BatchStyle& style = styles[std::get<0>(key)];
    MeshRenderer& renderer = AddMeshChild(parent, "Chunk", std::move(mesh), style.material);
    renderer.castShadows = style.castShadows;
    renderer.minDistance = style.minDistance;
    renderer.maxDistance = style.maxDistance;
  }
  chunks.clear();
  styles.clear();
}

}  // namespace coachline
