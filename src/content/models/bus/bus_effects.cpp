/*
 * Builds the particle effects, lamp, camera points and map marker that go with a bus, and
 * registers each builder with Resources under the name it is loaded by. A builder receives a root
 * object and hangs children or components on it. The explosion and the splinters share AddBurst
 * for their particles and ShortLived for their removal, while the dust and the nitro flame have no
 * such timer.
 */
#include "content/models/bus/bus_effects.h"

#include "core/layers.h"
#include "drive/map_markers.h"
#include "drive/speed_booster.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/widget_tween.h"

namespace coachline {
namespace {

// Additive blending makes overlapping dots add up, so the fire is brightest where it is densest.
MaterialPtr Fire() {
  return Material::Make(Shader::Unlit, kWhite, Texture::SoftDot(), Blend::Additive);
}

/// Removes its object once the particles have died.
class ShortLived : public Component {
 public:
  // The 3 seconds must outlast the longest particle that uses this, which is smoke at up to 2.4;
  // longer lifetimes need a longer wait here.
  void Start() override { Destroy(Owner(), 3); }
};

void BuildDust(GameObject& root) {
  auto& dust = root.AddChild("Dust", {0, -0.3f, -0.6f}, Euler(-30, 180, 0)).Add<ParticleSystem>();
  // Starts switched off, so no dust appears until something sets emitting.
  dust.emitting = false;
  dust.rate = 16;
  // At 16 a second and at most 1.4 seconds each, about 22 are alive at once, just under this cap.
  // Raising the rate or the lifetime means raising it too.
  dust.maxParticles = 24;
  dust.box = {2.2f, 0, 0};
  dust.lifetime = {0.8f, 1.4f};
  dust.speed = {1, 2.5f};
  dust.size = {0.7f, 1.2f};
  dust.growth = 2.6f;
  dust.fadeOut = 0.8f;
}

void BuildNitroFlame(GameObject& root) {
  auto& flame = root.AddChild("Flame", {0, -0.6f, 0}, Euler(0, 180, 0)).Add<ParticleSystem>();
  flame.material = Fire();
  // The particles move along with the bus; in world space a fast bus would leave its own flame
  // behind.
  flame.worldSpace = false;
  flame.rate = 70;
  flame.coneDegrees = 4;
  flame.lifetime = {0.12f, 0.22f};
  flame.speed = {6, 9};
  flame.size = {0.4f, 0.6f};
  flame.growth = 0.3f;
  flame.palette = {Rgb(0x3d8bff), Rgb(0x7fd0ff), Rgb(0xff9a3c)};
}

void BuildHeadLight(GameObject& root) {
  auto& light = root.Add<Light>();
  light.color = Rgb(0xfff1d6);
  light.intensity = 2.5f;
  light.range = 55;
  light.spotAngle = 80;
  // The lamp starts dark: its object has to be activated before it lights anything.
  root.SetActive(false);
}

// The share of the starting distance that is left when a shot ends.
constexpr float kDollyIn = 0.85f;
constexpr float kDollySeconds = 6;

void BuildCinematicPoints(GameObject& root) {
  // A camera stands 3 m ahead of its mount.
  for (const Vec3& at : {Vec3(8, 0.6f, 14), Vec3(-9, 2, 13), Vec3(14, 1.5f, 3), Vec3(9, 4, -13),
                         Vec3(-13, 5, -6), Vec3(3, 7, 16)}) {
    // Each point faces a spot 0.6 above the root's origin, whatever side it stands on.
    GameObject& point = root.AddChild("Point", at, LookRotation(kUp * 0.6f - at));
    // Each shot dollies slowly in towards the bus, as a film camera would.
    auto& dolly = point.Add<PositionTween>();
    // Scaling by 0.85 pulls the point straight towards the origin: (8, 0.6, 14) ends at (6.8,
    // 0.51, 11.9).
    dolly.from = at;
    dolly.to = at * kDollyIn;
    dolly.duration = kDollySeconds;
    dolly.ease = Ease::InOutCubic;
  }
}

// Throws out all its particles at once: there is no steady rate and no loop, and the 180 degree
// cone sends them every way. The caller sets the lifetime, colours and material on the system it
// gets back.
ParticleSystem& AddBurst(GameObject& root, int count, ParticleSystem::Range speed,
                         ParticleSystem::Range size) {
  auto& burst = root.AddChild("Burst", kUp * 0.5f).Add<ParticleSystem>();
  burst.loop = false;
  burst.rate = 0;
  burst.burst = count;
  burst.coneDegrees = 180;
  burst.speed = speed;
  burst.size = size;
  burst.fadeIn = 0;
  return burst;
}

void BuildExplosion(GameObject& root) {
  root.Add<ShortLived>();
  // The smoke lives for 1.4 seconds or more and the fire for 0.8 at most, so the smoke is what
  // remains after the flash.
  ParticleSystem& smoke = AddBurst(root, 14, {1, 4}, {2, 3.5f});
  smoke.startColor = Rgb(0x3a3734, 0.8f);
  smoke.lifetime = {1.4f, 2.4f};
  smoke.drift = {0, 2.5f, 0};
  smoke.growth = 2;
  ParticleSystem& fire = AddBurst(root, 24, {3, 10}, {1.8f, 3.4f});
  fire.material = Fire();
  fire.palette = {Rgb(0xff7a1c), Rgb(0xffc23c), Rgb(0xe8401c)};
  fire.lifetime = {0.35f, 0.8f};
  fire.drag = 3;
}

void BuildSplinters(GameObject& root, Color color) {
  root.Add<ShortLived>();
  ParticleSystem& pieces = AddBurst(root, 26, {3, 8}, {0.15f, 0.4f});
  pieces.material = Material::Make(Shader::Unlit, kWhite, {}, Blend::Alpha);
  pieces.palette = {color, color.Shaded(0.7f), kWhite};
  pieces.lifetime = {0.9f, 1.6f};
  pieces.spin = {-400, 400};
  pieces.gravity = 14;
}

void BuildMapMarker(GameObject& root) {
  constexpr float kSize = 21;  // m
  MeshBuilder b;
  // Draws a notched arrowhead pointing along z. Its tip lies `size` from the centre, and Pop
  // undoes the Push so that the next arrow starts afresh.
  const auto arrow = [&](Color color, float size, float y) {
    b.Tint(color).Push({0, y, 0}, kZero, Vec3(size));
    b.Polygon({{0, 0, 1}, {0.72f, 0, -0.8f}, {0, 0, -0.42f}, {-0.72f, 0, -0.8f}}).Pop();
  };
  // The larger white arrow shows as a rim round the orange one, which lies 1 higher so that the
  // two don't flicker into each other.
  arrow(kWhite, kSize * 1.35f, 0);
  arrow(Rgb(0xf0561e), kSize, 1);
  const MaterialPtr flat = Material::Make(Shader::Unlit);
  // Fog would tint the marker by its distance from the map's camera.
  flat->fog = false;
  root.SetLayer(layers::kMinimap);
  MeshRenderer& marker = AddMeshChild(root, "Arrow", b.Build(), flat);
  marker.castShadows = false;
  // The marker is turned a quarter further than the bus.
  marker.Owner().SetLocalEulerAngles({0, -90, 0});
  root.Add<followPlayerOnMinimap>();
}

}  // namespace

void RegisterBusEffects() {
  using Resources::RegisterTemplate;
  RegisterTemplate("Misc/WheelSandDefault", BuildDust);
  RegisterTemplate("Misc/NosLightEffect", BuildNitroFlame);
  RegisterTemplate("Misc/HeadLight", BuildHeadLight);
  RegisterTemplate("Misc/CinematicCameraPositions", BuildCinematicPoints);
  RegisterTemplate("Misc/TntEffect", BuildExplosion);
  // The two boxes break in the same way and differ only in colour, green here and red for the
  // other.
  RegisterTemplate("Misc/PointBoxRigidbody",
                   [](GameObject& root) { BuildSplinters(root, Rgb(0x4cd964)); });
  RegisterTemplate("Misc/AntiBoxRigidbody",
                   [](GameObject& root) { BuildSplinters(root, Rgb(0xe8402e)); });
  RegisterTemplate("Misc/SpeedBooster", [](GameObject& root) { root.Add<SpeedBooster>(); });
  RegisterTemplate("PlayerIconMinimap", BuildMapMarker);
  Resources::Register<Material>("Misc/SkidMat", [] {
    MaterialPtr marks = Material::Make(Shader::Unlit, kBlack, {}, Blend::Alpha);
    // The marks lie flat on the road, and the bias keeps the two surfaces from flickering.
    marks->depthBias = 0.1f;
    return marks;
  });
}

}  // namespace coachline
