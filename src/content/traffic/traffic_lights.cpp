/*
 * Builds two lights for a junction that has them, one for the arms along its first arm's axis and
 * one for those across it. AddLight draws the masts of its arms into shared builders, then turns
 * these into one pole mesh and five lamp objects for the TrafficLight, so one lamp object stands
 * for its colour on all arms of that light. The StopLine trigger of an arm refers back to the same
 * light.
 */
#include "content/map/scenery/surfaces.h"
#include "content/traffic/traffic_content.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "traffic/traffic_layers.h"
#include "traffic/traffic_light.h"

namespace coachline {
namespace {

constexpr float kSeenFrom = 220;  // m
constexpr Color kLamps[] = {Rgb(0xff3b30), Rgb(0xffc21f), Rgb(0x35f07a)};
constexpr int kPedestrianRed = 3, kPedestrianGreen = 4;

/// The signals of the arms that share one light, while they are being drawn.
struct Signals {
  MeshBuilder poles;
  std::array<MeshBuilder, 5> lamps;  // red, yellow, green, and the pedestrians' two
};

/// A mast beside the stop line, with one head on the pole and one over the lane.
void DrawSignal(Signals& signals, const MapPose& foot) {
  const Mat4 placement = Compose(foot.position, foot.Rotation());
  MeshBuilder& b = signals.poles.Push(placement);
  // The mast's placement goes onto each builder, and the pops at the end must match, or the next
  // arm would be drawn relative to this one.
  for (MeshBuilder& lamp : signals.lamps) lamp.Push(placement);
  b.Tint(Rgb(0x3c444c)).Tube({kZero, {0, 6.6f, 0}, {-0.8f, 7.1f, 0}, {-4, 7.1f, 0}}, 0.11f, 4);
  for (const Vec3& head : {Vec3(0, 3.6f, -0.2f), Vec3(-3.7f, 6.9f, -0.2f)}) {
    b.Tint(Rgb(0x1c2126)).Box(head, {0.72f, 1.9f, 0.3f});
    for (size_t i = 0; i < 3; ++i) {
      // The cast comes before the subtraction, which would wrap round in size_t for i = 2. The
      // heights run +0.58, 0, -0.58, so red is on top.
      const Vec3 lens = head + Vec3(0, 0.58f * (1 - static_cast<float>(i)), -0.17f);
      b.Tint(kLamps[i].Shaded(0.25f)).Disc(lens, 0.24f, -kForward, 6);
      // The lit lens is larger and 3 cm nearer the driver, so it covers the dark one that belongs
      // to the poles.
      signals.lamps[i].Tint(kLamps[i]).Disc(lens - kForward * 0.03f, 0.27f, -kForward, 8);
    }
  }
  b.Tint(Rgb(0x1c2126)).Box({-0.2f, 2.2f, 0}, {0.2f, 0.64f, 0.34f}).Pop();
  signals.lamps[kPedestrianRed].Tint(kLamps[0]).Panel({-0.32f, 2.35f, 0}, Vec2(0.24f), -kRight);
  signals.lamps[kPedestrianGreen].Tint(kLamps[2]).Panel({-0.32f, 2.05f, 0}, Vec2(0.24f), -kRight);
  for (MeshBuilder& lamp : signals.lamps) lamp.Pop();
}

/// One light for the arms of a junction that lie along an axis.
void AddLight(GameObject& parent, const WorldMap& map, const Junction& junction, Vec3 axis) {
  GameObject& object = parent.AddChild(junction.name);
  TrafficLight& light = object.Add<TrafficLight>();
  Signals signals;
  for (const Arm& arm : junction.arms) {
    // 0.7 lies just under the cosine of 45 degrees (0.707), so no level arm fails the test for
    // both of the junction's axes.
    if (std::abs(Dot(arm.mouth.Forward(), axis)) < 0.7f) continue;
    const MapPose approach = arm.mouth.Moved(0, 0, 180);
    DrawSignal(signals, approach.Moved(arm.halfWidth + 0.8f, 0.5f));
    const float lane = ProfileOf(map.roads[arm.out.road].kind).lane;
    GameObject& line = object.AddChild("StopLine", approach.At(lane, 0, 2), approach.Rotation());
    // BuildVehicle puts this layer into the vehicles' ray mask.
    line.SetLayer(kTrafficLayer);
    line.Add<BoxCollider>(Vec3(3.4f, 2.4f, 0.3f)).SetTrigger();
    line.Add<TrafficLightRayCeck>().light = light;
  }
  AddMesh(object, signals.poles.Build()).maxDistance = kSeenFrom;
  const auto lamp = [&](size_t number) -> Ref<GameObject> {
    MeshRenderer& renderer =
        AddMeshChild(object, "Lamp", signals.lamps[number].Build(), surfaces::Glow().material);
    renderer.castShadows = false;
    renderer.maxDistance = kSeenFrom;
    return renderer.Owner();
  };
  light.redLight = {lamp(0)};
  light.yellowLight = {lamp(1)};
  light.greenLight = {lamp(2)};
  light.PedestrianRed = lamp(kPedestrianRed);
  light.PedestrianGreen = lamp(kPedestrianGreen);
}

}  // namespace

void BuildTrafficLights(GameObject& world, const WorldMap& map) {
  GameObject& parent = world.AddChild("TrafficLights");
  for (const Junction& junction : map.junctions) {
    if (!junction.lights) continue;
    // Reads the first arm, so a junction with lights needs at least one.
    AddLight(parent, map, junction, junction.arms[0].mouth.Forward());
    AddLight(parent, map, junction, junction.arms[0].mouth.Right());
  }
}

}  // namespace coachline
