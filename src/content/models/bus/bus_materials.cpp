/*
 * Turns drawing calls into a bus's render meshes and registers the materials those meshes use.
 * Drawing code asks a `BusPiece` for the mesh of a finish, and `AttachTo` later builds each mesh
 * that isn't empty and pairs it with a material looked up by name. `RegisterBusMaterials` supplies
 * those names, so it has to run before a piece is attached. The name table and the `Finish` enum
 * share one order, and the enum value serves as index into both the names and the meshes.
 */
#include "content/models/bus/bus_materials.h"

#include "content/models/bus/bus_decals.h"
#include "content/models/bus/bus_design.h"
#include "content/models/bus/wheel_models.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {

/// By `Finish`; the tail lamps' material is each model's own.
constexpr const char* kMaterialNames[] = {"carpaint_main",
                                          "carpaint_secondary",
                                          "carpaint_primary",
                                          "carpaint_roof",
                                          "carpaint_spoiler",
                                          "gloss",
                                          "matt",
                                          "cabin",
                                          "decal",
                                          "",
                                          "glow",
                                          "carpaint_windows",
                                          "carpaint_windows_sideback"};

// Keeps decals from flickering against the surface they lie on.
constexpr float kDecalBias = 0.01f;  // m

// `name` and `setUp` are captured by value, as the factory is kept and called after this function
// has returned. The material's own name leaves out the folder; `AttachTo` names mesh children
// after it, and the portrait painter picks stock colours by it.
void Register(const std::string& folder, const std::string& name,
              std::function<void(Material&)> setUp) {
  Resources::Register<Material>(folder + name, [name, setUp = std::move(setUp)] {
    MaterialPtr material = Material::Make(Shader::Lit);
    material->name = name;
    setUp(*material);
    return material;
  });
}

void Register(const std::string& name, std::function<void(Material&)> setUp) {
  Register("CarMaterials/", name, std::move(setUp));
}

// Leaves `order` alone, so a caller that needs another one sets it afterwards, as "glow" does.
void MakeDecal(Material& m, Shader shader, Blend blend) {
  m.shader = shader;
  m.blend = blend;
  m.texture = DecalSheet();
  m.depthBias = kDecalBias;
}

/// White, fading out towards the edges of an oblong.
TexturePtr SoftOblong() {
  // The fade differs by axis: across the width it takes the outer quarter on each side, along the
  // length just the last 0.09. The middle keeps an alpha of 0.7. Without repeat, the clear rim
  // can't pick up texels from the opposite edge.
  TexturePtr texture = Texture::Computed(64, 128, [](float u, float v) {
    return kWhite.WithAlpha(0.7f * SmoothRise(0.5f, 0.25f, std::abs(u - 0.5f)) *
                            SmoothRise(0.5f, 0.41f, std::abs(v - 0.5f)));
  });
  texture->repeat = false;
  return texture;
}

// The shadow gets order -2 and the additive light -1, which keeps a fixed order between two
// patches lying on the same ground.
void RegisterGroundPatch(const std::string& name, Color color, Blend blend) {
  Register(name, [=](Material& m) {
    m.shader = Shader::Unlit;
    m.blend = blend;
    m.color = color;
    m.texture = SoftOblong();
    m.depthBias = 0.15f;
    m.doubleSided = true;
    m.order = blend == Blend::Additive ? -1 : -2;
  });
}

}  // namespace

// Clears the texture area on each call, so a picture chosen for one shape doesn't leak into the
// next. Callers that want a picture call `Uv` on the result, as `Stick` does.
MeshBuilder& BusPiece::operator()(Finish finish, Color tint) {
  return meshes[static_cast<int>(finish)].Tint(tint).Uv({});
}

