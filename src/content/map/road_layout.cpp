/*
 * Turns a rough map of junctions, corners and yards into exact geometry: heights, junction edges,
 * centre lines, yard loops and one driving line for each way. AddYard has to come before
 * LayOutRoads, which gives each road its arms, and the functions that lay out stations, fuel
 * stations and tolls come after it, since they read finished gates and lanes. LayOutRoads works in
 * passes, each relying on the one before, and appends to the map, so it is meant to run once per
 * map.
 */
#include "content/map/road_layout.h"

#include <algorithm>
#include <cmath>

namespace coachline {
namespace {

constexpr float kSectionMetres = 7;   // between a road's cross-sections
constexpr float kKerbRadius = 12;     // m; a three-axle bus turns right without touching it
constexpr float kGateDistance = 34;   // m from a junction's middle to its yard's gate
constexpr float kGradeWindow = 70;    // m to each side over which a road evens out the land
constexpr float kLevelApproach = 70;  // m over which a road comes level with a junction
constexpr float kBridgeReach = 56;    // m from the middle of the river
constexpr float kBridgeRise = 2.2f;   // m
constexpr float kKerbToLane = 2.4f;   // m in a yard
constexpr float kYardSwerve = 38;     // m that a yard's loop takes to reach its side
constexpr float kPlatformWidth = 8;   // m
constexpr float kPlatformLength = 36;

// The first point that the way heads for after leaving its junction: its nearest corner, or the
// far junction if the road has none. It sets the direction of the arm.
Vec2 FirstCorner(const WorldMap& map, Way way) {
  const Road& road = map.roads[way.road];
  if (road.via.empty()) return Plan(map.junctions[map.EndOf(way)].position);
  return way.forward ? road.via.front() : road.via.back();
}

void LayOutJunction(const WorldMap& map, Junction& junction) {
  for (Arm& arm : junction.arms) {
    arm.halfWidth = ProfileOf(map.roads[arm.out.road].kind).halfWidth;
    arm.mouth =
        MapPose::Facing(junction.position, Lifted(FirstCorner(map, arm.out)) - junction.position);
  }
  // A yard's gate keeps its mouth at the junction's own position and has no corners.
  if (junction.arms.size() == 1) return;
  std::ranges::sort(junction.arms, {}, [](const Arm& arm) { return arm.mouth.yaw; });
  for (Arm& arm : junction.arms) {
    float crossingHalfWidth = 0;
    for (const Arm& other : junction.arms) {
      // Counts only arms that cross this one at more than about 45 degrees. The arm itself (1) and
      // one straight ahead (-1) are left out. With a crossing road of half width 6 the mouth moves
      // out 6 + 12 = 18 m; where two arms just run straight on, it moves 12 m.
      if (std::abs(glm::dot(arm.mouth.Forward(), other.mouth.Forward())) < 0.7f) {
        crossingHalfWidth = std::max(crossingHalfWidth, other.halfWidth);
      }
    }
    arm.mouth = arm.mouth.Moved(0, crossingHalfWidth + kKerbRadius);
  }
  // A separate loop, because a corner needs the final mouths of both its arms. After the sort by
  // yaw the next arm is the clockwise neighbour, and the last one wraps round to the first.
  for (size_t i = 0; i < junction.arms.size(); ++i) {
    Arm& arm = junction.arms[i];
    const Arm& next = junction.arms[(i + 1) % junction.arms.size()];
    arm.corner = CurveBetween(arm.mouth.At(arm.halfWidth, 0), -arm.mouth.Forward(),
                              next.mouth.At(-next.halfWidth, 0), next.mouth.Forward(), 6);
  }
}

// Searches by way because LayOutJunction has sorted the arms. The result is used unchecked:
// LayOutRoads has added an arm for both ways of each road.
Vec3 MouthOf(const WorldMap& map, Way way) {
  return std::ranges::find(map.junctions[map.StartOf(way)].arms, way, &Arm::out)->mouth.position;
}

float EvenedHeight(const Land& land, const Polyline& line, float along) {
  float sum = 0;
  float weights = 0;
  // Eleven samples 14 m apart, weighted from 1.1 in the middle down to 0.1 at 70 m, so that dips
  // and bumps are averaged out along the road.
  for (float offset = -kGradeWindow; offset <= kGradeWindow; offset += kGradeWindow / 5) {
    const float weight = 1.1f - std::abs(offset) / kGradeWindow;
    sum += weight * land.DryHeight(Plan(line.PositionAt(along + offset)));
    weights += weight;
  }
  return sum / weights;
}

void LayOutRoad(WorldMap& map, int number) {
  Road& road = map.roads[number];
  const Vec3 start = MouthOf(map, {number, true});
  const Vec3 end = MouthOf(map, {number, false});
  std::vector<Vec2> corners{Plan(start)};
  corners.insert(corners.end(), road.via.begin(), road.via.end());
  corners.push_back(Plan(end));
  // The first and last 14 m stay straight, so the road meets each mouth in the arm's direction.
  const Polyline plan =
      RoundedLine(corners, ProfileOf(road.kind).bend, kSectionMetres * 2).Resampled(kSectionMetres);

  // Halved on short roads so that the two blends don't overlap: a road of 100 m levels out over 50
  // m at each end.
  const float approach = std::min(kLevelApproach, plan.Length() / 2);
  for (size_t i = 0; i < plan.Points().size(); ++i) {
    const Vec2 at = Plan(plan.Points()[i]);
    const float along = plan.DistanceOf(i);
    const float toRiver = map.land.RiverDistance(at);
    // The bounds run downwards: the extra height is nil from 112 m away and grows to 2.2 m at the
    // middle of the river.
    float height = EvenedHeight(map.land, plan, along) +
                   kBridgeRise * SmoothRise(kBridgeReach * 2, 0.0f, toRiver);
    // A yard's road is flat. Its gate was given the height of the junction, so the blends below
    // change nothing.
    if (road.yard != kNone) height = start.y;
    height = glm::mix(start.y, height, SmoothRise(0.0f, approach, along));
    height = glm::mix(end.y, height, SmoothRise(0.0f, approach, plan.Length() - along));
    road.centre.Append(Lifted(at, height));
    // Pushed together with the point above, to keep one flag for each point of `centre`.
    road.bridge.push_back(toRiver < kBridgeReach);
  }
}

/// One side of a yard's loop, from the gate to just short of the far end.
Polyline LoopSide(const Yard& yard, float side) {
  const MapPose& gate = yard.gate;
  const float turnStart = yard.length - yard.lane - 6;
  // The swerve shortens with the loop's width: 38 m for a lane of 17.6, 19 m for one of 8.8.
  Polyline line =
      CurveBetween(gate.At(side * ProfileOf(RoadKind::Street).lane, 0), gate.Forward(),
                   gate.At(side * yard.lane, kYardSwerve * yard.lane / 17.6f), gate.Forward(), 14);
  // Stops at 70 degrees, where the line is still a third of `lane` from the middle. With a lane of
  // 17.6 that is 6 m to the side and about 7 m from the far edge.
  for (int degrees = 0; degrees <= 70; degrees += 10) {
    const float angle = glm::radians(static_cast<float>(degrees));
    line.Append(
        gate.At(side * yard.lane * std::cos(angle), turnStart + yard.lane * std::sin(angle)));
  }
  return line.Resampled(2);
}

void LayOutYard(const WorldMap& map, Yard& yard) {
  const Road& road = map.roads[yard.road];
  // AddYard placed the gate before heights were known, so the position is taken again before the
  // loop is built from it.
  yard.gate.position = map.junctions[road.to].position;
  yard.inbound = LoopSide(yard, 1);
  // LoopSide runs inwards on both sides; buses drive this one outwards.
  yard.outbound = LoopSide(yard, -1).Reversed();
}

Polyline LayOutWay(const WorldMap& map, Way way) {
  const Road& road = map.roads[way.road];
  // Reversing before the offset puts the lane on the right of whichever way is driven.
  const Polyline lane =
      (way.forward ? road.centre : road.centre.Reversed()).Offset(ProfileOf(road.kind).lane);
  if (road.yard == kNone) return lane;
  const Yard& yard = map.yards[road.yard];
  Polyline line = way.forward ? lane : yard.outbound;
  line.Append(way.forward ? yard.inbound : lane);
  return line;
}

Plot PlatformBeside(const MapPose& bus) {
  // A bus's middle runs 2.4 m from the kerb, so the platform's near edge falls on the edge of the
  // paving.
  MapPose centre = bus.Moved(kKerbToLane + kPlatformWidth / 2, 0);
  centre.position.y += kKerbHeight;
  return {centre, {kPlatformWidth, kPlatformLength}};
}

}  // namespace

Polyline RoundedLine(const std::vector<Vec2>& corners, float bend, float straightEnds) {
  Polyline line({Lifted(corners.front())});
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec3 corner = Lifted(corners[i]);
    const Vec3 in = corner - Lifted(corners[i - 1]);
    const Vec3 out = Lifted(corners[i + 1]) - corner;
    // A leg between two corners is shared, so each may use half; an end leg has one corner and
    // only gives up its straight part. With a bend of 30, a first leg of 50, straight ends of 14
    // and a next leg of 40 to another corner, the cut is min(30, 36, 20) = 20 m.
    const float roomBefore = i == 1 ? glm::length(in) - straightEnds : glm::length(in) / 2;
    const float roomAfter =
        i + 2 == corners.size() ? glm::length(out) - straightEnds : glm::length(out) / 2;
    const float cut = std::min({bend, roomBefore, roomAfter});
    line.Append(CurveBetween(corner - glm::normalize(in) * cut, glm::normalize(in),
                             corner + glm::normalize(out) * cut, glm::normalize(out),
                             static_cast<int>(cut / 2) + 2));
  }
  line.Append(Lifted(corners.back()));
  return line;
}

