/*
 * Turns the text of map.json into a WorldMap and rejects data that the rest could not use. Entries
 * name their junctions, and the readers turn those names into indices, so junctions are read
 * before roads, yards and lanes. ReadWorldMap first collects the land, grounds, roads and yards,
 * then calls LayOutRoads, and only afterwards checks junction arms and reads the places and lanes
 * that depend on the finished roads. The code after each Fail relies on it not returning.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/map/road_layout.h"
#include "content/map/world_map.h"
#include "engine/base/json.h"

namespace coachline {
namespace {

constexpr Vec2 kStationYard{40, 98};  // m
constexpr Vec2 kFuelYard{32, 68};
constexpr float kShortestRoad = 50;  // m between junction middles
constexpr float kOnRoadMetres = 8;
constexpr float kLevelAroundGround = 45;  // m, so that the road beside it is level too

/// Reads one of `names` as the enumerator in the same place.
template <typename Enum>
Enum ReadChoice(const JsonNode& node, std::initializer_list<std::string_view> names) {
  const auto found = std::ranges::find(names, node.Text());
  if (found == names.end()) node.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  // The position in the list becomes the enumerator, so the names must stand in the order of the
  // enum: "highway" is third and gives the value 2. Reordering either one silently changes the
  // meaning of the file.
  return static_cast<Enum>(found - names.begin());
}

int ReadJunction(const WorldMap& map, const JsonNode& node) {
  // If two junctions share a name, the first is found.
  const auto found = std::ranges::find(map.junctions, node.Text(), &Junction::name);
  if (found == map.junctions.end()) node.Fail(fmt::format("no junction \"{}\"", node.Text()));
  return static_cast<int>(found - map.junctions.begin());
}

int ReadLock(const JsonNode& entry) {
  const int lock = entry.Int("lock", kNone);
  // A missing lock reads as kNone, which is also the lowest value accepted.
  if (lock < kNone || lock >= kRoadLockCount) entry["lock"].Fail("no such road lock");
  return lock;
}

std::vector<Vec2> ReadPoints(const std::vector<JsonNode>& items) {
  std::vector<Vec2> points;
  for (const JsonNode& item : items) points.push_back(item.Vector2());
  return points;
}

RoadSpot ReadSpotOnRoad(const WorldMap& map, const JsonNode& node) {
  const RoadSpot spot = map.NearestLane(Lifted(node.Vector2()));
  // The nearest lane is found however far away it is, so the gap decides whether the place counts
  // as on the road.
  if (spot.gap > kOnRoadMetres) node.Fail("is not on a road");
  return spot;
}

Land ReadLand(const JsonNode& file) {
  Land land;
  land.westCoast = file["sea"]["west"].Float();
  land.southCoast = file["sea"]["south"].Float();
  land.lake = file["lake"]["at"].Vector2();
  land.lakeRadius = file["lake"]["radius"].Float();
  const std::vector<Vec2> course = ReadPoints(file["river"].Items());
  // Land::RiverDistance searches the course by its z, which works only if z never rises along the
  // way. Two points with equal z pass.
  if (course.size() < 2 || !std::ranges::is_sorted(course, std::greater(), &Vec2::y)) {
    file["river"].Fail("must run from north to south");
  }
  land.river = RoundedLine(course, 120, 10).Resampled(25);
  for (const JsonNode& entry : file["hills"].Items()) {
    land.hills.push_back({entry["at"].Vector2(), entry["radius"].Float(), entry["height"].Float()});
  }
  for (const JsonNode& entry : file["districts"].Items()) {
    District& district = land.districts.emplace_back();
    district.name = entry["name"].Text();
    district.kind = ReadChoice<DistrictKind>(
        entry["kind"], {"city", "port", "airport", "dunes", "camp", "village", "resort", "campus"});
    district.region = ReadChoice<Region>(entry["region"], {"City", "Port", "Airport", "Offroad"});
    district.plot = {{Lifted(entry["at"].Vector2(), entry.Float("height", 0))},
                     entry["size"].Vector2()};
    // Merely giving a height makes a district level, even a height of 0. The plots keep a yaw of
    // 0, which the distance test in Land takes for granted.
    district.level = entry.Has("height");
    if (district.level) land.levelled.push_back(district.plot);
  }
  if (land.districts.empty()) file["districts"].Fail("is empty");
  return land;
}

void ReadRoad(WorldMap& map, const JsonNode& entry) {
  Road road;
  road.from = ReadJunction(map, entry["from"]);
  road.to = ReadJunction(map, entry["to"]);
  road.name = map.junctions[road.from].name + " to " + map.junctions[road.to].name;
  road.kind = ReadChoice<RoadKind>(entry["kind"], {"street", "country", "highway", "dirt"});
  road.via = ReadPoints(entry.Items("via"));
  road.lock = ReadLock(entry);
  // Junction positions still have height 0 unless changed since reading, so this is the distance
  // on the plan. The road is added only after the check.
  if (Distance(map.junctions[road.from].position, map.junctions[road.to].position) <
      kShortestRoad) {
    entry.Fail("its junctions are too close together");
  }
  map.roads.push_back(std::move(road));
}

int ReadYard(WorldMap& map, const JsonNode& entry, Vec2 size) {
  return AddYard(map, entry["name"].Text(), ReadJunction(map, entry["junction"]),
                 entry["heading"].Float(), size, ReadLock(entry));
}

void CheckJunction(const Junction& junction, const JsonNode& entry) {
  if (junction.arms.size() < 3) entry.Fail("needs three roads or more");
  for (size_t i = 0; i < junction.arms.size(); ++i) {
    // The modulo also compares the last arm with the first. Only neighbours in the list are
    // compared, so the arms must be in order round the junction. Arms at 0, 90, 180 and 270
    // degrees pass; two neighbours 60 degrees apart fail.
    const Arm& next = junction.arms[(i + 1) % junction.arms.size()];
    if (std::abs(DeltaAngle(junction.arms[i].mouth.yaw, next.mouth.yaw)) < 75) {
      entry.Fail("its roads must meet at about right angles");
    }
  }
}

Lane ReadLane(const WorldMap& map, const JsonNode& entry) {
  Lane lane;
  lane.highway = entry.Bool("highway", false);
  lane.inner = entry.Bool("inner", false);
  lane.busStation = entry.Int("bus", kNone);
  const std::vector<JsonNode> stops = entry["through"].Items();
  if (stops.size() < 3) entry["through"].Fail("needs three junctions or more");
  bool calls = false;
  for (size_t i = 0; i < stops.size(); ++i) {
    const Junction& junction = map.junctions[ReadJunction(map, stops[i])];
    // The lane is a loop, so the last junction leads back to the first.
    const int next = ReadJunction(map, stops[(i + 1) % stops.size()]);
    for (const Arm& arm : junction.arms) {
      const int yard = map.roads[arm.out.road].yard;
      if (yard == kNone || yard != lane.busStation) continue;
      // The lane drives into the station and straight out again before going on. Through A, B and
      // C with the station at B, the ways are A to B, B to yard, yard to B, B to C and C to A.
      lane.ways.insert(lane.ways.end(), {arm.out, arm.out.Opposite()});
      calls = true;
    }
    const auto onward =
        std::ranges::find(junction.arms, next, [&](const Arm& arm) { return map.EndOf(arm.out); });
    if (onward == junction.arms.end())
      stops[i].Fail("no road leads to " + map.junctions[next].name);
    lane.ways.push_back(onward->out);
  }
  // A station number that matches no yard along the way would otherwise be ignored without a word.
  if (lane.busStation != kNone && !calls) entry["bus"].Fail("the lane does not pass that station");
  return lane;
}

void ReadPlaces(WorldMap& map, const JsonNode& file) {
  const std::vector<JsonNode> stations = file["stations"].Items();
  for (size_t i = 0; i < stations.size(); ++i) {
    // The spot itself is not kept; the call is there to reject a start that lies off the road.
    ReadSpotOnRoad(map, stations[i]["start"]);
    LayOutStation(map, map.stations[i], stations[i]["start"].Vector2());
  }
  for (FuelStation& station : map.fuelStations) LayOutFuelStation(map, station);
  for (const JsonNode& entry : file["tolls"].Items()) {
    Toll& toll = map.tolls.emplace_back();
    toll.name = entry["name"].Text();
    toll.price = entry["price"].Int();
    toll.diamonds = entry.Bool("diamonds", false);
    toll.station = entry.Int("station", kNone);
    // kNone means that the toll belongs to no station. The signed size keeps the comparison with
    // an int correct.
    if (toll.station != kNone && (toll.station < 0 || toll.station >= std::ssize(map.stations)))
      entry["station"].Fail("there is no station of that number");
    LayOutToll(map, toll, ReadSpotOnRoad(map, entry["at"]));
  }
}

void ReadGround(WorldMap& map, const JsonNode& entry) {
  const Plot plot{{Lifted(entry["at"].Vector2(), entry["height"].Float())},
                  entry["size"].Vector2()};
  map.grounds.push_back(
      {entry["name"].Text(), plot, ReadChoice<int>(entry["surface"], {"asphalt", "dirt"}) == 1});
  // The margin counts on both sides: a ground of 100 by 60 m levels 190 by 150 m. Land blends into
  // its surroundings only beyond that.
  map.land.levelled.push_back({plot.centre, plot.size + kLevelAroundGround * 2});
}

}  // namespace

WorldMap ReadWorldMap(const std::string& text) {
  const JsonNode file = JsonNode::Parse(text, "map.json");
  WorldMap map;
  map.land = ReadLand(file);
  // Grounds add to the levelled plots, so they are read before anything is laid out on the land.
  for (const JsonNode& entry : file["grounds"].Items()) ReadGround(map, entry);
  const std::vector<JsonNode> junctions = file["junctions"].Items();
  for (const JsonNode& entry : junctions) {
    map.junctions.push_back(
        {entry["name"].Text(), Lifted(entry["at"].Vector2()), entry.Bool("lights", false), {}});
  }
  for (const JsonNode& entry : file["roads"].Items()) ReadRoad(map, entry);
  // Stations come first, so that a station's number is also its yard's.
  for (const JsonNode& entry : file["stations"].Items()) {
    // The reference stays valid while ReadYard runs only because no other station is added
    // meanwhile.
    Station& station = map.stations.emplace_back();
    station.name = entry["name"].Text();
    station.yard = ReadYard(map, entry, kStationYard);
  }
  if (map.stations.size() != std::size(kStationOfPin)) file["stations"].Fail("expected eight");
  for (const JsonNode& entry : file["fuelStations"].Items()) {
    map.fuelStations.push_back({entry["name"].Text(), ReadYard(map, entry, kFuelYard), {}});
  }
  LayOutRoads(map);
  // The loop follows the file's list, whose entries match the junctions at the same index, so an
  // error points at the right entry.
  for (size_t i = 0; i < junctions.size(); ++i) CheckJunction(map.junctions[i], junctions[i]);
  ReadPlaces(map, file);
  // Lanes come last, since they follow the junction arms, which are empty when the junctions are
  // read.
  for (const JsonNode& entry : file["lanes"].Items()) map.lanes.push_back(ReadLane(map, entry));
  return map;
}

}  // namespace coachline
