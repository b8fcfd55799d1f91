/*
 * Builds and reshapes meshes, and divides an area into boxes. `BuildTerrain` and
 * `PaintVertices::Apply` both pass their vertices to `WithNormals`, which works out new normals
 * and wraps everything in a new mesh for the renderer. The `PaintVertices` constructor lays out
 * the handles, and `Apply` later reads their positions back into the mesh. `GridDetailBoxes`
 * stands apart and is plain arithmetic.
 */
#include "world/mesh_tools.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {

constexpr char kHandlePrefix[] = "Handle_";

MeshPtr WithNormals(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  for (Vertex& vertex : vertices) vertex.normal = kZero;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    // The product isn't normalised: its length grows with the triangle's area, so large triangles
    // weigh more in a shared corner's normal.
    const Vec3 face = Cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
  }
  for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

void MeshFromHeightMap::BuildTerrain() {
  if (!HeightMap) return;
  const Image& map = HeightMap->Pixels();
  const Vec2 size(map.width, map.height);
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      const Vec2 pixel(column, row), centred = pixel - size / 2.f;
      const auto v = static_cast<uint32_t>(vertices.size()), below = v + map.width;
      vertices.push_back(
          {{centred.y, MaxHeight * map.Pixel(column, row).r, centred.x}, kUp, pixel / size});
      // Pixels in the last row or column add a vertex but start no square, as they have no
      // neighbour beyond them.
      if (row + 1 == map.height || column + 1 == map.width) continue;
      // In a picture 3 pixels wide, the first pixel has v = 0 and below = 3. It gives the
      // triangles 3, 0, 4 and 0, 1, 4, both facing up.
      indices.insert(indices.end(), {below, v, below + 1, v, v + 1, below + 1});
    }
  }
  Owner().Get<MeshRenderer>()->mesh = thisMesh =
      WithNormals(std::move(vertices), std::move(indices));
}

PaintVertices::PaintVertices(GameObject& shaped, float DistThreshold) : object(shaped) {
  DestroyHandles();
  for (const Vertex& vertex : shaped.Get<MeshRenderer>()->mesh->Vertices()) {
    const Vec3 at = shaped.TransformPoint(vertex.position);
    // Takes the first handle within the threshold, not the nearest, and measures in world space.
    const auto group = std::ranges::find_if(m_groups, [&](const Ref<GameObject>& handle) {
      return Distance(handle->Position(), at) < DistThreshold;
    });
    const bool first = group == m_groups.end();
    // Later vertices of a group hang under its first handle, so moving that one carries them
    // along.
    GameObject& handle = (first ? shaped : **group)
                             .AddChild(kHandlePrefix + std::to_string(group - m_groups.begin()));
    handle.SetPosition(at);
    if (first) m_groups.push_back(handle);
    HandlesTr.push_back(handle);
  }
  Apply();
}

void PaintVertices::Apply() const {
  MeshPtr& mesh = object->Get<MeshRenderer>()->mesh;
  std::vector<Vertex> vertices = mesh->Vertices();
  // Handle i belongs to vertex i, so the mesh must keep the vertex order it had when the handles
  // were made.
  for (std::size_t i = 0; i < HandlesTr.size(); ++i) {
    vertices[i].position = object->InverseTransformPoint(HandlesTr[i]->Position());
  }
  mesh = WithNormals(std::move(vertices), mesh->Indices());
}

void PaintVertices::DestroyHandles() {
  for (const auto& child : object->Children()) {
    if (child->name.starts_with(kHandlePrefix)) DestroyImmediate(child);
  }
  m_groups.clear();
  HandlesTr.clear();
}

std::vector<Bounds> GridDetailBoxes(Vec3 size, float blockSize) {
  std::vector<Bounds> boxes;
  if (blockSize <= 0) return boxes;
  const float third = blockSize / 3;
  for (float column = 0; column < size.x / blockSize; ++column) {
    for (float row = 0; row < size.z / blockSize; ++row) {
      // With size.x = 100 and blockSize = 50 the middles lie at x = 25 and then -25, so the blocks
      // run from the high side down.
      const Vec3 middle = Flat(size / 2.f - (Vec3(column, 0, row) + 0.5f) * blockSize);
      boxes.push_back(Bounds::Around(middle, {blockSize, size.y, blockSize}));
      for (int part = 0; part < 9; ++part) {
        // Part 0 lies one third back on both x and z, part 4 in the middle, and part 5 one third
        // forward on z.
        boxes.push_back(Bounds::Around(middle + Vec3(part / 3 - 1, 0, part % 3 - 1) * third,
                                       {third, size.y, third}));
      }
    }
  }
  return boxes;
}

}  // namespace coachline
