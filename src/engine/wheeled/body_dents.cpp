/*
 * Deforms meshes around a contact and can undo it. `Dent` remembers each renderer's undamaged mesh
 * once, then builds a replacement from it and the current vertices; `Repair` hands the remembered
 * meshes back.
 */
#include "engine/wheeled/body_dents.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {
constexpr float kCrumple = 3;  // wrinkles per metre
}

void BodyDents::Dent(Vec3 point, Vec3 push) {
  for (const auto& renderer : Owner().GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh || renderer->WorldBounds().DistanceTo(point) > radius) continue;
    // Only the first dent records the mesh; later ones must find that entry, or a damaged shape
    // would become the rest shape.
    auto original = std::ranges::find(originals, renderer, &Original::renderer);
    if (original == originals.end()) {
      original = originals.insert(original, {renderer, renderer->mesh});
    }
    const GameObject& object = renderer->Owner();
    const Vec3 center = object.InverseTransformPoint(point);
    const Vec3 localPush = object.InverseTransformDirection(push);

    std::vector<Vertex> vertices = renderer->mesh->Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      // Everything depends on the rest position alone, so panels that share an edge stay joined.
      const Vertex& rest = original->mesh->Vertices()[i];
      // Falls to 0 at `radius`, where vertices keep what earlier hits did to them.
      const float nearness = SmoothRise(radius, 0, Distance(rest.position, center));
      if (nearness <= 0) continue;
      const Vec3 at = object.TransformDirection(rest.position - center) * kCrumple;
      const float wrinkle = 0.5f + PerlinNoise(at.x + at.z, at.y);
      // The shift left by earlier hits is added to the new push, so dents build up.
      const Vec3 dent = vertices[i].position - rest.position + localPush * (nearness * wrinkle);
      // Limits the total shift from rest, not each hit: 0.15 m and 0.15 m more the same way end at
      // 0.22 m with the default limit.
      vertices[i].position = MoveTowards(rest.position, rest.position + dent, deepestDent);
      const Vec3 buckle =
          Normalized(center - rest.position) * (Length(dent) * wrinkle / deepestDent);
      vertices[i].normal = Normalized(rest.normal + buckle * 0.4f);
    }
    renderer->mesh = std::make_shared<Mesh>(std::move(vertices), original->mesh->Indices());
  }
}

void BodyDents::Repair() {
  // Emptying the list lets the next dent record afresh; renderers that are gone by now are passed
  // over.
  for (const Original& original : std::exchange(originals, {})) {
    if (original.renderer) original.renderer->mesh = original.mesh;
  }
}

}  // namespace coachline
