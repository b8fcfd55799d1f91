/*
 * Runs the drivers' trips by the wall clock on top of the save, so they go on while the game is
 * closed. SendToWork stores the departure, the route and the bus, and the time left is worked out
 * from these whenever it is asked for. CheckReturnDriver, polled from Start, moves a finished trip
 * to `returned` and frees its bus; Collect then pays for it and marks the driver as back.
 * `returned` is held in memory only, but the driver counts as working until Collect, so after a
 * restart the polls find an uncollected trip again.
 */
#include "garage/drivers_manager.h"

#include <set>

#include "core/pref_manager_bus.h"
#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "garage/driver_panels.h"
#include "garage/fleet.h"
#include "garage/garage_menus.h"
#include "services/notifications.h"
#include "vehicle/stock_car_properties.h"
#include "world/bus_stations.h"

namespace coachline {
namespace {

using namespace PrefManagerBus;
using namespace PrefManagerForStation;

constexpr float kFirstPollSeconds = 5, kPollSeconds = 10;
constexpr float kSalaryCheckSeconds = 3;
constexpr int kLeastLoss = 200, kLossLimit = 400;
constexpr double kDaySeconds = 24 * 60 * 60;

/// By avatar: the fleet unit that the driver took, until the trip is collected.
constexpr keys::KeyFamily<TextKey> kUnitOfDriver{"WorkingDriversBus", ""};

}  // namespace

std::vector<Driver> ReadDrivers() {
  std::vector<Driver> roster;
  std::set<int> avatars;
  for (const JsonNode& entry : JsonNode::LoadAsset("drivers.json")["drivers"].Items()) {
    roster.push_back({entry["name"].Text(), entry["avatar"].Int(),
                      std::to_string(entry["age"].Int()), entry["speed"].Int(),
                      entry["salary"].Int(), entry["commision"].Int(), entry["busName"].Text()});
    // Hiring and trips are saved by avatar, so two drivers with the same one would share their
    // state.
    if (!avatars.insert(roster.back().avatar).second)
      entry["avatar"].Fail("another driver has this picture");
  }
  return roster;
}

void DriversManager::Start() {
  CountHired();
  InvokeRepeating(kFirstPollSeconds, kPollSeconds, &DriversManager::CheckReturnDriver);
  // The first run stamps the date, so the check a few seconds later finds a day that has just
  // begun.
  if (keys::FirstOpenedDriver.Get() == 0) {
    keys::FirstOpenedDriver.Set(1);
    keys::DriverCurDate.Set(WallClock::Now());
  }
  Invoke(kSalaryCheckSeconds, [this] { CheckDriverPrice(); });
}

// The day is kept, but no salary is ever charged.
void DriversManager::CheckDriverPrice() const {
  const std::optional<DateTime> last = keys::DriverCurDate.Get();
  // A missing date starts a new day. A clock set back gives negative seconds, which also count as
  // less than a day.
  if (last && WallClock::Now().SecondsSince(*last) < kDaySeconds) return;
  keys::DriverCurDate.Set(WallClock::Now());
  keys::DriversPurchase.Set(0);
}

// Counted from the saved marks each time, not raised or lowered by one, so the stored number
// cannot drift away from them.
void DriversManager::CountHired() const {
  keys::DriverCount.Set(
      static_cast<int>(std::ranges::count_if(_drivers, GetMyDrivers, &Driver::avatar)));
}

// The cash is checked before anything is written, and the exact price is enough. The expense is
// booked as a negative amount.
bool DriversManager::Hire(const Driver& driver) {
  if (keys::Cash.Get() < driver.commision) return false;
  keys::Cash.Add(-driver.commision);
  keys::ExpenseMoney.Add(-driver.commision);
  Topic<GarageMenus>().UpdateMainLabels();
  SetMyDrivers(driver.avatar);
  CountHired();
  return true;
}

void DriversManager::Dismiss(const Driver& driver) {
  DismissDriver(driver.avatar);
  CountHired();
}

bool DriversManager::SendToWork(const Driver& driver, const std::string& unitId) {
  const std::optional<RouteTriple> route = RouteTriple::Parse(GetSelectedStation());
  // Both checks come before the first write, so a refusal leaves the save as it was.
  if (!route || !FindRoute(*Manager().cargoStationsParent, *route)) return false;
  SetWorkingMyDrivers(driver.avatar);
  SetWorkingTimeDrivers(driver.avatar, WallClock::Now().Packed());
  // The route is copied to the driver and to the bus because the player may select another one
  // during the trip.
  SetSelectedStationDriver(driver.avatar, *route);
  SetSelectedStationBus(unitId, *route);
  SetWorkingBuses(unitId);
  // This link is how FreeBus, DriverOf and OnTrip tell which bus belongs to which driver.
  kUnitOfDriver(driver.avatar).Set(unitId);

  SetCareerPoint(GetCareerPoint() + 1);
  // The level is derived from the points by whole division, so points short of a full level add
  // nothing yet.
  SetCareerLevel(GetCareerPoint() / kPointsPerLevel);
  SetStationCompleteList(route->Text(), 1);
  Topic<Fleet>().CheckMyBusCount();
  // The time of the notice is read through the driver's stored route, so it has to be saved before
  // this.
  NotificationTest::SendNotification({"Your drivers have returned!", "Come back to pick the money!",
                                      CheckGetTimeDate(driver.avatar), 1});
  return true;
}

void DriversManager::ReturningToWork(const Driver& driver) { SetWorkingMyDrivers(driver.avatar); }

void DriversManager::CheckReturnDriver() {
  for (const Driver& driver : _drivers) {
    // A driver still counts as working after being listed, so without this test every poll would
    // add the same trip again.
    const bool listed = std::ranges::count(returned, driver.avatar, [](const Return& each) {
                          return each.driver.avatar;
                        }) > 0;
    if (listed || !GetWorkingDrivers(driver.avatar) || CheckGetTime(driver.avatar) > 0) continue;
    const StationDetail* route = RouteOf(driver.avatar);
    // The loss is drawn once and kept with the entry, so the page and the payment use the same
    // number. A trip whose route is no longer found pays and loses nothing.
    returned.push_back({OnTrip(driver), route ? route->price : 0,
                        route ? Random().Range(kLeastLoss, kLossLimit) : 0});
    FreeBus(driver.avatar);
  }
  // Asked at every poll, as the page stays away while the shop or the daily rewards are open.
  if (!returned.empty()) Topic<DriverPanels>().ReturnedDrivers();
}

void DriversManager::FreeBus(int avatar) {
  const TextKey link = kUnitOfDriver(avatar);
  std::string unit = link.Get();
  const std::optional<RouteTriple> route = RouteTriple::Parse(GetSelectedStationDriver(avatar));
  // A link that was never written differs from an empty one. Only the former falls back to finding
  // the bus by the route; an empty link means that the bus was already freed.
  if (!link.Exists() && route) {
    std::vector<std::string> fleet;
    for (const FleetUnit& each : Topic<Fleet>().mycarsCheck) fleet.push_back(each.tempCarID);
    unit = GetSelectedStationBus(*route, fleet);
  }
  if (!unit.empty()) SetReturnedBuses(unit);
  // Once only: the bus may be out with somebody else before this return is collected.
  link.Set("");
}

void DriversManager::Collect() {
  // The list is emptied before the payments, so a second call finds nothing to pay. A price of
  // 1500 with a loss of 300 adds 1200 to both the cash and the income.
  for (const Return& trip : std::exchange(returned, {})) {
    SetReturnedDrivers(trip.driver.avatar);
    keys::Cash.Add(trip.price - trip.loss);
    keys::IncomingMoney.Add(trip.price - trip.loss);
  }
  Topic<GarageMenus>().UpdateMainLabels();
  Topic<Fleet>().CheckMyBusCount();
}

// Null both when no route is saved for the driver and when the saved one is not among the
// stations.
const StationDetail* DriversManager::RouteOf(int avatar) const {
  const std::optional<RouteTriple> route = RouteTriple::Parse(GetSelectedStationDriver(avatar));
  return route ? FindRoute(*Manager().cargoStationsParent, *route) : nullptr;
}

int DriversManager::CheckRoadTime(int avatar) const {
  const StationDetail* route = RouteOf(avatar);
  return route ? route->time : 0;
}

int DriversManager::CheckGetTime(int avatar) const {
  const std::optional<DateTime> departure = DateTime::ParsePacked(GetWorkingTimeDrivers(avatar));
  // Without a readable departure the trip counts as over, so CheckReturnDriver can still bring the
  // driver back.
  if (!departure) return 0;
  // A road time of 300 and a departure 120.7 seconds ago leave 180. The lower bound covers trips
  // long over, the upper one a clock set so far back that the result would not fit an int.
  const double left = CheckRoadTime(avatar) - std::trunc(WallClock::Now().SecondsSince(*departure));
  return static_cast<int>(std::clamp<double>(left, 0, std::numeric_limits<int>::max()));
}

// Adds the whole road time to the present, so this is the arrival only when asked at departure, as
// SendToWork does.
DateTime DriversManager::CheckGetTimeDate(int avatar) const {
  return WallClock::Now().AddSeconds(CheckRoadTime(avatar));
}

std::string DriversManager::CheckWhere(int avatar) const {
  const StationDetail* route = RouteOf(avatar);
  return route ? route->name + " => " + route->nameTarget : "";
}

// 3725 seconds give "01:02:05"; 90000, which is 25 hours, give "01:00:00".
std::string DriversManager::DisplayTime(int seconds) {
  const TimeSpan span(seconds);
  return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
}

// The link names the exact bus, so it goes first. The saved route is tried only when no driver is
// linked to the unit, and 0 comes back when that is missing too.
int DriversManager::DriverOf(const std::string& unitId) const {
  for (const Driver& driver : _drivers) {
    if (kUnitOfDriver(driver.avatar).Get() == unitId) return driver.avatar;
  }
  const std::optional<RouteTriple> route = RouteTriple::Parse(GetSelectedStationBus(unitId));
  return route ? GetSelectedStationDriver(*route) : 0;
}

// Works on a copy, so the roster keeps its own bus name, which is also the result when no linked
// unit is found.
Driver DriversManager::OnTrip(const Driver& driver) const {
  Driver out = driver;
  const std::string unit = kUnitOfDriver(driver.avatar).Get();
  for (const FleetUnit& each : Topic<Fleet>().mycarsCheck) {
    if (!unit.empty() && each.tempCarID == unit) out.busName = each.record->carName;
  }
  return out;
}

Sequence DriversManager::CheckOpened(Ref<Label> label, int avatar, int /*speed*/, bool played) {
  if (!played) co_await NextTick();
  // The label is tested again after each wait, as its card may have been destroyed meanwhile. The
  // time is worked out afresh on each pass, so a late pass shows no error, and at zero the loop
  // goes on.
  while (played && label) {
    label->text = DisplayTime(CheckGetTime(avatar));
    co_await GameSeconds(1);
  }
}

}  // namespace coachline
