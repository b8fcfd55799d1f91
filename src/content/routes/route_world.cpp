#include "content/routes/route_world.h"

#include "content/map/world_map.h"
#include "content/models/event_icons.h"
#include "content/models/people.h"
#include "content/routes/stations.h"
#include "content/screens/drive/event_screens.h"
#include "content/screens/kit/theme.h"
#include "content/sounds/event_clips.h"
#include "core/layers.h"
#include "drive/event_start.h"
#include "drive/route_mission.h"
#include "drive/stop_box.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "traffic/traffic_layers.h"
#include "world/checkpoints.h"
#include "world/event_markers.h"
#include "world/event_properties.h"
#include "world/event_status.h"
#include "world/passenger_controller.h"
#include "world/refuel_trigger.h"
#include "world/toll_pass.h"

namespace coachline {
namespace {

constexpr Vec2 kBay{4.6f, 15};  // m
// Any bus of ours, 7 m or longer, reaches two things this far before and behind the bay's middle.
constexpr float kBayReach = 1.8f;
constexpr float kTollApproach = 16;  // m before the barrier

GameObject& AddTrigger(GameObject& parent, std::string tag, Vec3 at, Vec2 size,
                       Vec3 offset = kZero) {
  GameObject& trigger = parent.AddChild(tag, at);
  trigger.tag = std::move(tag);
  trigger.SetLayer(physics::kIgnoreRaycastLayer);
  trigger.Add<BoxCollider>(Vec3(size.x, 4, size.y), offset + kUp * 2.f).SetTrigger();
  return trigger;
}

void OpenStation(GameObject& station, const Station& place) {
  station.Add<EventProperties>(EventRecord{.eventType = "Cargo", .eventName = "Station"});
  station.Add<EventIconSpawner>().iconNameToSpawn = "Station";
  AddBayMarking(station, kBay, theme::kAmber, "BUS");
  // Passengers gather round this object, on the platform; its volume is the lane beside them.
  const Vec3 platform = station.InverseTransformPoint(place.platform.centre.position);
  AddTrigger(station, "Station", platform, {14, 64}, -platform);
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-kBayReach, kBayReach})
      AddTrigger(station, "stopped", {x, 0, z}, {2.6f, 1});
  }
}

void BuildParkingTarget(GameObject& root) {
  root.Add<TrailerBreakPoint>().Projector = AddBayMarking(root, kBay, theme::kCash, "STOP");
  for (const float z : {-kBayReach, kBayReach}) {
    AddTrigger(root, "stopBoxWall", kForward * z, {kBay.x - 1, 1}).Add<TrailerBreakChecker>();
  }
  BuildFloatingIcon(root.AddChild("Icon"), "local_parking", theme::kCash.Shaded(0.8f));
  BuildMapIcon(root.AddChild("MapIcon", kUp * 260.f), "flag", theme::kCash.Shaded(0.8f));
}

// The arm is hinged on the verge, to the right of the lane, and lies towards -x.
GameObject& AddBarrierArm(GameObject& gate, float length) {
  MeshBuilder post;
  post.Tint(theme::kAmber).BevelBox({length / 2 + 0.2f, 0.6f, 0}, {0.45f, 1.2f, 0.45f}, 0.05f);
  AddMeshChild(gate, "Post", post.Build()).maxDistance = 150;

  constexpr int kStripes = 6;
  MeshBuilder bar;
  for (int i = 0; i < kStripes; ++i) {
    bar.Tint(i % 2 ? kWhite : Rgb(0xd8342c))
        .Box({-(i + 0.5f) * length / kStripes, 0, 0}, {length / kStripes, 0.18f, 0.1f});
  }
  GameObject& arm = gate.AddChild("Arm", {length / 2, 1.05f, -0.28f});
  AddMesh(arm, bar.Build()).maxDistance = 150;
  arm.SetLayer(kBarrierLayer);
  arm.Add<BoxCollider>(Vec3(length, 1.6f, 0.3f), Vec3(-length / 2, 0, 0));
  return arm;
}

