/*
 * Shows the pages for hiring drivers, sending them out, paying them and following them on the map.
 * The drivers, buses and pictures on the cards come from DriversManager, Fleet and Company, while
 * the save tells who is hired or away. A list is cleared and built anew from the roster, not
 * patched, so a change to the save shows only after a rebuild. The route pages replace one another
 * under a shared parent, and at most one is open. The driver details and the count for a bus share
 * one countdown handle; the cards on the map are moved by a repeating call.
 */
#include "garage/driver_panels.h"

#include "core/pref_manager_bus.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "garage/bus_lists.h"
#include "garage/company.h"
#include "garage/fleet.h"
#include "garage/garage_back.h"
#include "garage/garage_menus.h"
#include "garage/garage_rewards.h"
#include "garage/mission_list.h"
#include "garage/missions_map.h"
#include "garage/start_point_map.h"
#include "vehicle/stock_car_properties.h"
#include "world/bus_stations.h"

namespace coachline {
namespace {

using namespace PrefManagerBus;

constexpr int kBacksToHome = 3;

// Passes over a label that the card lacks, which lets Fill serve cards of different kinds.
void Write(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

// Removes cards only, so other children such as a notice in the same list survive. They go at once
// because CheckPrefabs counts the children right after refilling.
void DriverPanels::Clear(const CardList& list) {
  for (const auto& card : list.parent->Children()) {
    if (card->Get<DriverProperties>()) DestroyImmediate(card);
  }
}

// The countdown started here is not kept in CheckOpenedTmp: many cards count side by side, and
// each count ends by itself once its label is gone.
DriverProperties& DriverPanels::AddCard(const CardList& list, const Driver& driver) {
  DriverProperties& card = list.make(*list.parent);
  Fill(card, driver);
  if (card.returningTimeLbl)
    StartSequence(
        Topic<DriversManager>().CheckOpened(card.returningTimeLbl, driver.avatar, 1, true));
  return card;
}

// The picture is the one field written without a check, so each card needs that sprite, and the
// driver's avatar must be a valid index into the company's pictures. The copy kept in the card is
// what Hire reads later.
void DriverPanels::Fill(DriverProperties& card, const Driver& driver) {
  card.driver = driver;
  card.avatarLbl->texture = Topic<Company>().avatar.logos.at(driver.avatar);
  Write(card.nameLbl, driver.name);
  Write(card.ageLbl, driver.age);
  Write(card.speedLbl, std::to_string(driver.speed));
  Write(card.salaryLbl, std::to_string(driver.salary));
  // Divided as a double to keep the decimal: 2500 shows as "2.5K".
  Write(card.commisionLbl, FormatNumber(driver.commision / 1000.0, "0.0") + "K");
  Write(card.busNameLbl, driver.busName);
  Write(card.wheresGoLbl, Topic<DriversManager>().CheckWhere(driver.avatar));
}

// The details card is reused, so its label outlives a driver's count. Unless the old count is
// stopped, two of them would write different times into the same label.
void DriverPanels::CountDown(Label& label, int avatar) {
  CheckOpenedTmp.Stop();
  CheckOpenedTmp = StartSequence(Topic<DriversManager>().CheckOpened(label, avatar, 1, true));
}

// Times are saved by driver, not by bus, so the unit is first turned into its driver. This takes
// over the handle of the details card, and a count running there stops.
void DriverPanels::CountDownReturn(const std::string& unitId, Label& label) {
  CountDown(label, Topic<DriversManager>().DriverOf(unitId));
}

void DriverPanels::ShowDriverPanel() {
  Manager().currentMenu = Menu::Drivers;
  Manager().currentAltMenu = AltMenu::DriversAlt;
  CheckPrefabs();
  FadeIn(driverParent);
  Topic<GarageMenus>().ShowBackButton(true);
  Topic<GarageMenus>().ChangeTitle("DRIVERS");
}

void DriverPanels::CheckPrefabs() {
  Clear(hired);
  Clear(jobOffers);
  for (const Driver& driver : Topic<DriversManager>()._drivers)
    AddCard(GetMyDrivers(driver.avatar) ? hired : jobOffers, driver);
  noDriversNotice->SetActive(hired.parent->ChildCount() == 0);
}

// A driver on a trip gets a card of their own kind, the one whose returning time must exist, since
// it is used here without a check.
void DriverPanels::ShowDetailsDriver(const Driver& driver) {
  const bool away = GetWorkingDrivers(driver.avatar);
  DriverProperties& card = away ? *atWorkSelectedDriver : *showSelectedDriver;
  Fill(card, driver);
  if (away) CountDown(*card.returningTimeLbl, driver.avatar);
  Show(&card.Owner());
}

// Hiding does not destroy the label, so the count has to be stopped by hand. Both cards are hidden
// because it is not recorded which one was open.
void DriverPanels::HideDetailsDriver() {
  CheckOpenedTmp.Stop();
  Hide(&atWorkSelectedDriver->Owner(), &showSelectedDriver->Owner());
}

void DriverPanels::ShowHireDetailsDriver(const Driver& driver) {
  Fill(*hireSelectedDriver, driver);
  Show(&hireSelectedDriver->Owner());
}

// Acts on the driver that ShowHireDetailsDriver last put into the card, so that page has to come
// first. When the cash is short the card stays open and the lists are left alone.
void DriverPanels::Hire() {
  if (!Topic<DriversManager>().Hire(hireSelectedDriver->driver)) return Show(notHaveMoneyPanel);
  CheckPrefabs();
  HideHireDetailsDriver();
}

void DriverPanels::Dismiss(const DriverProperties& card) {
  Topic<DriversManager>().Dismiss(card.driver);
  CheckPrefabs();
  HideDetailsDriver();
}

// An empty reference matches none of the pages, so it closes all three along with their parent.
void DriverPanels::ShowRoutePage(const Ref<GameObject>& page) {
  for (const auto& each : {routeAltParent, routeSTParent, routeRTParent})
    each->SetActive(each == page);
  routeParent->SetActive(static_cast<bool>(page));
}

void DriverPanels::ShowRoutePanel() {
  Manager().currentAltMenu = AltMenu::Routes;
  Hide(driverParent);
  ShowRoutePage(routeAltParent);
  routeOwnerLogo->texture = Topic<Company>().avatar.logoMain->texture;
  routeOwnerLbl->text = DriverName();
  Clear(routeOffers);
  bool anyFree = false;
  for (const Driver& driver : Topic<DriversManager>()._drivers) {
    // Only drivers who are hired and not on a trip are offered.
    if (GetMyDrivers(driver.avatar) && !GetWorkingDrivers(driver.avatar)) {
      // Every offer starts on the first free bus, so several cards can name the same one. Choosing
      // reserves nothing; the bus is taken only by SendToWork.
      ChooseBus(AddCard(routeOffers, driver), 0);
      anyFree = true;
    }
  }
  if (noFreeDriverCard) noFreeDriverCard->SetActive(!anyFree);
  Topic<GarageMenus>().ChangeTitle("ROUTES");
}

void DriverPanels::HideRoutePanel() {
  const auto& map = Topic<MissionsMap>();
  Manager().currentAltMenu = AltMenu::Routes;
  ShowRoutePage({});
  Hide(map.missionMapParent, map.missionNavParent);
  Show(Topic<GarageMenus>().upBarParent, Topic<MissionList>().missionSelectionParent);
  for (int i = 0; i < kBacksToHome; ++i) Topic<GarageBack>().BackButton();
  // Leaving the route pages also pays out the listed returns, as this ends in Collect.
  HideReturnedDrivers();
  Topic<GarageMenus>().ChangeTitle("MODES");
}

// With no bus free the index is ignored and the card holds an empty unit, which SendToWork
// refuses. Otherwise the index must lie inside the free list.
void DriverPanels::ChooseBus(DriverProperties& card, int freeIndex) {
  const auto& free = Topic<Fleet>().notWorkedCar;
  card.selectedBus = free.empty() ? "" : free[freeIndex].tempCarID;
  card.busNameLbl->text = free.empty() ? "-" : free[freeIndex].record->carName;
}

// With free units A, B and C and the card on B, the cursor is set to 1 before the step, whatever
// another card left in it.
void DriverPanels::SelectBus(DriverProperties& card, int direction) {
  Fleet& fleet = Topic<Fleet>();
  // The cards share one cursor, which has to start from this card's own choice.
  fleet.valTemp = static_cast<int>(
      std::ranges::find(fleet.notWorkedCar, card.selectedBus, &FleetUnit::tempCarID) -
      fleet.notWorkedCar.begin());
  ChooseBus(card, direction > 0 ? fleet.RightSelectBus() : fleet.LeftSelectBus());
}

void DriverPanels::SendToWork(const DriverProperties& card) {
  auto& drivers = Topic<DriversManager>();
  if (card.selectedBus.empty() || !drivers.SendToWork(card.driver, card.selectedBus)) return;
  // The list is built anew from the save, so it holds the drivers sent earlier as well as this
  // one, each with the bus they took.
  Clear(atWork);
  for (const Driver& driver : drivers._drivers) {
    if (GetWorkingDrivers(driver.avatar)) AddCard(atWork, drivers.OnTrip(driver));
  }
  ShowRoutePage(routeSTParent);

  const auto& free = Topic<Fleet>().notWorkedCar;
  // If the current bus is out and another is free, the first free one becomes current. With none
  // free, the current id is simply written again.
  const bool standBusLeft = GetWorkingBuses(Manager().currentCarID) && !free.empty();
  keys::CurrentCarID.Set(standBusLeft ? free.front().record->carID : Manager().currentCarID);
  Topic<BusLists>().UpdateShowingCar(Topic<BusLists>().IndexOfCurrentBus());
  // The key is set on the first trip, so this reminder opens once for a save.
  if (keys::CheckYourDriver.Get() == 0) Show(checkYourDriversPanel);
  keys::CheckYourDriver.Set(1);
}

void DriverPanels::ReturnedDrivers() {
  if (Topic<GarageRewards>().DailyRewardsShowing() || TheManager::marketParent) return;
  Clear(returned);
  for (const auto& trip : Topic<DriversManager>().returned) {
    const DriverProperties& card = AddCard(returned, trip.driver);
    // This kind of card shows the trip's price in the salary label, so it must be written after
    // AddCard, which fills in the salary.
    card.salaryLbl->text = std::to_string(trip.price);
    card.lossMoneyLbl->text = std::to_string(trip.loss);
  }
  ShowRoutePage(routeRTParent);
}

void DriverPanels::HideReturnedDrivers() {
  Topic<GarageMenus>().TranslateDelay([this] { HideReturnedDriversDelay(); });
}

// Collect has to empty the list of returns, or the next poll would open this page again.
void DriverPanels::HideReturnedDriversDelay() {
  Topic<DriversManager>().Collect();
  Clear(returned);
  ShowRoutePage({});
}

void DriverPanels::ShowMapPanel() {
  Topic<GarageMenus>().TranslateDelay([this] { ShowMapPanelDelay(); });
}

// HideRoutePanel sets the menu and the title for the modes page, so it has to run before the map
// sets its own.
void DriverPanels::CheckOnMap() {
  HideRoutePanel();
  ShowMapPanel();
}

void DriverPanels::ShowMapPanelDelay() {
  auto& menus = Topic<GarageMenus>();
  auto& map = Topic<StartPointMap>();
  Manager().currentMenu = Menu::Maps;
  Manager().currentAltMenu = AltMenu::MapsAlt;
  Hide(map.mapLeftUpPanel, menus.homeScreenParent, map.mapInfoDrive, checkYourDriversPanel);
  Show(menus.modesScreenParent, map.modesMapParent);
  map.MapCheckMarkers();
  menus.ShowBackButton(true);
  menus.ChangeTitle("MAP");
  Topic<Fleet>().CheckMyBusCount();

  DestroyDriversAvatar();
  for (const Driver& driver : Topic<DriversManager>()._drivers) {
    const StationDetail* route = Topic<DriversManager>().RouteOf(driver.avatar);
    // ReheckMap follows the route and indexes its points without a check, so a driver gets a card
    // here only with a known route of at least one point.
    if (GetWorkingDrivers(driver.avatar) && route && !route->_MapPoints.empty())
      AddCard(onMap, driver);
  }
  ReheckMap();
  // The call is started once and kept, so opening the map again does not stack a second one. The
  // direct call before it places the cards without waiting a second.
  if (!mapRefresh.Pending()) mapRefresh = InvokeRepeating(1, 1, &DriverPanels::ReheckMap);
  // The player came to see their drivers, who may be far from the chosen pin.
  const auto avatars = onMap.parent->GetAllInChildren<DriverProperties>();
  if (!avatars.empty()) map.PanTo(&avatars.front()->Owner());
}

void DriverPanels::ReheckMap() {
  const auto& drivers = Topic<DriversManager>();
  for (const auto& card : onMap.parent->GetAllInChildren<DriverProperties>()) {
    const StationDetail& route = *drivers.RouteOf(card->driver.avatar);
    const float left = static_cast<float>(drivers.CheckGetTime(card->driver.avatar)) /
                       static_cast<float>(route.time);
    // For a route of 200 seconds and 11 points with 50 seconds left, `left` is 0.25 and 10 * 0.75
    // = 7.5 gives point 7. The clamp keeps the index in range when the clock was set back and more
    // than the whole time seems left.
    const auto point =
        static_cast<size_t>(static_cast<float>(route._MapPoints.size() - 1) * Clamp01(1 - left));
    card->Owner().SetLocalPosition(Vec3(route._MapPoints[point] * mapZoom, 0));
  }
}

}  // namespace coachline
