/*
 * Completes a station's routes when the scene starts, and finds those still open at the current
 * career level. Station, level and route number form the key of each stored length and completion,
 * and the last two are also list positions, so reordering the lists would attach stored records to
 * other routes.
 */
#include "world/bus_stations.h"

#include "core/the_manager.h"
#include "engine/scene/game_object.h"
#include "world/event_markers.h"

namespace coachline {
namespace {

constexpr float kMapUnitsPerKilometre = 20;

}  // namespace

int KilometresOf(const std::vector<Vec2>& mapPoints) {
  float length = 0;
  for (std::size_t i = 1; i < mapPoints.size(); ++i) {
    length += Distance(mapPoints[i - 1], mapPoints[i]);
  }
  // Rounds down: a path of 50 map units gives 2. Fewer than two points give 0.
  return static_cast<int>(length / kMapUnitsPerKilometre);
}

void BusStations::Start() {
  using namespace PrefManagerForStation;
  StationLevel = GetStationLevel(StationID);
  const bool inGarage = TheManager::currentScene == "MainGarage";
  for (int level = 0; level < std::ssize(_StationEvent); ++level) {
    for (int number = 0; number < std::ssize(_StationEvent[level].details); ++number) {
      StationDetail& route = _StationEvent[level].details[number];
      route.from = Owner();
      route.name = Owner().name;
      route.nameTarget = route.target->name;
      // The garage measures; a drive shows what it stored.
      if (inGarage) SetMeterStation(StationID, level, number, KilometresOf(route._MapPoints));
      // Read after the store above, so the garage gets the length it has just measured.
      route.meter = GetMeterStation(StationID, level, number);
    }
  }
  if (inGarage) return;
  cargoCountonMap = static_cast<int>(OpenRoutes().size());
  const auto icons = Owner().Get<EventIconSpawner>();
  if (!icons) return;
  for (const auto& icon : {icons->go, icons->minimapIcon}) {
    if (icon) icon->SetActive(cargoCountonMap > 0);
  }
}

const std::vector<StationDetail>& BusStations::RoutesAt(int careerLevel) const {
  // Static, so that the returned reference outlives the call.
  static const std::vector<StationDetail> kNoRoutes;
  const bool known = careerLevel >= 0 && careerLevel < std::ssize(_StationEvent);
  return known ? _StationEvent[careerLevel].details : kNoRoutes;
}

std::vector<RouteTriple> BusStations::OpenRoutes() const {
  const int level = PrefManagerForStation::GetCareerLevel();
  std::vector<RouteTriple> open;
  for (int number = 0; number < std::ssize(RoutesAt(level)); ++number) {
    const RouteTriple route{StationID, level, number};
    if (!PrefManagerForStation::GetStationCompleteList(route.Text())) open.push_back(route);
  }
  return open;
}

StationDetail* FindRoute(const GameObject& stationsParent, RouteTriple route) {
  // The station number is used here as a child index under the parent.
  if (route.station < 0 || route.station >= stationsParent.ChildCount()) return nullptr;
  BusStations& station = *stationsParent.Child(route.station).Get<BusStations>();
  // An unknown level has no routes, so this test rejects it too. The returned pointer leads into
  // the station's own list and lasts only until that list is resized.
  if (route.route < 0 || route.route >= std::ssize(station.RoutesAt(route.level))) return nullptr;
  return &station._StationEvent[route.level].details[route.route];
}

}  // namespace coachline
