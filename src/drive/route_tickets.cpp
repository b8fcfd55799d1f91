// The half of `RouteMission` that offers routes and keeps the stations' counts.

#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/event_start.h"
#include "drive/hud_map.h"
#include "drive/route_mission.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "world/bus_station_system.h"
#include "world/bus_text_anim.h"
#include "world/event_markers.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"
#include "world/station_selection_ui.h"

namespace coachline {
namespace {

constexpr int kFewestPassengers = 20;
constexpr int kMostPassengers = 39;

}  // namespace

void RouteMission::OfferRoutes() {
  const auto chosen = RouteTriple::Parse(PrefManagerForStation::GetSelectedStation());
  // The garage's choice skips the tickets only if missions were started, the stored text parses
  // and the route is found. If one of these fails, the tickets are offered as usual.
  if (startedMissionsGL && chosen) {
    if (const StationDetail* route = FindRoute(*Menu().CargoStationParent, *chosen)) {
      BusTextAnim::Show(route->name, route->nameTarget);
      return Choose(*chosen, chosen->station);
    }
  }
  // Has to run before the test below, as it works out cargoCountonMap for this station.
  CargoEventUI();
  if (busStation->cargoCountonMap > 0) {
    eventTriggerParentCargo->SetActive(true);
    TheManager::AlphaTweener(eventTriggerParentCargo);
    return;
  }
  // The station has just been hidden under the bus, so it will never report the bus leaving.
  ReArmStation();
  Menu().eventProperties = nullptr;
  TheManager::carObject->Get<BusStationSystem>()->LeaveOrCancelEvent();
}

void RouteMission::WithdrawOffer() {
  eventTriggerParentCargo->SetActive(false);
  ReArmStation();
  DestroyChildren(*CargoItemSlider);
  // Brings back the stations without open routes too; the next CargoEventMiniMap hides them again.
  for (const auto& station : Menu().CargoStationParent->Children()) station->SetActive(true);
}

void RouteMission::ReArmStation() const {
  // A route can be ended or cancelled before a station was set, hence the test.
  if (busStation) busStation->Owner().Get<EventProperties>()->once = false;
}

void RouteMission::CargoEventUI() {
  const GameObject& stations = *Menu().CargoStationParent;
  std::vector<RouteTriple> routes = busStation->OpenRoutes();
  // Shortest first, and equal lengths keep their order: 900, 400 and 900 become 400, then the two
  // 900s as they stood. An open route must be known to FindRoute, whose result is dereferenced.
  std::ranges::stable_sort(routes, {},
                           [&](RouteTriple r) { return FindRoute(stations, r)->meter; });
  busStation->cargoCountonMap = static_cast<int>(routes.size());
  stationNameLabel->text = busStation->Owner().name;

  // Removed at once, so that the slider does not hold old and new tickets side by side.
  for (const auto& old : CargoItemSlider->Children()) DestroyImmediate(old);
  for (const RouteTriple route : routes) {
    auto& ticket =
        *Instantiate(eventTriggerStationPrefab, *CargoItemSlider).Get<StationSelectionUI>();
    // The upper bound is left out of the range, hence the + 1: a ticket shows 20 to 39 passengers.
    ticket.Show(route, *FindRoute(stations, route),
                Random().Range(kFewestPassengers, kMostPassengers + 1));
    // The callback holds `this`, so a ticket must not outlive the mission.
    ticket.onSelected = [this](RouteTriple selected) { Choose(selected, selected.route); };
  }
  CargoEventMiniMap();
}

// Writes the route's time and reward into the station's own EventProperties, so that EventStart
// can run it like another event. The target and nav reference must be set before StartEvent,
// because MoveToDeparture and SetOff read them.
void RouteMission::Choose(RouteTriple route, int eventNo) {
  MenuController& menu = Menu();
  const StationDetail& detail = *FindRoute(*menu.CargoStationParent, route);
  EventProperties& event = *busStation->Owner().Get<EventProperties>();
  event.eventNo = std::to_string(eventNo);
  event.time = static_cast<float>(detail.time);
  event.cashReward = detail.price;
  finishCheckpoint = detail.target;
  menu.NavForceTarget = detail.navRef;
  menu.eventProperties = event;
  eventTriggerParentCargo->SetActive(false);
  Topic<EventStart>().StartEvent(false);
}

void RouteMission::CargoEventMiniMap() {
  Topic<HudMap>().activeIconsOnMap(false);
  for (const auto& station : Menu().CargoStationParent->Children()) {
    // The stored count is used as it is, so callers refresh cargoCountonMap first.
    const int count = station->Get<BusStations>()->cargoCountonMap;
    EventIconSpawner& icons = *station->Get<EventIconSpawner>();
    icons.iconCount = count;
    // A count of 0 switches off the whole station object, even the one the bus stands at.
    station->SetActive(count != 0);
    // A station that began the drive with nothing to offer has its icons hidden.
    for (const auto& icon : {icons.go, icons.minimapIcon}) {
      if (icon && count != 0) icon->SetActive(true);
    }
  }
  Topic<HudMap>().activeIconsOnMap(true);
}

void RouteMission::CargoRandomize(int station) const {
  // A non-zero value means the draw is complete, and the stored results stay.
  if (PrefManagerForStation::GetRandomTime() != 0) return;
  // Draws 0, 1 or 2.
  PrefManagerForStation::SetRandomize(station, Random().Range(0, 3));
  // The last station closes the draw: with 8 stations, the call for number 7 does. Numbers must
  // therefore start at 0 and the last one must come last, or the stations after it get no draw.
  if (station + 1 == Menu().CargoStationParent->ChildCount())
    PrefManagerForStation::SetRandomTime(1);
}

void RouteMission::WaitEvenIconSpawner() {
  for (const auto& object : Menu().CargoStationParent->Children()) {
    BusStations& station = *object->Get<BusStations>();
    CargoRandomize(station.StationID);
    station.cargoCountonMap = static_cast<int>(station.OpenRoutes().size());
  }
  CargoEventMiniMap();
  // The tickets still on the slider were made from the earlier counts.
  DestroyChildren(*CargoItemSlider);
}

}  // namespace coachline
