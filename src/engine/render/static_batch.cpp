#include "engine/render/static_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace coachline {

MeshBuilder& StaticBatch::At(Vec3 position, const BatchStyle& style) {
  const size_t index = std::ranges::find(styles, style) - styles.begin();
  if (index == styles.size()) styles.push_back(style);
  const auto cell = [&](float metres) {
    return static_cast<int>(std::floor(metres / chunkMetres));
  };
  return chunks[{index, cell(position.x), cell(position.z)}];
}

void StaticBatch::Add(const Mesh& mesh, const Mat4& placement, const BatchStyle& style,
                      Color tint) {
  MeshBuilder& chunk = At(Vec3(placement[3]), style);
  chunk.Uv({}).Tint(tint).Push(placement).Append(mesh).Pop().Tint({1, 1, 1, 1});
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

void StaticBatch::Build(GameObject& parent) {
  for (auto& [key, builder] : chunks) {
    if (builder.Empty()) continue;
    const BatchStyle& style = styles[std::get<0>(key)];
    builder.vertices.shrink_to_fit();
    builder.indices.shrink_to_fit();
    auto mesh = std::make_shared<Mesh>(std::move(builder.vertices), std::move(builder.indices));
    MeshRenderer& renderer = AddMeshChild(parent, "Chunk", std::move(mesh), style.material);
    renderer.castShadows = style.castShadows;
    renderer.minDistance = style.minDistance;
    renderer.maxDistance = style.maxDistance;
  }
  chunks.clear();
  styles.clear();
}

}  // namespace coachline
