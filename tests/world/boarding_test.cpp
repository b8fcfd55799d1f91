/*
 * Plays the boarding of a route and the stop at a station in the free-roam scene. The first test
 * follows one group from the street to their seats and back: both doors open, the assistant comes
 * and goes, suitcases reach the hold, and finishing the event lets the passengers off. Its phases
 * build on each other, and the waits between them have time limits. The second test stops at a
 * station, leaves the zone and returns.
 */
#include "drive/cabin_controls.h"
#include "drive/event_exits.h"
#include "drive/event_finish.h"
#include "drive/event_offer.h"
#include "drive/event_start.h"
#include "drive/route_mission.h"
#include "engine/scene/game_object.h"
#include "support/freeroam_test.h"
#include "vehicle/bus_door_system.h"
#include "world/bus_inside_points.h"
#include "world/bus_station_system.h"
#include "world/bus_stations.h"
#include "world/event_properties.h"
#include "world/passenger.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {

constexpr int kCoralSands = 5;

class Boarding : public FreeroamTest {
 protected:
  static passengerController& People() { return *passengerController::Instance; }
  static Stage StageOf(const Ref<GameObject>& person) { return person->Get<Passenger>()->_Stage; }
};

TEST_F(Boarding, PassengersStowTheirLuggageSitInSeatOrderAndGetOffOneByOne) {
  StartChosenRoute(kCoralSands, 0);
  ASSERT_TRUE(Drive<EventStart>().IsStarted());

  const BusInsidePoints& points = *Bus().Get<BusInsidePoints>();
  const RefList<GameObject> waiting = People().passengers;
  ASSERT_EQ(std::ssize(waiting), std::ssize(points.seatPoints) / 3);
  const int holdPlaces = static_cast<int>(points.LuggageAreas.size());
  int suitcases = 0;
  for (int j = 0; j < std::ssize(waiting); ++j) {
    // Every third passenger carries a suitcase until the hold is full: with 3 places that is 0, 3
    // and 6, while 9 gives 9 / 3 = 3 and goes without.
    const bool carries = j % 3 == 0 && j / 3 < holdPlaces;
    suitcases += carries;
    EXPECT_EQ(StageOf(waiting[j]), carries ? Stage::bagagePos : Stage::goToBus) << j;
  }
  GameObject& hold = *points.LuggageAreas.at(0)->Parent();
  // Counted before boarding, so that later checks look at the difference and not at whatever else
  // the hold contains.
  const int holdChildren = hold.ChildCount();

  // Nobody moves until both door groups are open.
  RunFor(3);
  EXPECT_FALSE(People().GetAssistant());
  Drive<CabinControls>().DoorButton();
  Drive<CabinControls>().DoorLuggageButton();
  ASSERT_TRUE(RunUntil([] { return !!People().GetAssistant(); }, 2));
  // The assistant must have appeared first, or this wait would end at once, before anyone had
  // boarded.
  ASSERT_TRUE(RunUntil([] { return !People().GetAssistant(); }, 120)) << "the conductor got in";

  const BusDoorSystem& doors = *Bus().Get<BusDoorSystem>();
  EXPECT_FALSE(doors.isLuggageDoorOpen);
  EXPECT_FALSE(doors.isDoorOpen);
  EXPECT_EQ(hold.ChildCount() - holdChildren, suitcases) << "each suitcase in the hold";
  for (const auto& person : waiting) {
    ASSERT_TRUE(person);
    EXPECT_EQ(StageOf(person), Stage::wait);
    EXPECT_EQ(person->Parent().Get(), &People().getSitPosition(*person));
  }
  std::vector<const GameObject*> seats;
  for (const auto& person : waiting) seats.push_back(person->Parent().Get());
  // Equal addresses have to be neighbours for unique to find them, hence the sort.
  std::ranges::sort(seats);
  EXPECT_EQ(std::ranges::unique(seats).begin(), seats.end()) << "one passenger a seat";

  ASSERT_TRUE(RunUntil([] { return Drive<EventStart>().IsStarted() && Time::Scale() == 1; }, 5));
  RunFor(2);
  Drive<EventFinish>().FinishedEvent();
  // They set off at even intervals, in the order they were placed.
  std::vector<double> setOff(waiting.size(), -1);
  ASSERT_TRUE(RunUntil(
      [&] {
        for (std::size_t i = 0; i < waiting.size(); ++i) {
          // A negative time marks someone still seated, so each passenger is stamped once, at the
          // first look after leaving the wait stage.
          if (setOff[i] < 0 && StageOf(waiting[i]) != Stage::wait) setOff[i] = Time::Now();
        }
        return std::ranges::none_of(setOff, [](double at) { return at < 0; });
      },
      30));
  // The delay is divided by the animation speed, so a speed of 2 halves the gap.
  const double gap = People().callPassengrDelayTime / People().passengersAnimSpeed;
  for (std::size_t i = 1; i < setOff.size(); ++i) {
    EXPECT_NEAR(setOff[i] - setOff[i - 1], gap, 0.05) << i;
  }
  ASSERT_TRUE(RunUntil([&] {
    return std::ranges::all_of(
        waiting, [](const auto& p) { return StageOf(p) == Stage::streetWalk && !p->Parent(); });
  }));
  EXPECT_TRUE(RunUntil([] { return !Bus().Get<RigidBody>()->IsKinematic(); }, 3));
  EXPECT_EQ(hold.ChildCount(), holdChildren) << "the hold is empty";

  Drive<EventExits>().FinishedContinue();
  RunFor(1);
  EXPECT_TRUE(std::ranges::none_of(waiting, [](const Ref<GameObject>& p) { return !!p; }));
}

TEST_F(Boarding, TheFourthStopBoxOpensTheOfferAndLeavingTheZoneWithdrawsIt) {
  StartDrive();
  StopAt(kCoralSands);
  const EventProperties& station =
      *Drive<RouteMission>().busStation->Owner().Get<EventProperties>();
  EXPECT_EQ(Bus().Get<BusStationSystem>()->stoppedCount, BusStationSystem::kStopBoxes);
  EXPECT_TRUE(station.once);
  EXPECT_TRUE(Drive<RouteMission>().eventTriggerParentCargo->Active());
  EXPECT_EQ(std::ssize(People().passengers), Bus().Get<BusStationSystem>()->passengerSpawnCount);

  // Leaving has to undo what the stop set up, so that the second StopAt can open the offer again.
  PlaceBus(map.stations[kCoralSands].stopZone.Moved(0, 60));
  RunFor(1);
  EXPECT_EQ(Bus().Get<BusStationSystem>()->stoppedCount, 0);
  EXPECT_FALSE(station.once);
  EXPECT_FALSE(Drive<RouteMission>().eventTriggerParentCargo->Active());
  EXPECT_TRUE(People().passengers.empty()) << "the waiting passengers go with the bus";

  StopAt(kCoralSands);
  EXPECT_TRUE(Drive<RouteMission>().eventTriggerParentCargo->Active()) << "and it fires again";
}

}  // namespace
}  // namespace coachline
