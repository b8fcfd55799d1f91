/*
 * Turns the map's lanes into closed paths with carts on them and wires the traffic controller to
 * them. BuildTraffic sets the layer rules, builds the lights, then the controller on an inactive
 * object; AddLane fills the controller's lists, and AddBuses picks its lanes from those lists
 * afterwards. A path and its follower are pushed together, so one index means the same lane in
 * Paths and in pathinsedeFollower. Station yards have a line of their own, which LaneLine splices
 * in between the roads.
 */
#include "content/map/road_layout.h"
#include "content/traffic/traffic_content.h"
#include "core/layers.h"
#include "core/the_manager.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "traffic/traffic_car_bus.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_layers.h"
#include "traffic/traffic_zones.h"

namespace coachline {
namespace {

constexpr float kBayAhead = 52;  // m from a station's gate to the bay of the traffic's buses
constexpr int kBusCount = 2;

/// Puts a lane's follower beside the bus as the drive begins; it would take it long to get there.
class FollowerSeat : public Component {
 public:
  // Needs the cart's path and TheManager::carObject by the time it starts; AddLane sets the path
  // before it adds this component.
  void Start() override {
    PathCart& cart = *Owner().Get<PathCart>();
    cart.SetCartPosition(cart.m_Path->ClosestDistance(TheManager::carObject->Position()));
  }
};

bool IsHighway(const WorldMap& map, Way way) {
  return map.roads[way.road].kind == RoadKind::Highway;
}

/// Through a station's yard by way of the nose-in bay in its middle. A bus backs out of the bay
/// and cuts across to the way out, so the line's far corner is never driven.
Polyline BayLine(const Yard& yard) {
  const float lane = ProfileOf(RoadKind::Street).lane;
  // Points are in the gate's frame, x across and z into the yard. The line comes in at +lane and
  // leaves at -lane, with both ends 10 m outside the gate.
  const Polyline plan = RoundedLine({{lane, -10},
                                     {lane, 4},
                                     {8, 22},
                                     {8, kBayAhead},
                                     {-27, kBayAhead},
                                     {-7, 30},
                                     {-lane, 12},
                                     {-lane, -10}},
                                    10, 2);
  Polyline line;
  for (const Vec3& point : plan.Points()) line.Append(yard.gate.At(point.x, point.z));
  return line;
}

void AddBayTrigger(GameObject& parent, const MapPose& pose, Vec3 size) {
  GameObject& trigger = parent.AddChild("BusStop", pose.At(0, 0, 2.5f), pose.Rotation());
  trigger.tag = "stationStopTrigger";
  trigger.Add<BoxCollider>(size).SetTrigger();
}

void AddHighwayGates(SplinePath& path, const WorldMap& map, const Lane& lane) {
  const auto addGate = [&](Way way, float along, bool enters) {
    const MapPose pose = map.PoseAt({way, along});
    GameObject& object =
        path.Owner().AddChild("HighwayGate", pose.At(-2, 0, 2.2f), pose.Rotation());
    object.Add<BoxCollider>(Vec3(9, 2, 1)).SetTrigger();
    HighwayGate& gate = object.Add<HighwayGate>();
    gate.lane = path;
    gate.entersHighway = enters;
  };
  // The last way is paired with the first too, as the lane is closed. A change to a highway puts
  // one gate 15 m into it; a change back puts one 25 m before its end, at 975 m on a 1000 m
  // highway. A lane that keeps to one kind of road gets no gates.
  for (size_t i = 0; i < lane.ways.size(); ++i) {
    const Way way = lane.ways[i];
    const Way next = lane.ways[(i + 1) % lane.ways.size()];
    if (!IsHighway(map, way) && IsHighway(map, next)) addGate(next, 15, true);
    if (IsHighway(map, way) && !IsHighway(map, next)) {
      addGate(way, map.WayLine(way).Length() - 25, false);
      addGate(next, 3, false);  // for a vehicle that was placed beyond the first
    }
  }
}

void AddCart(GameObject& object) {
  object.Add<PathCart>().m_UpdateMethod = PathCart::UpdateMethod::PhysicsStep;
}

PathCart& AddCartOn(SplinePath& path, const char* name) {
  GameObject& object = path.Owner().AddChild(name);
  AddCart(object);
  object.Get<PathCart>()->m_Path = path;
  return *object.Get<PathCart>();
}

void AddLane(TrafficController& traffic, GameObject& parent, const WorldMap& map,
             const Lane& lane) {
  const int number = static_cast<int>(traffic.Paths.size());
  GameObject& object = parent.AddChild("Lane" + std::to_string(number));
  SplinePath& path = object.Add<SplinePath>();
  path.SetLine(LaneLine(map, lane), true);
  PathDirection& direction = object.Add<PathDirection>();
  // The number is also the lane's index in Paths. Lane 2 gets 2 on a street and 102 on a highway,
  // so highway lanes rank above the rest for up to 100 lanes.
  direction._Priority = number + (lane.highway ? 100 : 0);
  direction.BusAiPath = lane.busStation != kNone;
  direction.pathPoint = AddCartOn(path, "Follower");

  GameObject& follower = direction.pathPoint->Owner();
  follower.Add<FollowerSeat>();
  PathFollowPlayer& follow = follower.Add<PathFollowPlayer>();
  follow.speed = 28;
  follow.distance = 260;
  follow.repeatRate = 0.5f;
  traffic.Paths.push_back(path);
  traffic.pathinsedeFollower.push_back(direction.pathPoint);
  if (lane.highway && !direction.BusAiPath) traffic.highWayFollower.push_back(follower);
  AddHighwayGates(path, map, lane);

  if (lane.busStation == kNone) return;
  const MapPose& gate = map.yards[map.stations[lane.busStation].yard].gate;
  // Stands across the leg that runs from the bay at x 8 to x -27, from 48 to 60 m beyond the gate.
  // The next one stands 6.5 m past the bay on the other side.
  AddBayTrigger(object, gate.Moved(-9, kBayAhead + 2), {0.5f, 2, 12});
  AddBayTrigger(object, gate.Moved(14.5f, kBayAhead + 2), {0.5f, 2, 20});
}

/// The buses start on the first bus lanes, and come to the player when they are recycled.
void AddBuses(TrafficController& traffic) {
  int count = 0;
  for (const Ref<SplinePath>& path : traffic.Paths) {
    PathDirection& lane = *path->Owner().Get<PathDirection>();
    // The count grows on bus lanes alone, since the first test already ends the condition for the
    // others.
    if (!lane.BusAiPath || count++ >= kBusCount) continue;
    lane.BusinPath = true;
    PathCart& cart = AddCartOn(*path, "Cart");
    cart.SetCartPosition(-70);
    GameObject& bus = traffic.TraffiCarsPoolContainer->AddChild("TrafficBus");
    TrafficBusTemplate().BuildInto(bus);
    bus.SetPose(cart.Owner().WorldPose());
    bus.Get<TrafficCarBus>()->Follow(cart);
  }
}

void AddCityAreas(GameObject& parent, const WorldMap& map) {
  for (const District& district : map.land.districts) {
    if (district.kind != DistrictKind::City && district.kind != DistrictKind::Port) continue;
    GameObject& area = parent.AddChild(district.name + " traffic", district.plot.centre.position);
    area.SetLayer(physics::kIgnoreRaycastLayer);
    area.Add<SphereCollider>(district.plot.size.x * 0.55f).SetTrigger().SetEnabled(false);
    area.Add<TrafficAreaTrigger>().spawnCarCount = district.kind == DistrictKind::City ? 4 : 2;
  }
}

/// Vehicles meet one another, but pass the barriers that only stop the player's bus.
void SeparateLayers() {
  physics::IgnoreLayerCollision(kTrafficLayer, kTrafficLayer, false);
  physics::IgnoreLayerCollision(kTrafficLayer, kBarrierLayer);
  // The third argument says whether the pair is ignored, so of the 32 layers the sound layer meets
  // just the bus's.
  for (int layer = 0; layer < 32; ++layer) {
    physics::IgnoreLayerCollision(kTrafficSoundLayer, layer, layer != layers::kBus);
  }
}

}  // namespace

Polyline LaneLine(const WorldMap& map, const Lane& lane) {
  Polyline line;
  for (size_t i = 0; i < lane.ways.size(); ++i) {
    const Way way = lane.ways[i];
    const Road& road = map.roads[way.road];
    if (road.yard != kNone) {
      // BayLine already runs in and out again, so the way back along the yard's road adds nothing.
      if (way.forward) JoinLines(line, BayLine(map.yards[road.yard]));
      continue;
    }
    const Polyline& outer = map.WayLine(way);
    const Vec3 onward = map.WayLine(lane.ways[(i + 1) % lane.ways.size()]).DirectionAt(0);
    // A way that ends in a left turn of more than 45 degrees is driven on the inner lane for its
    // whole length, so that the turn does not start from the outer one.
    const bool turnsLeft = SignedAngle(outer.DirectionAt(outer.Length()), onward, kUp) < -45;
    const RoadProfile& profile = ProfileOf(road.kind);
    JoinLines(line,
              lane.inner || turnsLeft ? outer.Offset(profile.innerLane - profile.lane) : outer);
  }
  // Joining the line's own first half metre closes the corner between the last way and the first
  // like the others. The next line takes that half metre off again, or it would be driven twice.
  JoinLines(line, line.Stretch(0, 0.5f));
  line = line.Stretch(0, line.Length() - 0.5f);
  if (!lane.highway) return line;

  const float pin = line.ClosestTo(map.stations[kStationOfPin[3]].freeStart.position).along;
  // A drive from pin 3 puts every highway follower at one position, so it must lie beside that pin.
  const float start = Repeat(pin - TrafficController::kPin3HighwayPosition, line.Length());
  Polyline turned = line.Stretch(start, line.Length());
  turned.Append(line.Stretch(0, start));
  return turned;
}

GameObject& BuildTraffic(GameObject& world, const WorldMap& map) {
  SeparateLayers();
  BuildTrafficLights(world, map);
  // The lanes come before the manager, so that their followers have started when it does.
  GameObject& lanes = world.AddChild("Lanes");
  GameObject& manager = world.AddChild("TrafficManager");
  manager.SetActive(false);
  TrafficController& traffic = manager.Add<TrafficController>();
  traffic.TraffiCarsPoolContainer = manager.AddChild("Vehicles");
  traffic.PathFollower = Template("Cart", AddCart);
  traffic.TrafficCars = TrafficCarTemplates();
  // Holds the map by reference, so the map must outlive the controller. A spot counts as highway
  // within 4.5 m of the lane and more than 30 m before the way's end: on a 1000 m way, 969 does
  // and 971 does not.
  traffic.isHighway = [&map](Vec3 at) {
    const RoadSpot spot = map.NearestLane(at);
    return IsHighway(map, spot.way) && spot.gap < 4.5f &&
           spot.along < map.WayLine(spot.way).Length() - 30;
  };
  for (const Lane& lane : map.lanes) AddLane(traffic, lanes, map, lane);
  for (const Station& station : map.stations) {
    for (const float ahead : {30.0f, kBayAhead}) {
      traffic.BusStationCarPoints.push_back(
          lanes.AddChild("KeepClear", map.yards[station.yard].gate.At(0, ahead)));
    }
  }
  AddBuses(traffic);
  AddCityAreas(manager, map);
  return manager;
}

}  // namespace coachline
