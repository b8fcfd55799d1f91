#include "content/models/bus/bus_body.h"
#include "content/models/bus/bus_cab.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lens_flare.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "vehicle/bus_flares.h"
#include "vehicle/lens_flares_array.h"

namespace coachline {
namespace {

constexpr Color kBeam = Rgb(0xfff3d8), kBrake = Rgb(0xff2a18), kSignal = Rgb(0xffa018);

/// Adds a left and then a right flare to a group, given the right one's place.
template <class Behaviour>
void AddPair(GameObject& group, Vec3 right, Color color, float size) {
  for (float side : {-1.f, 1.f}) {
    GameObject& lamp = group.AddChild("Lamp", right * Vec3(side, 1, 1),
                                      Euler(0, side * (right.z > 0 ? 20 : 160), 0));
    auto& flare = lamp.Add<LensFlare>();
    flare.color = color;
    flare.size = size;
    flare.directional = true;
    lamp.Add<Behaviour>();
  }
}

/// Flares fade with distance, so a lit group also carries patches of light that don't.
void AddGlow(const BusPlan& plan, GameObject& group, Color color, Vec2 size) {
  for (const auto& lamp : group.Children()) {
    BusPiece piece;
    piece(Finish::Glow, color).Uv(DecalArea(Decal::Halo)).Panel({0, 0, 0.06f}, size, kForward);
    piece.AttachTo(*lamp, plan.bus.figures.carID);
  }
}

/// The light that the head lamps throw on the road: a wedge that widens and fades ahead.
MaterialPtr BeamMaterial() {
  return Resources::Shared<Material>("Vehicles/HeadLightBeam", [] {
    TexturePtr wedge = Texture::Computed(64, 128, [](float u, float v) {
      const float across = std::abs(2 * u - 1), halfWidth = 0.3f + 0.7f * v;
      const float inside = 1 - glm::smoothstep(0.6f * halfWidth, halfWidth, across);
      const float along = glm::smoothstep(0.0f, 0.15f, v) * (1 - glm::smoothstep(0.45f, 1.0f, v));
      return Color{1, 1, 1, inside * along};
    });
    wedge->repeat = false;
    MaterialPtr beam = Material::Make(Shader::Unlit, kBeam.WithAlpha(0.8f), wedge, Blend::Additive);
    beam->depthBias = 0.5f;
    beam->fog = false;
    return beam;
  });
}

/// Lies on the ground before the bus, and goes on and off with the head lamps it belongs to.
void AddBeam(GameObject& headlights, float nose) {
  constexpr float kHeight = 2;    // m above the chassis, to find the road below
  constexpr float kReach = 22;    // m of road lit
  constexpr float kWidth = 9.5f;  // m across at its far end
  GameObject& object =
      headlights.AddChild("Beam", {0, kHeight, nose + kReach / 2}, Euler(90, 0, 0));
  auto& beam = object.Add<Projector>();
  beam.material = BeamMaterial();
  beam.orthographicSize = kReach / 2;
  beam.aspectRatio = kWidth / kReach;
  beam.distance = kHeight;
  beam.castShadows = false;
  beam.findGround = [&object](Vec3 origin, Vec3 down) -> std::optional<Projector::Ground> {
    const Ref<RigidBody> body = object.GetInParent<RigidBody>();
    const auto hit = body ? physics::RaycastSolid(*body, origin, down, 3 * kHeight) : std::nullopt;
    if (!hit) return std::nullopt;
    return Projector::Ground{hit->point, hit->normal};
  };
}

}  // namespace

void BuildLights(const BusPlan& plan, GameObject& chassis, LensFlaresArray& lights) {
  const Area& tail = plan.tailLamp;
  const bool round = plan.bus.lamps == BusDesign::Lamps::Round;
  const auto atTail = [&](float share) {
    return plan.body.At(tail.Middle().x, tail.y0 + share * (tail.y1 - tail.y0), 0.03f).position;
  };
  const Vec3 head = HeadLampPosition(plan), stop = atTail(round ? 0.5f : 0.72f);

  lights.headlights = chassis.AddChild("HeadLights");
  AddPair<FrontLens>(*lights.headlights, head, kBeam, 2.4f);
  AddGlow(plan, *lights.headlights, kBeam, round ? Vec2(0.6f) : Vec2(0.95f, 0.5f));
  AddBeam(*lights.headlights, head.z);
  lights.backlights = chassis.AddChild("BackLights");
  AddPair<RearLensFlare>(*lights.backlights, stop, kBrake, 0.5f);
  lights.brakelights = chassis.AddChild("BrakeLights");
  AddPair<RearLensFlare>(*lights.brakelights, stop, kBrake, 1.1f);
  AddGlow(plan, *lights.brakelights, kBrake, round ? Vec2(0.65f) : Vec2(0.6f, 0.85f));
  lights.reverselights = chassis.AddChild("ReverseLights");
  AddPair<ReverseLensFlare>(*lights.reverselights, atTail(round ? -0.5f : 0.12f), kWhite, 0.8f);
  AddGlow(plan, *lights.reverselights, kWhite, {0.42f, 0.3f});
  lights.indicators = chassis.AddChild("Indicators");

  lights.signalLights = chassis.AddChild("SignalLights");
  AddPair<SignalLight>(*lights.signalLights, head + kRight * 0.18f, kSignal, 1.3f);
  AddPair<SignalLight>(*lights.signalLights, atTail(round ? 1.6f : 0.33f), kSignal, 1.5f);
  for (const auto& signal : lights.signalLights->GetAllInChildren<SignalLight>()) {
    signal->_animationCurve = {{0, 0}, {0.05f, 1}, {0.38f, 1}, {0.45f, 0}, {0.8f, 0}};
    signal->_animationCurve.wrap = Curve::Wrap::Loop;
    signal->Owner().SetActive(false);
  }
  lights.ShowStartingLights();
}

}  // namespace coachline
