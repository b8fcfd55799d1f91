/*
 * Switches the map's areas and links by setting game objects active, and fits the camera's far
 * distance and the head light to what remains. The eight enable and disable operations are exposed
 * by name at wake, and CheckCurrentArea runs them through that table. Enabling an area never asks
 * which others are on. Disabling one does nothing if it is already off, and for the city, the
 * airport and off-road it picks links by the neighbours still on, so the order of calls decides
 * the result.
 */
#include "drive/map_areas.h"

#include "core/the_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

constexpr float kOpenCountryLightRange = 150;  // m

// Also false for an area that does not exist yet, as off-road before its first use.
bool IsOn(const Ref<GameObject>& area) { return area && area->ActiveSelf(); }

using Pieces = std::initializer_list<Ref<GameObject>>;

// Every piece must exist. The off list runs last, so a piece named in both would end up off.
void Switch(Pieces on, Pieces off) {
  for (const Ref<GameObject>& piece : on) piece->SetActive(true);
  for (const Ref<GameObject>& piece : off) piece->SetActive(false);
}

}  // namespace

void MapAreas::OnAwakeCall() {
  const std::pair<const char*, void (MapAreas::*)()> operations[] = {
      {"EnableCity", &MapAreas::EnableCity},       {"DisableCity", &MapAreas::DisableCity},
      {"EnablePort", &MapAreas::EnablePort},       {"DisablePort", &MapAreas::DisablePort},
      {"EnableAirport", &MapAreas::EnableAirport}, {"DisableAirport", &MapAreas::DisableAirport},
      {"EnableOffroad", &MapAreas::EnableOffroad}, {"DisableOffroad", &MapAreas::DisableOffroad}};
  for (const auto& [name, operation] : operations) {
    // The lambda keeps its own copy of the member pointer, because the table is local and gone by
    // the time the operation is called.
    Menu().Expose(name, [this, operation = operation] { (this->*operation)(); });
  }
}

void MapAreas::SetView(float farFactor, float headLightRange) const {
  TheManager::mainGamePlayCam->farClip = Menu().defaultCameraFar * farFactor;
  if (TheManager::headLight) TheManager::headLight->range = headLightRange;
}

void MapAreas::EnableCity() {
  const GamePlayManager& m = *Menu().gpm;
  Switch({m.cityParent, m.cityDetailsParent}, {});
  SetView(1, Menu().defaultRange);
}

void MapAreas::EnablePort() { Menu().gpm->portParent->SetActive(true); }

void MapAreas::EnableAirport() {
  const GamePlayManager& m = *Menu().gpm;
  Switch({m.airportParent, m.airportOffroadConnection, m.cityAirportConnection},
         {m.portCityConnection, m.cityOffroadConnection});
}

// The off-road area is instantiated on first use and kept in the manager; later calls switch the
// same object on again.
void MapAreas::EnableOffroad() {
  GamePlayManager& m = *Menu().gpm;
  if (!m.offroadParent)
    m.offroadParent = Instantiate(Resources::RequireTemplate("Misc/OffroadParent"));
  Switch({m.offroadParent, m.cityOffroadConnection, m.airportOffroadConnection},
         {m.portCityConnection, m.cityAirportConnection});
}

// The three checks are not exclusive, and a later one overrides an earlier one. With off-road and
// the airport both on, the airport's has the last word: cityOffroadConnection goes off,
// cityAirportConnection on, and the far distance is 3 times the stock, not 2.2.
void MapAreas::DisableCity() {
  const GamePlayManager& m = *Menu().gpm;
  if (!IsOn(m.cityParent)) return;
  if (IsOn(m.portParent)) {
    Switch({m.portCityConnection},
           {m.airportOffroadConnection, m.cityOffroadConnection, m.cityAirportConnection});
  }
  if (IsOn(m.offroadParent)) {
    Switch({m.airportOffroadConnection}, {m.cityAirportConnection, m.portCityConnection});
    SetView(2.2f, kOpenCountryLightRange);
  }
  if (IsOn(m.airportParent)) {
    Switch({m.airportOffroadConnection, m.cityAirportConnection},
           {m.portCityConnection, m.cityOffroadConnection});
    SetView(3, kOpenCountryLightRange);
  }
  Switch({}, {m.cityParent, m.cityDetailsParent});
}

void MapAreas::DisablePort() {
  const GamePlayManager& m = *Menu().gpm;
  if (!IsOn(m.portParent)) return;
  Switch({m.cityOffroadConnection, m.cityAirportConnection, m.portCityConnection}, {m.portParent});
}

// With the city and off-road both on, airportOffroadConnection is set off by the first check and
// on again by the second.
void MapAreas::DisableAirport() {
  const GamePlayManager& m = *Menu().gpm;
  if (!IsOn(m.airportParent)) return;
  m.airportParent->SetActive(false);
  if (IsOn(m.cityParent)) {
    Switch({m.portCityConnection, m.cityOffroadConnection}, {m.airportOffroadConnection});
  }
  if (IsOn(m.offroadParent)) {
    Switch({m.airportOffroadConnection, m.cityOffroadConnection}, {m.cityAirportConnection});
  }
}

void MapAreas::DisableOffroad() {
  const GamePlayManager& m = *Menu().gpm;
  if (!IsOn(m.offroadParent)) return;
  m.offroadParent->SetActive(false);
  if (IsOn(m.cityParent)) {
    Switch({m.portCityConnection, m.cityOffroadConnection, m.cityAirportConnection},
           {m.airportOffroadConnection});
  }
  if (IsOn(m.airportParent)) {
    Switch({m.airportOffroadConnection, m.cityAirportConnection}, {m.cityOffroadConnection});
  }
}

// Off-road comes last, so its links stand: those from off-road to the city and the airport are on,
// the other two off.
void MapAreas::EnableAllAreas() {
  EnableCity();
  EnablePort();
  EnableAirport();
  EnableOffroad();
}

void MapAreas::CheckCurrentArea(std::string_view areaName) {
  const std::string_view names[] = {"City", "Port", "Airport", "Offroad"};
  // Without this check an unknown or empty name would enable nothing, and the loop below would
  // then switch all four areas off.
  if (std::ranges::find(names, areaName) == std::end(names)) return;
  // Enabled first, because the disabling reads what is on: going from the city to the airport,
  // DisableCity has to find the airport on to set its links and the longer view.
  Menu().CallByName("Enable" + std::string(areaName));
  for (const std::string_view other : names) {
    if (other != areaName) Menu().CallByName("Disable" + std::string(other));
  }
}

std::string MapAreas::AreaUnder(Vec3 point) const {
  const auto hit = physics::Raycast(point, -kUp, physics::kUnlimited, _layerForAreaDetect);
  return hit ? hit->collider->Owner().name : "";
}

}  // namespace coachline
