/*
 * Turns a mesh into draw list items for one view: a single item as a rule, or one for each run of
 * visible parts when the full mesh is chosen and has parts. Collect culls and picks the level,
 * then may hand over to CollectParts. Both use world bounds kept between frames; a move only marks
 * them stale, and the next Collect or StillFootprint works them out again.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {
/// Triangles out of sight that cost the thread which hands them to a software rasteriser about as
/// much as a call of their own would: a run of parts goes on over fewer, to save the call.
constexpr int kTrianglesWorthACall = 64;
}  // namespace

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds{};
}

const Bounds& MeshRenderer::CachedBounds() {
  // The mesh must be set, as both callers check first. Comparing the local bounds as well catches
  // a mesh whose shape changed behind the same pointer.
  if (boundsStale || mesh.get() != cachedMesh || mesh->LocalBounds() != cachedLocal) {
    cachedBounds = WorldBounds();
    cachedMesh = mesh.get();
    cachedLocal = mesh->LocalBounds();
    boundsStale = false;
    // These depend on the same matrix and mesh; CollectParts refills them when their number no
    // longer matches.
    partBounds.clear();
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
  // A larger scale keeps detail for longer: at scale 2, a mesh 100 m away is judged as if at 50 m.
  const float detail = distance / view.detailScale;
  if (detail < minDistance || detail >= maxDistance || !view.frustum.Touches(bounds)) return;

  Mesh* chosen = mesh.get();
  for (const Detail& level : simpler) {
    // The last match wins, hence the order of the list: with levels from 20 and 60, a detail of 70
    // passes both and takes the second.
    if (detail >= level.from) chosen = level.mesh.get();
  }
  if (view.shadowPass && shadowMesh) chosen = shadowMesh.get();
  if (!chosen || chosen->TriangleCount() == 0) return;
  const Material* look = (material ? material : Material::VertexColors()).get();
  if (chosen == mesh.get() && !mesh->Parts().empty()) return CollectParts(list, *look, distance);
  list.items.push_back({chosen, look, Owner().WorldMatrix(), bounds, distance, receiveShadows, 0,
                        chosen->TriangleCount(), Owner().GetInParent<WholeModel>().Get()});
}

void MeshRenderer::CollectParts(DrawList& list, const Material& look, float distance) {
  const std::vector<MeshPart>& parts = mesh->Parts();
  if (partBounds.size() != parts.size()) {
    partBounds.clear();
    for (const MeshPart& part : parts) {
      partBounds.push_back(part.bounds.Transformed(Owner().WorldMatrix()));
    }
  }
  const WholeModel* whole = Owner().GetInParent<WholeModel>().Get();
  size_t first = 0, last = 0;  // the parts that begin and end the run, when there is one
  Bounds run;
  const auto addRun = [&] {
    if (run.Empty()) return;
    // One range from the first part to the last also covers the skipped parts between them, so
    // parts must be in triangle order.
    const int from = parts[first].firstTriangle;
    list.items.push_back({mesh.get(), &look, Owner().WorldMatrix(), run, distance, receiveShadows,
                          from, parts[last].firstTriangle + parts[last].triangleCount - from,
                          whole});
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!list.view.frustum.Touches(partBounds[i])) continue;
    const int end = parts[last].firstTriangle + parts[last].triangleCount;
    // If the run ends at triangle 300, a visible part starting at 350 joins it (gap 50), while one
    // starting at 400 begins a new run.
    if (!run.Empty() && parts[i].firstTriangle - end <= kTrianglesWorthACall) {
      // Skipped parts are drawn with the run, so its bounds must hold them too.
      for (size_t skipped = last + 1; skipped <= i; ++skipped) run.Add(partBounds[skipped]);
    } else {
      addRun();
      first = i;
      run = partBounds[i];
    }
    last = i;
  }
  addRun();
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
