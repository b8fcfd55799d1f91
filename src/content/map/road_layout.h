#pragma once

#include "content/map/world_map.h"

namespace coachline {

/// A line through corners, each rounded off from up to `bend` metres before it. The first and last
/// `straightEnds` metres are kept straight.
Polyline RoundedLine(const std::vector<Vec2>& corners, float bend, float straightEnds);

/// Adds a yard and the short road to it, leaving a junction towards `heading`. Returns its number.
int AddYard(WorldMap& map, const std::string& name, int junction, float heading, Vec2 size,
            int lock);

/// Works out the heights and shapes of the junctions, roads and yards, and the lanes along them.
void LayOutRoads(WorldMap& map);

/// These fill in a place's poses once the roads are laid out.
void LayOutStation(const WorldMap& map, Station& station, Vec2 start);
void LayOutFuelStation(const WorldMap& map, FuelStation& station);
void LayOutToll(const WorldMap& map, Toll& toll, RoadSpot spot);

}  // namespace coachline
