#include "drive/challenge_setup.h"
#include "drive/event_finish.h"
#include "drive/event_start.h"
#include "drive/passenger_comfort.h"
#include "drive/road_services.h"
#include "drive/route_mission.h"
#include "engine/physics/collider.h"
#include "support/freeroam_test.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/path_finder.h"
#include "world/bus_stations.h"
#include "world/event_properties.h"
#include "world/figure.h"
#include "world/passenger_controller.h"
#include "world/toll_pass.h"

namespace coachline {
namespace {

constexpr int kCoralSands = 5;

class Riding : public FreeroamTest {
 protected:
  void StopAt(int station) {
    PlaceBus(map.stations[station].stopZone);
    RunFor(1);
  }
};

TEST(Fares, ThePenaltyIsAFifthAtMostInWholeHundreds) {
  EXPECT_EQ(FarePenalty(5000, 125), 0);
  EXPECT_EQ(FarePenalty(5000, 40), 600);
  EXPECT_EQ(FarePenalty(1000, 62.5f), 0);
  EXPECT_EQ(FarePenalty(450, 0), 0);
  EXPECT_EQ(FarePenalty(12345, 10), 2200);
}

TEST(EventClock, HundredthsRoundButNeverReachAHundred) {
  EXPECT_EQ(ClockText(95.5f), "01:35:50");
  EXPECT_EQ(ClockText(5.998f), "00:05:99");
}

TEST_F(Riding, CrashesCostComfortAndFareAndALongTripCountsAllItsMinutes) {
  keys::SelectedStation.Set("5,0,0");
  keys::StartedMissions.Set(1);
  StartDrive();
  StopAt(kCoralSands);
  ASSERT_TRUE(Drive<EventStart>().IsStarted()) << "a route from the garage starts by itself";
  passengerController::HoldBus(false);
  Drive<EventStart>().eventCo.Stop();

  const MapPose here = map.stations[kCoralSands].stopZone;
  GameObject& wall = GameObject::Create("wall");
  wall.SetPose(here.At(0, 8, 2), here.Rotation());
  wall.Add<BoxCollider>(Vec3(6, 3, 1));
  for (int crash = 0; crash < 20; ++crash) {
    PlaceBus(here);
    RunFor(0.3f);
    Bus().Get<RigidBody>()->SetVelocity(here.Forward() * 8.f);
    RunFor(0.7f);
  }
  const float comfort = Drive<PassengerComfort>().passengerStatusValue;
  ASSERT_LT(comfort, 60);
  WallClock::Advance(75 * 60);
  Drive<EventFinish>().FinishedEvent();
  EXPECT_EQ(keys::Cash.Get(), 3000 - FarePenalty(3000, comfort));
  EXPECT_LT(keys::Cash.Get(), 3000);
  EXPECT_EQ(Drive<EventFinish>()._totalEventTime, 75);
  EXPECT_EQ(Drive<RouteMission>().busStation->StationID, kCoralSands);
}

TEST_F(Riding, AStationWithNothingToOfferLeavesNoPanelOpen) {
  for (const int level : {6, 9}) {
    keys::CareerLevel.Set(level);
    StartDrive();
    StopAt(kCoralSands);
    EXPECT_FALSE(Drive<RouteMission>().eventTriggerParentCargo->Active());
    EXPECT_FALSE(MenuController::Instance->eventProperties);
  }
}

TEST_F(Riding, PayingAtARaisedBarrierLeavesItUp) {
  StartDrive();
  TollPass& gate = *FindObject(map.tolls[0].name)->Get<TollPass>();
  gate.toll(true, false, true);
  gate.OpenToll(true, false, false);
  RunFor(2);
  EXPECT_TRUE(gate.TargetBarrier->Get<BoxCollider>()->IsTrigger());
}

TEST_F(Riding, APaidBarrierStaysUpUntilTheBusIsThrough) {
  StartDrive();
  TollPass& gate = *FindObject(map.tolls[0].name)->Get<TollPass>();
  const Pose approach = gate.Owner().GetInChildren<TollPassTrigger>()->Owner().WorldPose();
  const Pose away = Bus().WorldPose();
  const auto goTo = [this](Pose pose) {
    TeleportBus({pose.position + kUp * 0.4f, pose.rotation});
    RunFor(0.5f);
  };
  goTo(approach);
  gate.OpenToll(true, false, false);
  gate.toll(true, false, true);  // a car comes up behind
  EXPECT_EQ(gate._TollState, TollPass::TollState::open);
  goTo(away);
  gate.toll(true, false, true);
  EXPECT_EQ(gate._TollState, TollPass::TollState::close);
}

TEST_F(Riding, AStationsOwnGateLetsBusesInAndSendsAnEmptyMissionBusBack) {
  const auto toll = std::ranges::find_if(map.tolls, [](const Toll& t) { return t.station >= 0; });
  ASSERT_NE(toll, map.tolls.end());
  struct Case {
    int startWithMission;
    bool inbound, carFirst, opens, hint;
  };
  for (const Case& c : {Case{0, false, false, true, false}, Case{1, false, false, false, true},
                        Case{1, true, false, true, false}, Case{1, true, true, true, false}}) {
    StartDrive();
    keys::StartWithMission.Set(c.startWithMission);
    TollPassTrigger* approach = nullptr;
    for (const Ref<GameObject>& gate : FindObject(toll->name)->Parent()->Children()) {
      if (gate->name != toll->name) continue;
      TollPassTrigger& trigger = *gate->GetInChildren<TollPassTrigger>();
      EXPECT_TRUE(trigger.isStationToll);
      if (trigger.TriggerToOpen == c.inbound) approach = &trigger;
    }
    ASSERT_TRUE(approach);
    if (c.carFirst) approach->ParentPass->toll(true, false, true);
    const Pose at = approach->Owner().WorldPose();
    TeleportBus({at.position + kUp * 0.4f, at.rotation});
    RunFor(0.5f);
    const bool open = approach->ParentPass->_TollState == TollPass::TollState::open;
    EXPECT_EQ(open, c.opens) << c.startWithMission << c.inbound << c.carFirst;
    EXPECT_EQ(Drive<RoadServices>().PickupPassengerUi->Active(), c.hint) << c.startWithMission;
    EXPECT_FALSE(Drive<RoadServices>().TrollPassPanel->Active());
  }
}

TEST_F(Riding, TheWayToFuelOutlastsTheYardAndGivesWayToTheRoute) {
  StartDrive();
  NavController& nav = *NavController::Instance;
  PathFinder& finder = *PathFinder::Instance;
  auto& services = Drive<RoadServices>();
  RunFor(1.5f);
  PlaceBus(map.stations[0].stopZone);
  nav.setTargetToOilStation();
  RunFor(1);
  ASSERT_TRUE(finder.ForceToTarget);
  PlaceBus(map.yards[map.stations[0].yard].gate.Moved(0, -30));
  EXPECT_TRUE(RunUntil([&] { return !finder.ForceToTarget && finder.IsNavigationRendered(); }));
  EXPECT_LT(Distance(finder.Target().Position(), nav.targetCityEnterPoint->Position()), 10);

  MenuController& menu = *MenuController::Instance;
  menu.eventProperties = GameObject::Create("route").Add<EventProperties>();
  menu.eventCargaParkOBJ = GameObject::Create("goal");
  menu.eventCargaParkOBJ->SetPosition(Bus().Position() + kForward * 1000.f);
  services.EndFuelGuidance();
  EXPECT_FALSE(nav.ActiveNav) << "no line leads back to the yard";
  EXPECT_TRUE(services.navigateToOilStationButton->ActiveSelf());
}

TEST_F(Riding, APedestrianWhoIsHitFallsAndIsReplaced) {
  StartDrive();
  const GameObject& street = *passengerController::Instance->PedestrianParent;
  const int crowd = passengerController::Instance->sawpnPedestrianCount;
  ASSERT_TRUE(RunUntil([&] { return street.ChildCount() == crowd; }));
  const Ref<Figure> victim = street.Child(0).Get<Figure>();
  victim->Owner().SetPosition(Bus().TransformPoint({1.4f, 0, 0}));
  ASSERT_TRUE(RunUntil([&] { return victim->die; }, 1));
  EXPECT_TRUE(RunUntil([&] { return !victim && street.ChildCount() == crowd; }));
}

}  // namespace
}  // namespace coachline
