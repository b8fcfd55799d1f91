/*
 * Rides the station routes and checks fares, tolls, guidance, pedestrians and the career. Tests of
 * a whole ride start a route, stage what happens on the way and finish or cancel it; tests of the
 * rules skip the ride, hang a bare EventProperties on the menu and call SaveEvent or
 * EndFuelGuidance themselves. Cash, diamonds, career points and levels are stored keys that carry
 * over from case to case, so the table tests set them first or compare against a value read
 * before.
 */
#include "content/map/routes.h"
#include "core/pref_manager_for_station.h"
#include "drive/challenge_setup.h"
#include "drive/event_exits.h"
#include "drive/event_finish.h"
#include "drive/event_start.h"
#include "drive/passenger_comfort.h"
#include "drive/road_services.h"
#include "drive/route_mission.h"
#include "engine/physics/collider.h"
#include "engine/render/text_3d.h"
#include "engine/ui/label.h"
#include "support/freeroam_test.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/path_finder.h"
#include "world/bus_stations.h"
#include "world/bus_text_anim.h"
#include "world/event_properties.h"
#include "world/figure.h"
#include "world/game_play_manager.h"
#include "world/passenger_controller.h"
#include "world/toll_pass.h"

namespace coachline {
namespace {

// Serves both as a place in map.stations and as a StationID.
constexpr int kCoralSands = 5;

using Riding = FreeroamTest;

// The penalty is a fifth of the fare times the comfort lost, rounded down to hundreds. For 12345
// at comfort 10 that is 2469 x 0.9 = 2222, so 2200; for 1000 at 62.5 it is 75, so nothing. Comfort
// above 100 earns no bonus.
TEST(Fares, ThePenaltyIsAFifthAtMostInWholeHundreds) {
  EXPECT_EQ(FarePenalty(5000, 125), 0);
  EXPECT_EQ(FarePenalty(5000, 40), 600);
  EXPECT_EQ(FarePenalty(1000, 62.5f), 0);
  EXPECT_EQ(FarePenalty(450, 0), 0);
  EXPECT_EQ(FarePenalty(12345, 10), 2200);
}

TEST(EventClock, HundredthsRoundButNeverReachAHundred) {
  EXPECT_EQ(ClockText(95.5f), "01:35:50");
  // 99.8 hundredths would round to 100, which has no place in two digits, so it stays at 99.
  EXPECT_EQ(ClockText(5.998f), "00:05:99");
}

TEST_F(Riding, CrashesCostComfortAndFareAndALongTripCountsAllItsMinutes) {
  StartChosenRoute(kCoralSands, 0);
  ASSERT_TRUE(Drive<EventStart>().IsStarted()) << "a route from the garage starts by itself";
  passengerController::HoldBus(false);
  // Stops the event's own sequence so that it does not act while the crashes are staged.
  Drive<EventStart>().eventCo.Stop();

  const MapPose here = map.stations[kCoralSands].stopZone;
  GameObject& wall = GameObject::Create("wall");
  wall.SetPose(here.At(0, 8, 2), here.Rotation());
  wall.Add<BoxCollider>(Vec3(6, 3, 1));
  for (int crash = 0; crash < 20; ++crash) {
    // Each crash starts from the same place. The bus gets 0.3 seconds to settle and is then sent
    // at the wall at 8 m/s.
    PlaceBus(here);
    RunFor(0.3f);
    Bus().Get<RigidBody>()->SetVelocity(here.Forward() * 8.f);
    RunFor(0.7f);
  }
  const float comfort = Drive<PassengerComfort>().passengerStatusValue;
  // Below 60 the penalty on 3000 is at least 200. Above about 83 it would round down to nothing,
  // and the check that the fare suffers could not hold.
  ASSERT_LT(comfort, 60);
  // 75 minutes must come out as 1 hour and 15 minutes, with the hour taken out of the minutes.
  WallClock::Advance(75 * 60);
  Drive<EventFinish>().FinishedEvent();
  EXPECT_EQ(keys::Cash.Get(), 3000 - FarePenalty(3000, comfort));
  EXPECT_LT(keys::Cash.Get(), 3000);
  EXPECT_EQ(Drive<EventFinish>()._totalEventTime, 15);
  EXPECT_EQ(Drive<EventFinish>()._totalEventHours, 1);
  EXPECT_EQ(Drive<RouteMission>().busStation->StationID, kCoralSands);
}

TEST_F(Riding, ACancelledRouteTakesItsDestinationOffTheSign) {
  StartChosenRoute(kCoralSands, 0);
  ASSERT_TRUE(Drive<EventStart>().IsStarted());
  const Text3D& sign = *Bus().GetInChildren<BusTextAnim>()->Owner().Get<Text3D>();
  const std::string idle = "COACHLINE - WELCOME";
  // The sign has to show something else first, or the check after the cancel would pass without
  // any change.
  EXPECT_NE(sign.text, idle);
  Drive<EventExits>().CancelEvent();
  EXPECT_EQ(sign.text, idle);
}

TEST_F(Riding, AStationWithNothingToOfferLeavesNoPanelOpen) {
  // The last level has no further route to offer, and a stored level three beyond it must not read
  // past the end of the list.
  const int top = static_cast<int>(GetRoutes().levels.size()) - 1;
  for (const int level : {top, top + 3}) {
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
  // Raised for a car first, so the payment that follows meets an open barrier and must not bring
  // it down.
  gate.toll(true, false, true);
  gate.OpenToll(true, false, false);
  RunFor(2);
  // A raised barrier's box is a trigger, which lets the bus through; a lowered one is solid.
  EXPECT_TRUE(gate.TargetBarrier->Get<BoxCollider>()->IsTrigger());
}

TEST_F(Riding, APaidBarrierStaysUpUntilTheBusIsThrough) {
  StartDrive();
  TollPass& gate = *FindObject(map.tolls[0].name)->Get<TollPass>();
  const Pose approach = gate.Owner().GetInChildren<TollPassTrigger>()->Owner().WorldPose();
  const Pose away = Bus().WorldPose();
  const auto goTo = [this](Pose pose) {
    // Set down slightly above the road, so that the bus does not start inside it.
    TeleportBus({pose.position + kUp * 0.4f, pose.rotation});
    RunFor(0.5f);
  };
  goTo(approach);
  gate.OpenToll(true, false, false);
  gate.toll(true, false, true);  // a car comes up behind
  EXPECT_EQ(gate._TollState, TollPass::TollState::open);
  goTo(away);
  // The same call that left the barrier up while the bus stood there now lowers it, as the bus has
  // gone.
  gate.toll(true, false, true);
  EXPECT_EQ(gate._TollState, TollPass::TollState::close);
}

TEST_F(Riding, AStationsOwnGateLetsBusesInAndSendsAnEmptyMissionBusBack) {
  // A toll with a station number of 0 or more belongs to that station; the others stand on the
  // open road.
  const auto toll = std::ranges::find_if(map.tolls, [](const Toll& t) { return t.station >= 0; });
  ASSERT_NE(toll, map.tolls.end());
  struct Case {
    int startWithMission;
    bool inbound, carFirst, opens, hint;
  };
  // Without a mission the way out opens. With one, an empty bus is held at the way out and shown
  // the hint, but may always come in, even when a car has already raised the barrier and a second
  // call could have lowered it.
  for (const Case& c : {Case{0, false, false, true, false}, Case{1, false, false, false, true},
                        Case{1, true, false, true, false}, Case{1, true, true, true, false}}) {
    StartDrive();
    keys::StartWithMission.Set(c.startWithMission);
    TollPassTrigger* approach = nullptr;
    // The gates for the two directions share one name under the same parent, so only TriggerToOpen
    // tells the way in from the way out.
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
    // A station's own gate never asks for money.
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
  // Inside the yard the finder is forced to its target; the next step checks that this ends once
  // the bus is out on the road.
  ASSERT_TRUE(finder.ForceToTarget);
  // Puts the bus 30 beyond the yard's gate, as if it had just driven out.
  PlaceBus(map.yards[map.stations[0].yard].gate.Moved(0, -30));
  EXPECT_TRUE(RunUntil([&] { return !finder.ForceToTarget && finder.IsNavigationRendered(); }));
  EXPECT_LT(Distance(finder.Target().Position(), nav.targetCityEnterPoint->Position()), 10);

  MenuController& menu = *MenuController::Instance;
  menu.eventProperties = GameObject::Create("route").Add<EventProperties>();
  // Gives the menu a route with a goal 1000 ahead, so the end of the fuel guidance has a route to
  // give way to.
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
  // Waits for the full crowd, so that a return to this number later means that someone was
  // replaced.
  ASSERT_TRUE(RunUntil([&] { return street.ChildCount() == crowd; }));
  const Ref<Figure> victim = street.Child(0).Get<Figure>();
  victim->Owner().SetPosition(Bus().TransformPoint({1.4f, 0, 0}));
  ASSERT_TRUE(RunUntil([&] { return victim->die; }, 1));
  // The number alone would not do, as the victim still counts while lying there. The reference
  // turns null once the figure is destroyed.
  EXPECT_TRUE(RunUntil([&] { return !victim && street.ChildCount() == crowd; }));
}

TEST_F(Riding, NewRoutesRaiseTheLevelEveryNineAndTheCareerStartsOverAfterFiftyFour) {
  using namespace PrefManagerForStation;
  StartDrive();
  MenuController& menu = *MenuController::Instance;
  menu.eventProperties = GameObject::Create("route").Add<EventProperties>();
  menu.eventProperties->eventType = "Cargo";
  const GameObject& notice = *Drive<RoadServices>().LevelUnlockUi;
  struct Route {
    int point, level;
    bool driven;
    int pointAfter, levelAfter;
    std::string notice;  // empty for none
  };
  // The career's last new route starts it again, at level 0 on the next.
  const int last = CareerRoutes() - 1, top = CareerRoutes() / kPointsPerLevel;
  const bool topIsNew = last / kPointsPerLevel != top;
  // In turn: an ordinary new route, one that completes a level, one already driven that earns no
  // point, the career's last, and the first of the new round, which takes the level back to 0.
  for (const auto& route : {Route{0, 0, false, 1, 0, ""}, Route{8, 0, false, 9, 1, "LEVEL 2"},
                            Route{5, 0, true, 5, 0, ""},
                            Route{last, last / kPointsPerLevel, false, 0, top,
                                  topIsNew ? "LEVEL " + std::to_string(top + 1) : ""},
                            Route{0, top, false, 1, 0, "LEVEL 1"}}) {
    SetCareerPoint(route.point);
    SetCareerLevel(route.level);
    keys::SelectedStation.Set("5,0,0");
    SetStationCompleteList("5,0,0", route.driven ? 1 : 0);
    // A notice left open by the case before would look like a new one.
    Drive<RoadServices>().LevelUnlockUi->SetActive(false);
    const int diamonds = keys::Diamond.Get();
    Drive<EventFinish>().SaveEvent();
    EXPECT_EQ(GetCareerPoint(), route.pointAfter) << route.point;
    EXPECT_EQ(GetCareerLevel(), route.levelAfter) << route.point;
    EXPECT_TRUE(GetStationCompleteList("5,0,0"));
    EXPECT_EQ(notice.ActiveSelf(), !route.notice.empty()) << route.point;
    if (notice.ActiveSelf()) {
      EXPECT_EQ(Drive<EventFinish>().LevelUnlockUiLvl->text, route.notice);
    }
    // Each change of level that is announced brings 10 diamonds, the return to level 1 included.
    EXPECT_EQ(keys::Diamond.Get() - diamonds, route.notice.empty() ? 0 : 10) << route.point;
  }
}

TEST_F(Riding, AnOnlinePrizeIsSharedByPlaceAndEveryTenthPodiumRaisesTheLevelUpToTwo) {
  StartDrive();
  MenuController& menu = *MenuController::Instance;
  menu.eventPropertiesOnline = GameObject::Create("race").Add<EventProperties>();
  menu.eventPropertiesOnline->eventType = "TimeTrial";
  menu.eventPropertiesOnline->cashReward = 1000;
  TheManager::onlineMode = true;
  TheManager::eventTypeOnline = EventTypeOnline::Race;
  struct Finish {
    int ahead, wins, level;
    int prize, winsAfter, levelAfter;
  };
  // The prize is divided by the place: 1000 / 3 = 333 for third, 500 for second. Second place
  // counts as a win and third does not. The tenth win lifts level 1 to 2, and the twentieth leaves
  // it there.
  for (const auto& finish : {Finish{2, 0, 0, 333, 0, 0}, Finish{1, 0, 0, 500, 1, 0},
                             Finish{0, 9, 1, 1000, 10, 2}, Finish{0, 19, 2, 1000, 20, 2}}) {
    // The place follows from how many names are already on the list: two rivals ahead make the
    // player third.
    menu.gpm->CompleteList.assign(finish.ahead, "rival");
    keys::OnlineWinner("Race").Set(finish.wins);
    keys::OnlineLevel("Race").Set(finish.level);
    const int cash = keys::Cash.Get();
    const int incoming = keys::IncomingMoney.Get();
    Drive<EventFinish>().SaveEvent();
    EXPECT_EQ(keys::Cash.Get() - cash, finish.prize) << finish.ahead;
    EXPECT_EQ(keys::IncomingMoney.Get() - incoming, finish.prize) << finish.ahead;
    EXPECT_EQ(keys::OnlineWinner("Race").Get(), finish.winsAfter) << finish.wins;
    EXPECT_EQ(keys::OnlineLevel("Race").Get(), finish.levelAfter) << finish.wins;
  }
  // The flag is static and would otherwise put the tests that run afterwards into online mode.
  TheManager::onlineMode = false;
}

}  // namespace
}  // namespace coachline