// `draw` works in right-hand coordinates both times, since the pushed scale of -1 in x does the
// mirroring. Its argument only tells it which parts belong on that side. Every mesh is pushed,
// because `draw` may use any finish, and the pops must match or later shapes would come out
// mirrored.
void BusPiece::BothSides(const std::function<void(int)>& draw) {
  draw(1);
  for (MeshBuilder& mesh : meshes) mesh.Push(kZero, kZero, {-1, 1, 1});
  draw(-1);
  for (MeshBuilder& mesh : meshes) mesh.Pop();
}

// Builds from the meshes without changing them. A finish that nothing was drawn in gets no child
// object, so the number of children varies from piece to piece.
void BusPiece::AttachTo(GameObject& object, const std::string& busID, Vec3 pivot) const {
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    if (meshes[i].Empty()) continue;
    const auto finish = static_cast<Finish>(i);
    const MaterialPtr material = finish == Finish::TailLamp
                                     ? Resources::Require<Material>("BrakeLightMaterials/" + busID)
                                     : CarMaterial(kMaterialNames[i]);
    MeshRenderer& renderer = AddMeshChild(object, material->name, meshes[i].Build(), material);
    renderer.Owner().SetLocalPosition(-pivot);
    renderer.castShadows = false;  // One plain shape casts the whole bus's shadow.
    // Relies on the enum's order: `Body` to `Gloss` receive shadows, while `Matt` and all that
    // follow do not.
    renderer.receiveShadows = finish <= Finish::Gloss;
  }
}

MaterialPtr CarMaterial(const std::string& name) {
  return Resources::Require<Material>("CarMaterials/" + name);
}

void RegisterBusMaterials() {
  // Covers the first four names, `Body` to `Roof`. The spoiler takes the player's paint too but
  // uses the plain paint shader, so it is registered with the next group.
  for (int i = 0; i <= static_cast<int>(Finish::Roof); ++i) {
    Register(kMaterialNames[i], [](Material& m) { m.shader = Shader::PaintOverlay; });
  }
  for (const char* name : {"carpaint_spoiler", "caliper", "gloss"}) {
    Register(name, [](Material& m) {
      m.shader = Shader::Paint;
      m.glossiness = m.reflectionGlossiness = 0.85f;
    });
  }
  for (const char* name : {"carpaint_windows", "carpaint_windows_sideback"}) {
    Register(name, [](Material& m) {
      m.shader = Shader::Glass;
      m.blend = Blend::Alpha;
      m.glossiness = 0.95f;
      m.reflectionGlossiness = 0.85f;
    });
  }
  for (const char* name : {"matt", "tire_side", "disk", "diskDiffuse"}) {
    // The empty set-up keeps the lit material just as `Register` made it.
    Register(name, [](Material&) {});
  }
  Register("cabin", [](Material& m) {
    m.shader = Shader::SelfLit;
    m.intensity = 0.4f;
  });
  Register("dials", [](Material& m) { MakeDecal(m, Shader::Unlit, Blend::Alpha); });
  Register("decal", [](Material& m) { MakeDecal(m, Shader::Paint, Blend::Alpha); });
  Register("glow", [](Material& m) {
    MakeDecal(m, Shader::Unlit, Blend::Additive);
    m.order = 1;
  });
  for (const char* name : {"rim", "WheelsLOD"}) {
    Register(name, [](Material& m) {
      m.shader = Shader::Paint;
      m.blend = Blend::Cutout;
      m.texture = RimSheet();
    });
  }
  RegisterGroundPatch("shadow", kBlack.WithAlpha(0.85f), Blend::Alpha);
  RegisterGroundPatch("carled", Rgb(0x30c8ff), Blend::Additive);
  // A material for each design, under the carID that `AttachTo` asks for, lets one model's tail
  // lamps glow without lighting those of another.
  for (const BusDesign& bus : BusDesigns()) {
    Register("BrakeLightMaterials/", bus.figures.carID, [](Material& m) {
      MakeDecal(m, Shader::SelfLit, Blend::Alpha);
      m.glowThreshold = 0.3f;
    });
  }
}

}  // namespace coachline