int AddYard(WorldMap& map, const std::string& name, int junction, float heading, Vec2 size,
            int lock) {
  Yard yard;
  yard.road = static_cast<int>(map.roads.size());
  yard.gate = MapPose{map.junctions[junction].position, heading}.Moved(0, kGateDistance);
  yard.halfWidth = size.x / 2;
  yard.length = size.y;
  yard.lane = yard.halfWidth - kKerbToLane;

  Road& road = map.roads.emplace_back();
  road.name = name;
  road.from = junction;
  // The junction and yard get their numbers from the sizes before they are added, so the pushes
  // have to stay below.
  road.to = static_cast<int>(map.junctions.size());
  road.lock = lock;
  road.yard = static_cast<int>(map.yards.size());
  map.junctions.push_back({name + " gate", yard.gate.position, false, {}});
  map.yards.push_back(yard);
  return road.yard;
}

void LayOutRoads(WorldMap& map) {
  for (Junction& junction : map.junctions) {
    junction.position.y = map.land.DryHeight(Plan(junction.position));
  }
  const int roadCount = static_cast<int>(map.roads.size());
  for (int number = 0; number < roadCount; ++number) {
    const Road& road = map.roads[number];
    // Relies on the loop above having set the height of the `from` junction.
    if (road.yard != kNone) map.junctions[road.to].position.y = map.junctions[road.from].position.y;
    map.junctions[road.from].arms.emplace_back().out = {number, true};
    map.junctions[road.to].arms.emplace_back().out = {number, false};
  }
  for (Junction& junction : map.junctions) LayOutJunction(map, junction);
  for (int number = 0; number < roadCount; ++number) LayOutRoad(map, number);
  for (Yard& yard : map.yards) LayOutYard(map, yard);
  for (int number = 0; number < roadCount; ++number) {
    map.wayLines.push_back(LayOutWay(map, {number, true}));
    map.wayLines.push_back(LayOutWay(map, {number, false}));
  }
}

