/*
 * Checks the navigation line by starting a free-roam drive, giving the finder a marker to lead to
 * and reading the polyline that results. A request and its line are separated by game time, so a
 * test lets the game run and then judges the line by where it ends, how long it is and how near it
 * runs to the bus. Navigation is restarted or stopped for each pair where one drive covers many
 * pairs. The last test looks at the separate line held by the nav controller.
 */
#include "content/map/routes.h"
#include "core/pref_manager_for_station.h"
#include "drive/road_locks.h"
#include "drive/road_services.h"
#include "support/freeroam_test.h"
#include "traffic/guidance/city_triggers.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/path_finder.h"
#include "traffic/guidance/road_points.h"
#include "traffic/traffic_controller.h"

namespace coachline {
namespace {

class GuidanceTest : public FreeroamTest {
 protected:
  void SetUp() override {
    StartDrive();
    // With the pool inactive, none of its cars can stand in the way as the bus is set down or
    // carried along a line.
    TrafficController::Instance->TraffiCarsPoolContainer->SetActive(false);
  }

  static PathFinder& Finder() { return *PathFinder::Instance; }
  // This is the finder's live line and not a copy, so a test that needs the line as it was must
  // copy it before the bus moves on.
  static const Polyline& Line() { return Finder()._lr->Line(); }
  static GameObject& MarkerAt(Vec3 place) {
    GameObject& marker = GameObject::Create("Marker");
    marker.SetPosition(place);
    return marker;
  }
  static void SetLevel(int level) {
    // UnlockRoads takes no level, so the level has to be stored before it is called.
    PrefManagerForStation::SetCareerLevel(level);
    Drive<RoadLocking>().UnlockRoads();
  }

  testing::AssertionResult LineReaches(Vec3 goal, float seconds = 7) {
    if (!RunUntil([] { return Finder().IsNavigationRendered(); }, seconds)) {
      return testing::AssertionFailure() << "no line";
    }
    return Near(Line().Points().back(), goal, 9);
  }

  /// Carries the bus along a line at 30 m/s.
  void Carry(const Polyline& line) {
    for (float along = 0; along < line.Length(); along += 0.5f) {
      PlaceBus(MapPose::Facing(line.PositionAt(along), line.DirectionAt(along)));
      game.Tick();
    }
  }
};

// At such a crossing the line would jump ahead under the bus, and ask for a turn too late.
bool CrossesItself(const Polyline& line) {
  // A point is compared only with the line at least this much further on, because its own
  // surroundings lie within the 3 m gap. The sample at 40 m is checked against the stretch from
  // 160 m to the end, and a line of 120 m or less yields false.
  constexpr float kShortestLoop = 120;  // m
  for (float along = 0; along + kShortestLoop < line.Length(); along += 4) {
    if (line.ClosestTo(line.PositionAt(along), along + kShortestLoop, line.Length()).gap < 3)
      return true;
  }
  return false;
}

TEST_F(GuidanceTest, TheFinderJoinsTheEndsOfEveryRouteByANearlyShortestWay) {
  for (const std::vector<Route>& level : GetRoutes().levels) {
    for (const Route& route : level) {
      SCOPED_TRACE(fmt::format("{} to {} at level {}", route.from, route.to, route.level));
      SetLevel(route.level);
      const Vec3 parking = map.stations[route.to].parking.position;
      const GameObject& triggers = *Drive<RoadServices>().NavForceTargetTrigger[route.from];
      Finder().RestartNavigation(
          MarkerAt(parking), MarkerAt(route.firstTarget),
          triggers.GetInChildren<TriggerCityNav>()->cityExitLevelOpenPoints[0]);
      ASSERT_TRUE(LineReaches(parking));
      // A route of 1000 m allows a line of just under 1350 m.
      EXPECT_LT(Line().Length(), route.path.Length() * 1.35f);
      EXPECT_FALSE(CrossesItself(Line()));
    }
  }
}

TEST_F(GuidanceTest, FromEveryStationItFindsEveryFuelStation) {
  SetLevel(kEveryRoadOpen);
  for (const Station& station : map.stations) {
    for (const Ref<GameObject>& entry : NavController::Instance->OilStationsCityEnterPoints) {
      // LineReaches waits on a flag of the one shared finder, so the previous pair's navigation is
      // ended before the next begins.
      Finder().StopNavigate();
      PlaceBus(station.freeStart);
      Finder().StartNavigate(*entry);
      EXPECT_TRUE(LineReaches(entry->Position()))
          << station.name << " to " << entry->Parent()->name;
    }
  }
}

TEST_F(GuidanceTest, TheLineShortensBehindTheBusAndIsLaidAnewAfterAWrongTurn) {
  const Vec3 goal = map.stations[2].parking.position;
  PlaceBus(map.stations[5].freeStart);
  Finder().StartNavigate(MarkerAt(goal));
  ASSERT_TRUE(LineReaches(goal));
  const Polyline first = Line();
  Carry(first.Stretch(0, 200));
  // After 200 m of driving, a line of 1000 m must have between 790 and 850 m left.
  EXPECT_NEAR(Line().Length(), first.Length() - 180, 30);

  // The bus turns round on the spot, so its next path starts against the direction of the line.
  const MapPose back = MapPose::Facing(first.PositionAt(200), -first.DirectionAt(200));
  Carry(map.RoadPath(back, map.stations[1].parking, 0).Stretch(0, 560));
  ASSERT_TRUE(LineReaches(goal));
  EXPECT_LT(Line().ClosestTo(Bus().Position()).gap, 5);
  // Ending at the goal does not prove a new line; starting within 60 m of the bus does.
  EXPECT_LT(Line().ClosestTo(Bus().Position()).along, 60);
}

TEST_F(GuidanceTest, AnIntersectionWithoutExitsIsADeadEnd) {
  // The exits are removed before navigation starts, so that the search meets none.
  for (const auto& intersection : Finder().Owner().GetAllInChildren<IntersectionPoint>()) {
    intersection->possiblePoints.clear();
    intersection->specialPointDistance = 0;
  }
  Finder().StartNavigate(MarkerAt(map.stations[2].parking.position));
  // A fixed second is run, because LineReaches would wait for a line that must not come.
  RunFor(1);
  EXPECT_TRUE(Finder().IsDeadEnd());
  EXPECT_TRUE(Line().Empty());
}

TEST_F(GuidanceTest, TheMeshLineLeadsToANearTargetAndOutlivesItsLoss) {
  const Station& station = map.stations[0];
  NavController& nav = *NavController::Instance;
  PlaceBus(map.yards[station.yard].gate);
  MenuController::Instance->eventCargaParkOBJ = MarkerAt(station.parking.position);
  nav.setNav(true);
  RunFor(0.2f);
  ASSERT_FALSE(nav.LR->Line().Empty());
  EXPECT_TRUE(Near(nav.LR->Line().Points().back(), station.parking.position, 0.5f));

  // The target goes while navigation is on, and the ticks that follow run without it. The
  // controller must still accept a new target afterwards.
  Destroy(MenuController::Instance->eventCargaParkOBJ);
  RunFor(0.2f);
  nav.setTargetToOilStation();
  RunFor(0.2f);
  EXPECT_TRUE(
      Near(nav.LR->Line().Points().back(), map.fuelStations[0].pumps.centre.position, 0.5f));
}

}  // namespace
}  // namespace coachline
