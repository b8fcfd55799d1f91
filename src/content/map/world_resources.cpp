/*
 * Registers the resources that the world builds by name: two facade textures, the rain, and the
 * numbered sets of cash and diamonds. Registration hands over functions, and a set's function
 * draws places on the roads and puts a pickup at each. The draws come from a generator seeded by
 * the set's number, so a set has the same layout each time it is built from the same map.
 */
#include "content/map/scenery/facades.h"
#include "content/map/world_things.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "world/collectibles.h"
#include "world/spinners.h"

namespace coachline {
namespace {

constexpr int kCashSets = 5;
constexpr int kDiamondSets = 3;
constexpr int kCashPerSet = 24;
constexpr int kDiamondsPerSet = 4;

MeshPtr CashMesh() {
  return Resources::Shared<Mesh>("Map/Cash", [] {
    MeshBuilder b;
    b.Push(kZero, {0, 0, 20})
        .Tint(Rgb(0x3fc46a))
        .BevelBox(kZero, {1.7f, 0.9f, 0.4f}, 0.06f, Shading::Flat);
    // The band is 0.04 larger than the note in height and depth, so it stands 0.02 proud on each
    // side instead of sharing its faces.
    return b.Tint(Rgb(0xfff2b8)).Box(kZero, {0.4f, 0.94f, 0.44f}).Pop().Build();
  });
}

MeshPtr DiamondMesh() {
  return Resources::Shared<Mesh>("Map/Diamond", [] {
    MeshBuilder b;
    return b.Tint(Rgb(0x45d8f5))
        .Lathe({{0, -0.9f}, {0.9f, 0.25f}, {0.5f, 0.7f}, {0, 0.7f}}, 7, Shading::Flat)
        .Build();
  });
}

/// The middle of a lane, well away from the junctions.
Vec3 DrawRoadPlace(Rng& rng) {
  const WorldMap& map = GetWorldMap();
  Way way;
  // Roads that belong to a yard are drawn again, so the map needs at least one other road or this
  // never ends. Each road is equally likely whatever its length.
  do {
    way = {rng.Range(0, static_cast<int>(map.roads.size())), rng.Chance(0.5f)};
  } while (map.roads[way.road].yard != kNone);
  // On a 500 m lane the place falls between 150 and 350 m.
  return map.WayLine(way).PositionAt(map.WayLine(way).Length() * rng.Range(0.3f, 0.7f));
}

void BuildRain(GameObject& root) {
  ParticleSystem& drops = root.Add<ParticleSystem>();
  drops.rate = 1100;
  // At 1100 drops a second that live 0.6 s at most, about 660 exist at once, so this limit does
  // not thin the rain. Raising the rate or the lifetime means raising it too.
  drops.maxParticles = 700;
  drops.worldSpace = false;
  drops.box = {26, 20, 6};
  drops.coneDegrees = 2;
  drops.lifetime = {0.45f, 0.6f};
  drops.speed = {20, 26};
  drops.size = {0.03f, 0.05f};
  drops.stretch = 0.035f;
  drops.gravity = 30;
  root.Add<AudioSource>(LoadClip("Audios/Rain"), true, true).volume = 0.5f;
  drops.startColor = Rgb(0xd8e6f2, 0.55f);
}

}  // namespace

GameObject& AddPickup(GameObject& parent, const char* tag, Vec3 ground, MeshPtr mesh) {
  GameObject& pickup = parent.AddChild(tag, ground + kUp * 1.6f);
  pickup.tag = tag;
  pickup.SetLayer(physics::kIgnoreRaycastLayer);
  // The trigger sits on the pickup and the spinning on its "Look" child, so the mesh turns without
  // the collider.
  pickup.Add<SphereCollider>(1.2f).SetTrigger();
  MeshRenderer& look =
      AddMeshChild(pickup, "Look", std::move(mesh), Resources::Shared<Material>("Map/Pickup", [] {
                     MaterialPtr material = Material::Make(Shader::SelfLit);
                     material->intensity = 0.35f;
                     return material;
                   }));
  look.maxDistance = 220;
  look.Owner().Add<Rotateobject>();
  return pickup;
}

void RegisterWorldResources() {
  Resources::Register<Texture>("Misc/MainBuildingAtlasDay", [] { return PaintFacades(false); });
  Resources::Register<Texture>("Misc/MainBuildingAtlasNight", [] { return PaintFacades(true); });
  Resources::RegisterTemplate("RainNormal", BuildRain);
  for (int set = 0; set < kCashSets; ++set) {
    // `set` is captured by value because the function can run after the loop has ended.
    Resources::RegisterTemplate("CashParents/" + std::to_string(set), [set](GameObject& root) {
      Rng rng(100 + set);
      for (int i = 0; i < kCashPerSet; ++i) AddPickup(root, "cash", DrawRoadPlace(rng), CashMesh());
    });
  }
  for (int set = 0; set < kDiamondSets; ++set) {
    Resources::RegisterTemplate("DiamondParents/" + std::to_string(set), [set](GameObject& root) {
      Rng rng(200 + set);
      for (int i = 0; i < kDiamondsPerSet; ++i) {
        // IDs run on across the sets: set 2 with i = 3 gives 11, so the twelve diamonds are
        // numbered 0 to 11. Changing `kDiamondsPerSet` renumbers the later sets.
        AddPickup(root, "diamond", DrawRoadPlace(rng), DiamondMesh())
            .Add<DiamondProperties>()
            .diamondID = std::to_string(set * kDiamondsPerSet + i);
      }
    });
  }
}

}  // namespace coachline
