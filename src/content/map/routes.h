#pragma once

#include <string>
#include <vector>

#include "content/map/world_map.h"

namespace coachline {

/// Units of the garage's missions map in one metre, so that 20 of them make a ticket's kilometre.
inline constexpr float kMissionsMapScale = 0.18f;

/// A bus route from one station's stop to another's parking spot.
struct Route {
  /// The path in missions-map units about the middle of the map, north up.
  std::vector<Vec2> MapPoints() const;

  int from = kNone;
  int to = kNone;
  int level = 0;
  int fare = 0;
  int time = 0;  ///< Seconds that the timetable allows.
  /// The place that guidance passes first, which keeps its greedy search on the short way.
  Vec3 firstTarget{0};
  Polyline path;  ///< The shortest drive that the level's road locks leave open.
};

/// The routes of every career level, 0 to 6.
struct RouteTable {
  /// A station's routes at a level; a route's number is its place in this list.
  std::vector<const Route*> From(int station, int level) const;

  std::vector<std::vector<Route>> levels;
};

/// The routes of `assets/routes.json`, read on first use.
const RouteTable& GetRoutes();
/// Reads a route file's text. A mistake in it throws an error that names the entry.
RouteTable ReadRoutes(const std::string& text, const WorldMap& map);

}  // namespace coachline
