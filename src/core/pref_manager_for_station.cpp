/*
 * Stores career progress, station levels and the route last given to a driver or bus. A route is
 * turned into text such as "2,1,4", which serves both as part of a key and as a stored value. To
 * find who is on a route, the code goes the other way: it reads the stored route of one candidate
 * after another and compares the texts.
 */
#include "core/pref_manager_for_station.h"

#include <numeric>

#include "core/pref_manager_bus.h"
#include "core/save_keys.h"
#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace coachline {

// Reverses Text: "2,1,4" gives station 2, level 1, route 4. Two or four parts, or a part that is
// not a number, give no value.
std::optional<RouteTriple> RouteTriple::Parse(const std::string& text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 3) return {};
  const auto station = ParseInt(parts[0]), level = ParseInt(parts[1]), route = ParseInt(parts[2]);
  if (!station || !level || !route) return {};
  return RouteTriple{*station, *level, *route};
}

std::string RouteTriple::Text() const { return fmt::format("{},{},{}", station, level, route); }

namespace PrefManagerForStation {

int CareerRoutes() {
  // The file is read and counted on the first call only; later calls return the kept number.
  // Levels with 9 and 7 routes would give 16.
  static const int routes = [] {
    int count = 0;
    for (const JsonNode& level :
         JsonNode::Parse(ReadAsset("routes.json"), "routes.json")["levels"].Items())
      count += static_cast<int>(level.Items().size());
    return count;
  }();
  return routes;
}
namespace {

// The search by route covers avatar indices 0 to 99, so a driver with a higher index would not be
// found.
constexpr int kDriverCount = 100;

// Scans the whole list, as several ids can still hold the same route. If 3, 8 and 12 hold it and 3
// and 8 are at work, the result is 8; with nobody at work it is 12. With no match it is a default
// Id, which is 0 for drivers and empty text for buses.
template <class Id, class AtWork>
Id LastOnRoute(const std::vector<Id>& ids, keys::KeyFamily<TextKey> routeOf, RouteTriple route,
               AtWork atWork) {
  std::optional<Id> last, lastAtWork;
  for (const Id& id : ids) {
    if (routeOf(id).Get() != route.Text()) continue;
    last = id;
    if (atWork(id)) lastAtWork = id;
  }
  return lastAtWork.value_or(last.value_or(Id()));
}

}  // namespace

void SetStationLevel(int station, int level) { keys::StationLevel(station).Set(level); }
int GetStationLevel(int station) { return keys::StationLevel(station).Get(); }

void SetStationCompleteList(const std::string& route, int completed) {
  keys::StationLevelCompleteList(route).Set(completed);
  LogInfo("StationLevelCompleteList : {}", route);
}
bool GetStationCompleteList(const std::string& route) {
  // Any value but 0 counts as completed.
  return keys::StationLevelCompleteList(route).Get() != 0;
}

void SetMeterStation(int station, int level, int route, int kilometres) {
  keys::MeterStation(RouteTriple{station, level, route}.Text()).Set(kilometres);
}
int GetMeterStation(int station, int level, int route) {
  return keys::MeterStation(RouteTriple{station, level, route}.Text()).Get();
}
// Reads a value, despite its name. The key holds only station and level, so route 2,1,4 reads
// "2,1", a different record from the "2,1,4" that GetMeterStation reads.
float SetTimeEvent(RouteTriple route) {
  return static_cast<float>(
      keys::MeterStation(fmt::format("{},{}", route.station, route.level)).Get());
}

void SetCareerPoint(int point) {
  keys::CareerPoint.Set(point);
  LogInfo("CareerPoint : {}", point);
}
int GetCareerPoint() { return keys::CareerPoint.Get(); }
void SetCareerLevel(int level) {
  keys::CareerLevel.Set(level);
  LogInfo("CareerLevel : {}", level);
}
int GetCareerLevel() { return keys::CareerLevel.Get(); }
void SetCareerPerc(int percent) {
  keys::CareerPerc.Set(percent);
  LogDebug("CareerPerc : {}", percent);
}
int GetCareerPerc() { return keys::CareerPerc.Get(); }

void SetRandomize(int station, int value) {
  keys::Randomize(station).Set(value);
  LogDebug("Randomize : {}", value);
}
int GetRandomize(int station) { return keys::Randomize(station).Get(); }
void SetRandomTime(int value) {
  keys::RandomTime.Set(value);
  LogDebug("RandomTime : {}", value);
}
int GetRandomTime() { return keys::RandomTime.Get(); }

void SetSelectedStation(RouteTriple route) { keys::SelectedStation.Set(route.Text()); }
std::string GetSelectedStation() { return keys::SelectedStation.Get(); }

void SetSelectedStationDriver(int avatar, RouteTriple route) {
  keys::SelectedStationDriver(avatar).Set(route.Text());
}
std::string GetSelectedStationDriver(int avatar) {
  return keys::SelectedStationDriver(avatar).Get();
}
int GetSelectedStationDriver(RouteTriple route) {
  std::vector<int> drivers(kDriverCount);
  std::iota(drivers.begin(), drivers.end(), 0);
  // A result of 0 can mean the driver with index 0 or no driver at all.
  return LastOnRoute(drivers, keys::SelectedStationDriver, route,
                     PrefManagerBus::GetWorkingDrivers);
}

void SetSelectedStationBus(const std::string& unit, RouteTriple route) {
  keys::SelectedStationBus(unit).Set(route.Text());
}
std::string GetSelectedStationBus(const std::string& unit) {
  return keys::SelectedStationBus(unit).Get();
}
std::string GetSelectedStationBus(RouteTriple route, const std::vector<std::string>& fleet) {
  return LastOnRoute(fleet, keys::SelectedStationBus, route, PrefManagerBus::GetWorkingBuses);
}

}  // namespace PrefManagerForStation
}  // namespace coachline
