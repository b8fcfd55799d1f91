/*
 * Answers questions about the road network: which lane is nearest, which ways follow one another,
 * and how to drive between two places. A drive between poses first snaps each to a lane with
 * `NearestLane`, then `ShortestWays` finds the chain of ways, and `JoinLines` strings their
 * stretches together with curves across the junctions. The one shared map is read by the first
 * call to `GetWorldMap` and stays alive for the rest of the program.
 */
#include "content/map/world_map.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/base/assets.h"

namespace coachline {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kJunctionCost = 30;  // m that crossing a junction counts for

template <typename Record>
const Record& Named(const std::vector<Record>& records, std::string_view name) {
  // A linear search in which the first match wins. The reference points into `records`, so it
  // lasts only as long as they do.
  const auto found = std::ranges::find(records, name, &Record::name);
  if (found == records.end()) throw std::runtime_error("the map has no " + std::string(name));
  return *found;
}

/// The ways of the shortest drive that leaves `from` and enters `to`, both included.
std::vector<Way> ShortestWays(const WorldMap& map, Way from, Way to, int careerLevel) {
  // An entry with road `kNone` marks a way not yet reached, so this array is both the visited set
  // and the trail back.
  std::vector<Way> cameFrom(map.wayLines.size());
  std::multimap<float, std::pair<Way, Way>> frontier;
  // A frontier key is the cost up to the start of a way. The first exits cost 0; if one is 200 m
  // long, the ways after it enter at 230. The length of `to` itself is thus never counted.
  for (Way exit : map.ExitsAfter(from)) frontier.insert({0.0f, {exit, from}});
  while (!frontier.empty() && cameFrom[to.Index()].road == kNone) {
    const float metres = frontier.begin()->first;
    const auto [way, previous] = frontier.begin()->second;
    frontier.erase(frontier.begin());
    // A way can be queued several times. Its cheapest entry comes out first, and later ones are
    // dropped here.
    if (cameFrom[way.Index()].road != kNone || !map.IsOpen(way, careerLevel)) continue;
    cameFrom[way.Index()] = previous;
    const float onward = metres + map.WayLine(way).Length() + kJunctionCost;
    for (Way exit : map.ExitsAfter(way)) frontier.insert({onward, {exit, way}});
  }
  if (cameFrom[to.Index()].road == kNone) return {};
  std::vector<Way> ways{to};
  // The body runs before the test because `from` and `to` may be the same way, when the goal lies
  // behind the start and the drive has to go round.
  do {
    ways.push_back(cameFrom[ways.back().Index()]);
  } while (ways.back() != from);
  std::ranges::reverse(ways);
  return ways;
}

}  // namespace

const RoadProfile& ProfileOf(RoadKind kind) {
  // The two directions' guidance points must lie further apart than the route finder reaches,
  // which is why even a street's lanes are this far from its middle.
  static constexpr RoadProfile kProfiles[] = {
      {6.4f, 3.7f, 3.7f, 36},   // Street
      {6.4f, 3.7f, 3.7f, 90},   // Country
      {9.6f, 6.6f, 2.7f, 160},  // Highway
      {6.4f, 3.7f, 3.7f, 90},   // Dirt
  };
  // Rows are picked by the enumerator's value, so they must keep the order of `RoadKind`.
  return kProfiles[static_cast<int>(kind)];
}

const char* NameOf(Region region) {
  static constexpr const char* kNames[] = {"City", "Port", "Airport", "Offroad"};
  return kNames[static_cast<int>(region)];
}

std::vector<Way> WorldMap::ExitsAfter(Way way) const {
  const Junction& junction = junctions[EndOf(way)];
  std::vector<Way> exits;
  for (const Arm& arm : junction.arms) {
    // Turning back is left out unless the junction has a single arm, where it is the only way on.
    if (arm.out != way.Opposite() || junction.arms.size() == 1) exits.push_back(arm.out);
  }
  return exits;
}

RoadSpot WorldMap::NearestLane(Vec3 point, Vec3 heading) const {
  RoadSpot best{{0, true}, 0, kFar};
  for (int road = 0; road < static_cast<int>(roads.size()); ++road) {
    for (const Way way : {Way{road, true}, Way{road, false}}) {
      const Polyline::Closest closest = WayLine(way).ClosestTo(point);
      // A zero heading gives a dot product of 0 and so accepts both directions. If no lane
      // qualifies, the result is the start of road 0 with a gap of `kFar`.
      if (closest.gap < best.gap &&
          glm::dot(WayLine(way).DirectionAt(closest.along), heading) >= 0) {
        best = {way, closest.along, closest.gap};
      }
    }
  }
  return best;
}

MapPose WorldMap::PoseAt(RoadSpot spot) const {
  const Polyline& line = WayLine(spot.way);
  return MapPose::Facing(line.PositionAt(spot.along), line.DirectionAt(spot.along));
}

Polyline WorldMap::RoadPath(RoadSpot from, RoadSpot to, int careerLevel) const {
  if (from.way == to.way && from.along <= to.along) {
    return WayLine(from.way).Stretch(from.along, to.along);
  }
  const std::vector<Way> ways = ShortestWays(*this, from.way, to.way, careerLevel);
  Polyline path;
  for (size_t i = 0; i < ways.size(); ++i) {
    // Each stretch keeps a metre at least, so that it has a direction for the next curve.
    const Polyline& line = WayLine(ways[i]);
    JoinLines(path, line.Stretch(i == 0 ? std::min(from.along, line.Length() - 1) : 0,
                                 i + 1 == ways.size() ? std::max(to.along, 1.0f) : line.Length()));
  }
  return path;
}

Polyline WorldMap::RoadPath(const MapPose& from, const MapPose& to, int careerLevel) const {
  return RoadPath(NearestLane(from.position, from.Forward()),
                  NearestLane(to.position, to.Forward()), careerLevel);
}

Region WorldMap::RegionAt(Vec3 point) const {
  // There must be at least one district, as the result is dereferenced unchecked.
  return std::ranges::min_element(
             land.districts, {},
             [&](const District& district) { return district.plot.DistanceTo(point); })
      ->region;
}

const Junction& WorldMap::JunctionNamed(std::string_view name) const {
  return Named(junctions, name);
}

const OpenGround& WorldMap::GroundNamed(std::string_view name) const {
  return Named(grounds, name);
}

const WorldMap& GetWorldMap() {
  static const WorldMap map = ReadWorldMap(ReadAsset("map.json"));
  return map;
}

void JoinLines(Polyline& line, const Polyline& next) {
  // The first line added to an empty path has nothing to curve from. `next` must have points,
  // since its front one is read.
  if (!line.Empty()) {
    line.Append(CurveBetween(line.Points().back(), line.DirectionAt(line.Length()),
                             next.Points().front(), next.DirectionAt(0), 10));
  }
  line.Append(next);
}

}  // namespace coachline
