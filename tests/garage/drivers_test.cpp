/*
 * Follows drivers from hiring through a trip and back, using saved keys, the manager's lists and
 * the cards on the panels as evidence. Two kinds of time are used: WallClock::Advance makes days
 * and trips pass, while RunFor plays frames for waits and moving panels. A trip needs a selected
 * station before SendToWork, and after the clock has moved CheckReturnDriver must be called for
 * the arrival to be noticed.
 */
#include "core/pref_manager_bus.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "garage/driver_panels.h"
#include "garage/fleet.h"
#include "garage_test.h"

namespace coachline {
namespace {

TEST_F(GarageTest, HiringNeedsTheWholeFeeAndDismissingTheLastDriverCountsNone) {
  DriversManager& drivers = Garage<DriversManager>();
  const Driver driver = drivers._drivers[0];
  // One short of the fee is refused; adding 1 gives exactly the fee, which is enough. The expense
  // is then booked as a negative amount.
  keys::Cash.Set(driver.commision - 1);
  EXPECT_FALSE(drivers.Hire(driver));
  keys::Cash.Add(1);
  EXPECT_TRUE(drivers.Hire(driver));
  EXPECT_EQ(keys::ExpenseMoney.Get(), -driver.commision);
  EXPECT_EQ(keys::DriverCount.Get(), 1);
  drivers.Dismiss(driver);
  EXPECT_EQ(keys::DriverCount.Get(), 0);
}

TEST_F(GarageTest, TheDailySalaryCheckWaitsThreeSecondsIntoAVisit) {
  // The clock moves before the new visit, so the garage opens on a later day with yesterday's
  // purchase still noted.
  WallClock::Advance(2 * 24 * 60 * 60);
  keys::DriversPurchase.Set(1);
  Revisit();
  RunFor(2.8f);
  EXPECT_EQ(keys::DriversPurchase.Get(), 1);
  // 2.8 and then 0.3 seconds make 3.1, so the two checks stand on either side of the third second.
  RunFor(0.3f);
  EXPECT_EQ(keys::DriversPurchase.Get(), 0) << "a new day was noted";
}

TEST_F(GarageTest, ACountdownThatIsNotPlayedWritesNothing) {
  DriversManager& drivers = Garage<DriversManager>();
  for (const bool played : {false, true}) {
    Label& label = GameObject::Create("countdown").Add<Label>();
    // The dash is a mark that a played countdown overwrites and an unplayed one must leave alone.
    label.text = "-";
    drivers.StartSequence(drivers.CheckOpened(&label, drivers._drivers[0].avatar, 1, played));
    RunFor(2);
    EXPECT_EQ(label.text == "-", !played) << played;
  }
}

TEST_F(GarageTest, EachReturningDriverFreesTheBusThatTheyTook) {
  DriversManager& drivers = Garage<DriversManager>();
  EXPECT_FALSE(drivers.SendToWork(drivers._drivers[0], "100")) << "no route is selected";
  PrefManagerForStation::SetSelectedStation({0, 0, 0});
  ASSERT_TRUE(drivers.SendToWork(drivers._drivers[0], "100"));
  WallClock::Advance(60);
  ASSERT_TRUE(drivers.SendToWork(drivers._drivers[1], "230"));
  // With a road time of R, the first driver has now been out for 60 + R - 59 = R + 1 seconds and
  // is back, while the second, sent 60 later, has been out for R - 59.
  WallClock::Advance(drivers.CheckRoadTime(0) - 59);
  drivers.CheckReturnDriver();
  EXPECT_FALSE(PrefManagerBus::GetWorkingBuses("100"));
  EXPECT_TRUE(PrefManagerBus::GetWorkingBuses("230"));

  WallClock::Advance(60);
  drivers.CheckReturnDriver();
  // The first driver's card is still there, as returned drivers stay listed until Collect.
  EXPECT_EQ(Garage<DriverPanels>().returned.parent->ChildCount(), 2);
  drivers.Collect();
  EXPECT_EQ(Garage<Fleet>().notWorkedCar.size(), 2u);
  EXPECT_EQ(keys::CareerPoint.Get(), 2);

  // Back on the road without a new departure, the trip is already over.
  drivers.ReturningToWork(drivers._drivers[0]);
  EXPECT_TRUE(PrefManagerBus::GetWorkingDrivers(drivers._drivers[0].avatar));
  EXPECT_EQ(drivers.CheckGetTime(drivers._drivers[0].avatar), 0);
  drivers.CheckReturnDriver();
  // Collect emptied the list, so the one entry can come only from this second trip.
  ASSERT_EQ(drivers.returned.size(), 1u);
  EXPECT_EQ(drivers.returned[0].driver.avatar, drivers._drivers[0].avatar);
}

// The cards of a trip name the bus that the player chose for it, out and back.
TEST_F(GarageTest, ATripsCardsNameTheBusThatWasSent) {
  DriversManager& drivers = Garage<DriversManager>();
  DriverPanels& panels = Garage<DriverPanels>();
  const Driver driver = drivers._drivers[0];
  keys::Cash.Set(driver.commision);
  ASSERT_TRUE(drivers.Hire(driver));
  PrefManagerForStation::SetSelectedStation({0, 0, 0});
  panels.ShowRoutePanel();
  // Children without driver properties are passed over. Throwing on an empty list ends the test
  // there, where a reference to nothing would have to be returned.
  const auto first = [](const DriverPanels::CardList& list) -> DriverProperties& {
    for (const auto& card : list.parent->Children()) {
      if (const Ref<DriverProperties> found = card->Get<DriverProperties>()) return *found;
    }
    throw std::runtime_error("no card");
  };
  DriverProperties& offer = first(panels.routeOffers);
  panels.SelectBus(offer, 1);
  // A copy of the text, so it still holds the chosen name once the cards change.
  const std::string chosen = offer.busNameLbl->text;
  ASSERT_NE(chosen, driver.busName) << "the roster's own name would hide the fault";
  panels.SendToWork(offer);
  EXPECT_EQ(first(panels.atWork).busNameLbl->text, chosen);

  WallClock::Advance(drivers.CheckRoadTime(driver.avatar) + 1);
  drivers.CheckReturnDriver();
  EXPECT_EQ(first(panels.returned).busNameLbl->text, chosen);
}

// The drivers' map opens on a driver who is out, wherever the chosen pin is.
TEST_F(GarageTest, TheDriversMapShowsADriverOnTheRoad) {
  DriversManager& drivers = Garage<DriversManager>();
  DriverPanels& panels = Garage<DriverPanels>();
  PrefManagerForStation::SetSelectedStation({5, 0, 1});
  ASSERT_TRUE(drivers.SendToWork(drivers._drivers[0], "100"));
  // Half the road time leaves the driver midway, not yet due back.
  WallClock::Advance(drivers.CheckRoadTime(drivers._drivers[0].avatar) / 2);
  for (const Vec2& pixels : {Vec2(960, 720), Vec2(1280, 720)}) {
    GetSystem<Input>().SetScreenSize(pixels);
    panels.ShowMapPanelDelay();
    RunFor(1.5f);
    const auto avatars = panels.onMap.parent->GetAllInChildren<DriverProperties>();
    ASSERT_EQ(avatars.size(), 1u);
    const Rect face = avatars.front()->avatarLbl->ScreenRect();
    const Rect screen = Rect::Around(Vec2(0), GetSystem<UiSystem>().ScreenSize());
    // Both rectangles are upright, so two opposite corners inside mean the whole face is inside.
    EXPECT_TRUE(screen.Contains(face.min) && screen.Contains(face.max)) << pixels.x;
    Back();
    RunFor(2);
  }
}

}  // namespace
}  // namespace coachline
