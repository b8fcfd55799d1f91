#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"

namespace coachline {

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds{};
}

const Bounds& MeshRenderer::CachedBounds() {
  if (boundsStale || mesh.get() != cachedMesh || mesh->LocalBounds() != cachedLocal) {
    cachedBounds = WorldBounds();
    cachedMesh = mesh.get();
    cachedLocal = mesh->LocalBounds();
    boundsStale = false;
  }
  return cachedBounds;
}

void MeshRenderer::OnMoved() {
  boundsStale = true;
  Renderer::OnMoved();
}

std::optional<Renderer::Footprint> MeshRenderer::StillFootprint() {
  if (!mesh) return std::nullopt;
  return Footprint{CachedBounds(), maxDistance};
}

void MeshRenderer::Collect(DrawList& list) {
  if (!mesh) return;
  const View& view = list.view;
  const Bounds& bounds = CachedBounds();
  const float distance = bounds.DistanceTo(view.position);
  const float detail = distance / view.detailScale;
  if (detail < minDistance || detail >= maxDistance || !view.frustum.Touches(bounds)) return;

  Mesh* chosen = mesh.get();
  for (const Detail& level : simpler) {
    if (detail >= level.from) chosen = level.mesh.get();
  }
  if (view.shadowPass && shadowMesh) chosen = shadowMesh.get();
  if (!chosen || chosen->TriangleCount() == 0) return;
  const Material* look = (material ? material : Material::VertexColors()).get();
  list.items.push_back({chosen, look, Owner().WorldMatrix(), bounds, distance, receiveShadows});
}

MeshRenderer& AddMesh(GameObject& object, MeshPtr mesh, MaterialPtr material) {
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  if (!material) material = Material::VertexColors();
  renderer.material = std::move(material);
  return renderer;
}

MeshRenderer& AddMeshChild(GameObject& parent, std::string name, MeshPtr mesh,
                           MaterialPtr material) {
  return AddMesh(parent.AddChild(std::move(name)), std::move(mesh), std::move(material));
}

}  // namespace coachline
