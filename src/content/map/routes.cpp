/*
 * Reads the table of bus routes from JSON and joins each to the map: station names become numbers,
 * and the driving path is searched with the road locks of the route's level. Levels are numbered
 * from 0 by their order in the text. Paths run between poses of the stations, so those must be
 * laid out first.
 */
#include "content/map/routes.h"

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/json.h"

namespace coachline {
namespace {

constexpr float kMapPointMetres = 25;
constexpr float kFirstTargetMetres = 150;  // along a route: just beyond its first turn

int ReadStation(const WorldMap& map, const JsonNode& node) {
  const auto found = std::ranges::find(map.stations, node.Text(), &Station::name);
  // Relies on Fail not returning; otherwise the number past the last station would be handed on.
  if (found == map.stations.end()) node.Fail("no station \"" + node.Text() + "\"");
  return static_cast<int>(found - map.stations.begin());
}

Route ReadRoute(const WorldMap& map, const JsonNode& entry, int level) {
  Route route;
  route.from = ReadStation(map, entry["from"]);
  route.to = ReadStation(map, entry["to"]);
  route.level = level;
  route.fare = entry["fare"].Int();
  route.time = entry["time"].Int();
  if (route.fare <= 0) entry["fare"].Fail("must be above 0");
  route.path =
      map.RoadPath(map.stations[route.from].departure, map.stations[route.to].parking, level);
  // Catches routes that a lock makes impossible while the table is read, not during a drive.
  if (route.path.Empty()) entry.Fail("the road locks of its level leave no way there");
  route.firstTarget = route.path.PositionAt(entry.Float("firstTarget", kFirstTargetMetres));
  return route;
}

}  // namespace

std::vector<Vec2> Route::MapPoints() const {
  const Polyline even = path.Resampled(kMapPointMetres);
  std::vector<Vec2> points;
  for (Vec3 point : even.Points()) points.push_back(Plan(point) * kMissionsMapScale);
  return points;
}

// A level outside the table gives an empty list. The pointers lead into this table, so they hold
// only while it lives unchanged.
std::vector<const Route*> RouteTable::From(int station, int level) const {
  std::vector<const Route*> found;
  if (level < 0 || level >= static_cast<int>(levels.size())) return found;
  for (const Route& route : levels[level]) {
    if (route.from == station) found.push_back(&route);
  }
  return found;
}

const RouteTable& GetRoutes() {
  // Built on the first call and kept to the end of the program, so pointers from From stay valid.
  static const RouteTable table = ReadRoutes(ReadAsset("routes.json"), GetWorldMap());
  return table;
}

RouteTable ReadRoutes(const std::string& text, const WorldMap& map) {
  RouteTable table;
  for (const JsonNode& level : JsonNode::Parse(text, "routes.json")["levels"].Items()) {
    // Taken before the level is added, so it equals the index that From looks up.
    const int number = static_cast<int>(table.levels.size());
    std::vector<Route>& routes = table.levels.emplace_back();
    for (const JsonNode& entry : level.Items()) routes.push_back(ReadRoute(map, entry, number));
  }
  return table;
}

}  // namespace coachline
