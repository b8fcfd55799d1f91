/*
 * Holds the map and the route table to the rules the game relies on: stations that can be reached,
 * gentle roads above the land, map errors that name the faulty entry, and career levels that pay
 * more as they rise. The faults are made in a copy of the text of map.json, so an edit to that
 * file can call for a change here.
 */
#include "content/map/world_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/map/routes.h"
#include "content/map/terrain.h"
#include "core/pref_manager_for_station.h"
#include "engine/base/assets.h"
#include "engine/base/json.h"

namespace coachline {
namespace {

TEST(WorldMap, AllStationsConnectAndLocksKeepTheLateOnesAway) {
  const WorldMap& map = GetWorldMap();
  // One entry per station, in the map's order: the lowest level at which it can be reached from
  // station 0. Station 3 has 2, so its path must be empty at levels 0 and 1 and exist from 2 on.
  const int firstLevel[] = {0, 0, 0, 2, 3, 0, 0, 4};
  for (size_t to = 0; to < map.stations.size(); ++to) {
    for (const Station& from : map.stations) {
      EXPECT_FALSE(map.RoadPath(from.departure, map.stations[to].parking).Empty());
    }
    for (int level = 0; level <= kEveryRoadOpen; ++level) {
      EXPECT_EQ(map.RoadPath(map.stations[0].freeStart, map.stations[to].parking, level).Empty(),
                level < firstLevel[to])
          << map.stations[to].name << " at level " << level;
    }
  }
}

TEST(WorldMap, RoadsAreGentleAndTheLandStaysUnderThem) {
  const Terrain terrain(GetWorldMap());
  for (const Road& road : GetWorldMap().roads) {
    float steepest = 0;
    float leastCover = 1;
    for (float along = 0; along < road.centre.Length(); along += 2) {
      const Vec3 direction = road.centre.DirectionAt(along);
      steepest = std::max(steepest, std::abs(direction.y));
      for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // Both edges are tried besides the centre, since the land may rise above one edge while
        // the middle stays clear.
        const Vec3 at = road.centre.PositionAt(along) +
                        RightOf(direction) * (side * ProfileOf(road.kind).halfWidth);
        leastCover = std::min(leastCover, at.y - terrain.HeightAt(Plan(at)));
      }
    }
    EXPECT_LT(steepest, 0.13f) << road.name;
    EXPECT_GT(leastCover, 0.02f) << road.name;
  }
}

TEST(WorldMap, AMistakeInTheFileNamesItsEntry) {
  const struct {
    std::string find, put, message;
  } cases[] = {
      {R"("junction": "quay")", R"("junction": "key")", "Pelican Quay"},
      {R"("kind": "highway")", R"("kind": "motorway")", "roads["},
      {"[725, -100]", "[725, -140]", "Eastgate Toll"},
      {R"("docks", "quay"])", R"("coral", "quay"])", "lanes[0]"},
  };
  for (const auto& [find, put, message] : cases) {
    std::string text = ReadAsset("map.json");
    // Only the first match is replaced, and it must exist: for text that is not found, replace
    // throws std::out_of_range and the case never reaches the reader.
    text.replace(text.find(find), find.size(), put);
    EXPECT_THAT([&] { ReadWorldMap(text); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

TEST(Routes, EachLevelOffersALevelsPointsAndPaysMoreThanTheLast) {
  using PrefManagerForStation::kPointsPerLevel;
  const RouteTable& routes = GetRoutes();
  ASSERT_FALSE(routes.levels.empty());
  EXPECT_TRUE(routes.levels.back().empty()) << "the top level has nothing left to offer";
  int lastFares = 0, count = 0;
  // Stops before the top level, which is empty and would fail both checks below.
  for (std::size_t level = 0; level + 1 < routes.levels.size(); ++level) {
    EXPECT_EQ(std::ssize(routes.levels[level]), kPointsPerLevel) << level;
    int fares = 0;
    for (const Route& route : routes.levels[level]) fares += route.fare;
    EXPECT_GT(fares, lastFares);
    lastFares = fares;
    count += static_cast<int>(routes.levels[level].size());
  }
  EXPECT_EQ(PrefManagerForStation::CareerRoutes(), count);
}

}  // namespace
}  // namespace coachline
