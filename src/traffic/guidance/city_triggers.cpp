/*
 * Switches guidance between the road route and the navigation-mesh line as the bus crosses
 * triggers around a city. TriggerCityNav picks the exit; when the follower enters a force trigger,
 * the route is laid anew from that exit and the mesh line is switched on. Leaving returns to the
 * road route where the trigger allows it. The handlers meet only in the shared PathFinder,
 * NavController and MenuController instances.
 */
#include "traffic/guidance/city_triggers.h"

#include "core/pref_manager_for_station.h"
#include "core/the_manager.h"
#include "drive/menu_controller.h"
#include "engine/physics/collider.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/path_finder.h"

namespace coachline {
namespace {

bool IsBus(const Collider& collider) { return collider.Carrier().tag == "Player"; }
bool IsFollower(const Collider& collider) { return collider.Owner().tag == "PlayerFollowerNav"; }

/// Returns whether an event is running that has a target to be guided to.
bool SetForced(bool forced) {
  // These switches are set whatever the result, so crossing a trigger without an event still
  // changes how PathFinder searches.
  PathFinder& finder = *PathFinder::Instance;
  finder.playerSnapObj->SetActive(!forced);
  finder.ForceToTarget = forced;
  finder.IsInEventTriggerArea = forced;
  return MenuController::Instance->eventProperties && MenuController::Instance->eventCargaParkOBJ;
}

}  // namespace

void PlayerFollowerNav::Start() { player = TheManager::carObject; }

void PlayerFollowerNav::Update() {
  if (player) Owner().SetPosition(player->Position());
}

void TriggerCityNav::OnTriggerEnter(Collider& other) {
  if (!IsBus(other)) return;
  const bool open = PrefManagerForStation::GetCareerLevel() >= level;
  const Ref<GameObject> wanted = MenuController::Instance->NavForceTarget;
  PathFinder::Instance->ForceToTarget = true;
  // Without a NavForceTarget the first open exit is the point to measure from, even when the
  // choice is among the closed ones.
  PathFinder::Instance->startToNavCityPoint =
      NearestOf(open ? cityExitLevelOpenPoints : cityExitLevelClosedPoints,
                (wanted ? wanted : cityExitLevelOpenPoints.at(0))->Position());
}

void TriggerCitySnapDisable::OnTriggerEnter(Collider& other) {
  if (IsBus(other)) PathFinder::Instance->playerSnapObj->SetActive(false);
}

void TriggerCitySnapDisable::OnTriggerExit(Collider& other) {
  if (IsBus(other)) PathFinder::Instance->playerSnapObj->SetActive(true);
}

void NavForceToTargetTrigger::OnTriggerEnter(Collider& other) {
  if (!IsFollower(other)) return;
  PathFinder& finder = *PathFinder::Instance;
  if (!SetForced(true) || !finder.startToNavCityPoint) return;
  if (NavController::Instance->NavForOilStation) return;
  // Passing the finder's own target keeps its place but makes its snapper search again. The
  // restart also shows the player's snapper, which SetForced has just hidden.
  finder.RestartNavigation(finder.Target(), MenuController::Instance->NavForceTarget,
                           finder.startToNavCityPoint);
  NavController::Instance->setNav(true, finder.startToNavCityPoint);
}

void NavForceToTargetTrigger::OnTriggerExit(Collider& other) {
  if (!IsFollower(other) || !CanDisable) return;
  const bool onRoute = SetForced(false);
  PathFinder& finder = *PathFinder::Instance;
  if (const NavController& nav = *NavController::Instance; nav.NavForOilStation) {
    // From here the mesh line shows only the last stretch to the pumps.
    return finder.RestartNavigation(*nav.targetCityEnterPoint, {}, {});
  }
  if (!onRoute) return;
  if (!finder.IsNavigationRendered()) {
    // StartNavigate keeps the old route and search progress, so they have to be cleared first.
    finder.StopNavigate();
    finder.StartNavigate(*MenuController::Instance->eventCargaParkOBJ);
  }
  NavController::Instance->setNav(false);
}

}  // namespace coachline
