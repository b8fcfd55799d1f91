/*
 * Checks the map and the rules of the free-roam drive: roads, start points, graphics, rain, road
 * locks, areas and diamonds. Several tests write save keys before StartDrive, or before the object
 * is made, so that the scene comes up with them. The helpers at the top probe the scenery with
 * rays and balls, and name the place when a road fails.
 */
#include "support/freeroam_test.h"

#include "core/graphics_levels.h"
#include "core/pref_manager_for_station.h"
#include "drive/map_areas.h"
#include "drive/road_locks.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/scene/resources.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_layers.h"
#include "world/collectibles.h"
#include "world/day_and_night.h"
#include "world/game_play_manager.h"
#include "world/rain.h"

namespace coachline {
namespace {

constexpr LayerMask kScenery = MaskOf(0);

/// The first piece of fixed scenery that touches a ball.
const Collider* SceneryAt(Vec3 middle, float radius) {
  // Triggers and colliders with a body are passed over, so a vehicle on the road does not count as
  // a blocker.
  for (const Collider* collider : physics::OverlapSphere(middle, radius, kScenery)) {
    if (!collider->IsTrigger() && !collider->Body()) return collider;
  }
  return nullptr;
}

testing::AssertionResult IsPaved(Vec3 at) {
  // The ray runs from 0.3 above the point to 0.3 below, so the surface may be off by that much
  // either way.
  const auto hit = physics::Raycast(at + kUp * 0.3f, -kUp, 0.6f, kScenery);
  // A box or other solid shape under the point does not count as road; the surface must be a mesh
  // or a trigger.
  if (hit && (hit->collider->IsTrigger() || dynamic_cast<MeshCollider*>(hit->collider)))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no road at " << at.x << ", " << at.z;
}

testing::AssertionResult IsClearRoad(Vec3 at) {
  // The ball reaches from 0.5 to 3.5 above the road, so the surface itself and low edges do not
  // touch it.
  if (const Collider* blocker = SceneryAt(at + kUp * 2.0f, 1.5f)) {
    return testing::AssertionFailure()
           << blocker->Owner().Path() << " stands at " << at.x << ", " << at.z;
  }
  return IsPaved(at);
}

TEST_F(FreeroamTest, EveryRoadIsSolidAcrossItsWidthAndEveryLaneAndStartIsClear) {
  StartDrive();
  for (int number = 0; number < std::ssize(map.roads); ++number) {
    const Road& road = map.roads[number];
    for (float along = 0.1f; along < road.centre.Length(); along += 3) {
      // Shares of the half width on both sides: at a half width of 5 these are 4.9 and 2 from the
      // centre line.
      for (const float share : {-0.98f, -0.4f, 0.4f, 0.98f}) {
        ASSERT_TRUE(
            IsPaved(road.centre.PositionAt(along) + RightOf(road.centre.DirectionAt(along)) *
                                                        (share * ProfileOf(road.kind).halfWidth)));
      }
    }
    for (const Way way : {Way{number, true}, Way{number, false}}) {
      for (const Way exit : map.ExitsAfter(way)) {
        Polyline line = map.WayLine(way);
        // A stretch of the exit is joined on so that the crossing between the two lanes is walked
        // as well.
        JoinLines(line, map.WayLine(exit).Stretch(0, 1));
        for (float along = 0; along < line.Length(); along += 2)
          ASSERT_TRUE(IsClearRoad(line.PositionAt(along)));
      }
    }
  }
  for (const Station& station : map.stations) {
    for (const MapPose& pose :
         {station.freeStart, station.garageStart, station.departure, station.parking}) {
      for (const float ahead : {-6.0f, 0.0f, 6.0f})
        EXPECT_TRUE(IsClearRoad(pose.At(0, ahead))) << station.name;
    }
  }
}

TEST_F(FreeroamTest, TheBusStartsWhereTheSaveSaysOrElseAtTheFirstPoint) {
  // Off a route the saved start point decides, and on one the route's first number does. A point
  // or route that cannot be used falls back to station 0, and a bad route also leaves
  // startedMissions false although the save says 1.
  const struct {
    int onRoute;
    const char* route;
    int startPoint;
    MapPose expected;
    bool startedMissions;
  } cases[] = {
      {0, "", 3, map.stations[5].freeStart, false},
      {1, "2,0,1", 2, map.stations[2].garageStart, true},
      {0, "", 99, map.stations[0].freeStart, false},
      {1, "9,0,0", 4, map.stations[0].freeStart, false},
      {1, "lost", 4, map.stations[0].freeStart, false},
  };
  for (const auto& [onRoute, route, startPoint, expected, startedMissions] : cases) {
    keys::StartedMissions.Set(onRoute);
    keys::SelectedStation.Set(route);
    keys::StartPoint.Set(startPoint);
    StartDrive();
    EXPECT_TRUE(Near(Bus().Position(), expected.position, 2)) << route << " " << startPoint;
    EXPECT_EQ(GamePlayManager::Instance->startedMissions, startedMissions);
  }
}

// Every reader takes its setting from the level's row, and a value that is no level leaves the
// scene's own.
TEST_F(FreeroamTest, EachGraphicsLevelSetsWhatTheDriveDraws) {
  const int sceneTraffic = TrafficController().MaxTraficCarCount;
  for (const int level : {0, 1, 2, 7}) {
    keys::CurrentGraphicsLevel.Set(level);
    StartDrive();
    RunFor(5);
    const GraphicsLevel* row = GraphicsLevelFor(level);
    const Camera& camera = *TheManager::mainGamePlayCam;
    const GamePlayManager& manager = *GamePlayManager::Instance;
    if (!row) {
      EXPECT_EQ(TrafficController::Instance->MaxTraficCarCount, sceneTraffic);
      continue;
    }
    EXPECT_EQ(TrafficController::Instance->MaxTraficCarCount, row->trafficVehicles) << level;
    EXPECT_FLOAT_EQ(manager.menuController->defaultCameraFar, row->worldFarClip) << level;
    EXPECT_FLOAT_EQ(camera.farClip, row->driveFarClip) << level;
    EXPECT_EQ(camera.shadows, row->sunShadows) << level;
    EXPECT_EQ(TheManager::useBlurEffect, row->nitroStreaks) << level;
    EXPECT_EQ(manager._GarageCars.at(0)->ActiveSelf(), row->parkedCars) << level;
  }
}

TEST_F(FreeroamTest, EveryTenthDriveStartsInRainWhichEndsAtNightfall) {
  keys::CurrentGraphicsLevel.Set(1);
  keys::FirstOpen.Set(1);
  // Nine drives are on record, so this start is the tenth; it brings the rain and sets the count
  // back to 0.
  keys::RainCount.Set(9);
  StartDrive();
  const GamePlayManager& manager = *GamePlayManager::Instance;
  Sky& sky = *manager.dayAndNight->todSky;
  EXPECT_TRUE(manager.rain->rainObj);
  EXPECT_FLOAT_EQ(sky.fogginess, 0.85f);
  EXPECT_EQ(keys::RainCount.Get(), 0);
  EXPECT_FALSE(manager.dayAndNight->nightObjects.at(0)->Active());

  sky.hour = 22;
  RunFor(10.2f);
  EXPECT_FALSE(manager.rain->rainObj);
  EXPECT_FLOAT_EQ(sky.fogginess, 0);
  EXPECT_TRUE(manager.dayAndNight->nightObjects.at(0)->Active());
}

TEST_F(FreeroamTest, RoadLocksOpenByLevelAndTheThirdNeverHasABarrier) {
  StartDrive();
  RoadLocking& locking = Drive<RoadLocking>();
  for (const int level : {0, 2, 6}) {
    PrefManagerForStation::SetCareerLevel(level);
    locking.UnlockRoads();
    for (int lock = 0; lock < kRoadLockCount; ++lock) {
      EXPECT_GT(locking.RoadLocks[lock]->ChildCount(), 0);
      // At level 2 the barriers of locks 0 and 1 are gone. Lock 2 shows none at any level, yet its
      // navigation part still opens only above level 2.
      EXPECT_EQ(locking.RoadLocks[lock]->Active(), lock >= level && lock != 2);
      EXPECT_EQ(locking.RoadLocksForNavigationOpen[lock]->Active(), lock < level);
    }
  }
}

TEST_F(FreeroamTest, AnAreaThatAChallengeHidComesBackAsTheBusApproaches) {
  StartDrive();
  const GamePlayManager& manager = *GamePlayManager::Instance;
  MapAreas& areas = Drive<MapAreas>();
  const std::pair<int, const char*> regions[] = {
      {0, "City"}, {1, "Port"}, {2, "Airport"}, {3, "Offroad"}};
  for (const auto& [station, name] : regions)
    EXPECT_EQ(areas.AreaUnder(map.stations[station].stopZone.position), name);

  areas.CheckCurrentArea("Port");
  EXPECT_FALSE(manager.cityParent->Active() || manager.airportParent->Active() ||
               manager.offroadParent->Active());
  EXPECT_TRUE(manager.portParent->Active());
  // Of the four regions only the port is shown by now, so the airport has to come back because the
  // bus is near.
  PlaceBus(map.stations[2].freeStart);
  EXPECT_TRUE(RunUntil([&] { return manager.airportParent->Active(); }, 1));
}

TEST_F(FreeroamTest, ADiamondOnceTakenStaysGone) {
  keys::DiamondCollected("1").Set(1);
  const GameObject& set = Instantiate(Resources::RequireTemplate("DiamondParents/0"));
  game.Tick();
  std::string left;
  for (const Ref<DiamondProperties>& diamond : set.GetAllInChildren<DiamondProperties>())
    left += diamond->diamondID;
  // The ids are joined in order, so 1 is the one that is missing.
  EXPECT_EQ(left, "023");
}

}  // namespace
}  // namespace coachline