void BuildToll(GameObject& parent, const Toll& toll, const WorldMap& map) {
  for (const MapPose& place : toll.gates) {
    GameObject& gate = parent.AddChild(toll.name, place.position, place.Rotation());
    TollPass& pass = gate.Add<TollPass>();
    pass.TargetBarrier = AddBarrierArm(gate, toll.gateWidth);
    pass.PayWithGold = toll.diamonds;
    pass.Price = pass.GoldPrice = toll.price;
    auto& approach = AddTrigger(gate, "TollpassTrigger", kForward * (-kTollApproach / 2),
                                {toll.gateWidth - 2, kTollApproach})
                         .Add<TollPassTrigger>();
    approach.ParentPass = pass;
    approach.ShouldPay = true;
    if (toll.station == kNone) continue;
    // A station's own gate lets every bus in for nothing; leaving is what may cost.
    approach.isStationToll = true;
    const Vec3 toStation = map.stations[toll.station].stopZone.position - place.position;
    approach.TriggerToOpen = Dot(place.Forward(), Flat(toStation)) > 0;
  }
}

void BuildPumps(GameObject& parent, const FuelStation& fuel) {
  GameObject& pumps =
      parent.AddChild(fuel.name, fuel.pumps.centre.position, fuel.pumps.centre.Rotation());
  AddBayMarking(pumps, {kBay.x, fuel.pumps.size.y}, theme::kDiamond, "FUEL");
  AddTrigger(pumps, "refuel", kZero, {3, 4}).Add<RefuelTrigger>();
}

void BuildPickup(GameObject& root) {
  GameObject& marker = AddTrigger(root, "event", kZero, Vec2(5));
  marker.Add<EventProperties>(EventRecord{.eventType = "FreeMoney", .eventName = "FreeMoney"});
  marker.Add<EventIconSpawner>().iconNameToSpawn = "FreeMoney";
}

void BuildPickupIcon(GameObject& root) {
  EventIcon& icon = BuildFloatingIcon(root, "ondemand_video", theme::kAmber);
  icon.cash = AddBayMarking(root, Vec2(5), theme::kCash, "");
  icon.diamond = AddBayMarking(root, Vec2(5), theme::kDiamond, "");
}

void BuildPeople(GameObject& world) {
  GameObject& root = world.AddChild("People");
  auto& people = root.Add<passengerController>();
  people.passengerPrefabs = PassengerLooks();
  people.asistantrPrefabs = {ConductorLook()};
  people.idleTriggerAnimNames = WaitingPoses();
  people.PedestrianParent = root.AddChild("Pedestrians");
  people.pedestrianRayLayers = MaskOf(layers::kBus, kTrafficLayer);

  auto& crowds = root.Add<CrowdPlacement>();
  crowds.startCrowdLeftPrefab = crowds.finishCrowdLeftPrefab = CrowdLook(1);
  crowds.startCrowdRightPrefab = crowds.finishCrowdRightPrefab = CrowdLook(-1);
}

}  // namespace

void BuildRouteWorld(GameObject& world, MenuController& menu) {
  const WorldMap& map = GetWorldMap();
  GameObject& root = world.AddChild("Routes");
  root.Add<EventStatus>();
  menu.CargoStationParent = BuildStations(root);
  for (int i = 0; i < std::ssize(map.stations); ++i) {
    OpenStation(menu.CargoStationParent->Child(i), map.stations[i]);
  }
  // A route has one checkpoint: its parking target reports it.
  GameObject& course = root.AddChild("RouteCourse");
  course.Add<CheckPointKeeper>().checkpoints = {course};
  menu.Topic<RouteMission>().stationParent = course;

  for (const Toll& toll : map.tolls) BuildToll(root, toll, map);
  for (const FuelStation& fuel : map.fuelStations) BuildPumps(root, fuel);
  BuildPeople(world);
  BuildEventScreens(menu);
}

void RegisterRouteResources() {
  using Resources::RegisterTemplate;
  constexpr Color kStationBlue = Rgb(0x2f7df6);
  RegisterTemplate("Events/Icons/Station", [=](GameObject& root) {
    BuildFloatingIcon(root, "directions_bus", kStationBlue);
  });
  RegisterTemplate("Events/Station",
                   [=](GameObject& root) { BuildMapIcon(root, "directions_bus", kStationBlue); });
  RegisterTemplate("Events/FreeMoney", BuildPickup);
  RegisterTemplate("Events/Icons/FreeMoney", BuildPickupIcon);
  RegisterTemplate("Events/CargoPark", BuildParkingTarget);
  RegisterTemplate("TimerObject", [](GameObject& root) { root.Add<TimerObject>(); });
  RegisterLuggage();
  RegisterEventClips();
}

}  // namespace coachline