void LayOutStation(const WorldMap& map, Station& station, Vec2 start) {
  const Yard& yard = map.yards[station.yard];
  station.freeStart =
      map.PoseAt(map.NearestLane(Lifted(start), yard.gate.position - Lifted(start)));
  station.parking = yard.gate.Moved(yard.lane, 60);
  // On the left side of the loop, turned round to face the gate. Offsets from it therefore run the
  // other way: garageStart is 68 m into the yard and departure 48 m.
  station.stopZone = yard.gate.Moved(-yard.lane, 50, 180);
  station.garageStart = station.stopZone.Moved(0, -18);
  station.departure = station.stopZone.Moved(0, 2);
  station.platform = PlatformBeside(station.stopZone);
  station.arrivalPlatform = PlatformBeside(station.parking);
}

void LayOutFuelStation(const WorldMap& map, FuelStation& station) {
  const Yard& yard = map.yards[station.yard];
  // On the way in, 38 m from the gate, where the widest swerve of a 17.6 m lane has just ended.
  station.pumps = {yard.gate.Moved(yard.lane, 38), {6, 14}};
}

void LayOutToll(const WorldMap& map, Toll& toll, RoadSpot spot) {
  const float lane = ProfileOf(map.roads[spot.way.road].kind).lane;
  // The spot lies in a lane, so moving left by the lane's offset finds the centre line, from which
  // both gates are measured.
  toll.centre = map.PoseAt(spot).Moved(-lane, 0);
  toll.gates = {toll.centre.Moved(lane, 0), toll.centre.Moved(-lane, 0, 180)};
  toll.gateWidth = 5.4f;
}

}  // namespace coachline
