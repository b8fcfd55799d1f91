#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/map/land.h"
#include "content/map/map_records.h"

namespace coachline {

inline constexpr int kRoadLockCount = 6;
inline constexpr int kEveryRoadOpen = kRoadLockCount;  ///< As a career level.
inline constexpr float kMapHalfSize = 1600;            ///< Metres from the middle to each edge.

/// A place on one driving direction of a road.
struct RoadSpot {
  Way way;
  float along = 0;  ///< Metres along the way's `WayLine`.
  float gap = 0;    ///< Metres from the point that was asked about.
};

/// Everything that is known about the world's lay-out: what the map file says, and the geometry
/// that follows from it. North is +z and east is +x.
struct WorldMap {
  int StartOf(Way way) const { return way.forward ? roads[way.road].from : roads[way.road].to; }
  int EndOf(Way way) const { return StartOf(way.Opposite()); }
  bool IsOpen(Way way, int careerLevel) const { return roads[way.road].lock < careerLevel; }
  /// The middle of a way's outer lane, from junction mouth to junction mouth. A yard's road
  /// carries on round the yard's loop.
  const Polyline& WayLine(Way way) const { return wayLines[way.Index()]; }
  /// The ways that can follow `way`. Only a yard lets a vehicle turn back.
  std::vector<Way> ExitsAfter(Way way) const;

  /// The lane nearest to a point; with a `heading`, the nearest that runs roughly that way.
  RoadSpot NearestLane(Vec3 point, Vec3 heading = Vec3(0)) const;
  MapPose PoseAt(RoadSpot spot) const;
  /// The shortest legal drive between two places, in lane and round the junctions' curves. It is
  /// empty when the road locks of `careerLevel` leave none.
  Polyline RoadPath(RoadSpot from, RoadSpot to, int careerLevel = kEveryRoadOpen) const;
  Polyline RoadPath(const MapPose& from, const MapPose& to, int careerLevel = kEveryRoadOpen) const;

  /// The region whose districts lie nearest to a point.
  Region RegionAt(Vec3 point) const;
  /// These throw for an unknown name.
  const Junction& JunctionNamed(std::string_view name) const;
  const OpenGround& GroundNamed(std::string_view name) const;

  Land land;
  std::vector<Junction> junctions;
  std::vector<Road> roads;
  std::vector<Yard> yards;
  std::vector<Station> stations;  ///< By station number.
  std::vector<FuelStation> fuelStations;
  std::vector<Toll> tolls;
  std::vector<OpenGround> grounds;
  std::vector<Lane> lanes;
  std::vector<Polyline> wayLines;
};

/// The map of `assets/map.json`, read on first use.
const WorldMap& GetWorldMap();
/// Reads a map file's text. A mistake in it throws an error that names the entry.
WorldMap ReadWorldMap(const std::string& text);

/// The station that each start pin of the garage's map stands for.
inline constexpr int kStationOfPin[] = {0, 3, 1, 5, 6, 2, 4, 7};

/// Adds a line to the end of another, with a curve across the gap between them.
void JoinLines(Polyline& line, const Polyline& next);

}  // namespace coachline
