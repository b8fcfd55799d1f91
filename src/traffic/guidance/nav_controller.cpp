/*
 * Lays a line over the navigation mesh to the goal in force and keeps it up to date. While the
 * line is active, Update has NavSet pick both ends from the state of the menu, PathFinder and the
 * fuel-station search, and ask for a path only when an end has moved. A fuel-station search also
 * redirects PathFinder's road route, so that the two lines join at the city's entry.
 */
#include "traffic/guidance/nav_controller.h"

#include "core/pref_manager_for_station.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/road_services.h"
#include "engine/navigation/nav_mesh.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/path_finder.h"
#include "traffic/traffic_layers.h"

namespace coachline {
namespace {

constexpr float kRelayMetres = 1;   // that an end must move before the line is laid again
constexpr float kLineLift = 0.12f;  // m
constexpr AreaMask kRoadAreas = MaskOf(kWalkableArea, kIncomingArea, kOutgoingArea);

}  // namespace

Ref<GameObject> NearestOf(const RefList<GameObject>& objects, Vec3 point) {
  if (objects.empty()) return {};
  // Hidden objects count as farthest away, and min_element keeps the first of equals, so a list
  // with nothing shown yields its first entry.
  return *std::ranges::min_element(objects, {}, [point](const Ref<GameObject>& object) {
    return object->Active() ? Distance(object->Position(), point)
                            : std::numeric_limits<float>::max();
  });
}

void NavController::Awake() {
  if (!Instance) Instance = this;
}

void NavController::Start() {
  player = TheManager::carObject;
  if (PrefManagerForStation::GetCareerLevel() > 3) ShowAll(setPoints.lvl4, true);
}

void NavController::setNav(bool stage, Ref<GameObject> t) {
  ActiveNav = stage;
  if (t) target = t;
  // Makes the next NavSet lay a path even if neither end has moved.
  laid = false;
  if (!stage) LR->Clear();
}

void NavController::Update() {
  if (ActiveNav) NavSet();
}

void NavController::NavSet() {
  const MenuController& menu = *MenuController::Instance;
  const PathFinder& finder = *PathFinder::Instance;
  if (!eventPoints.empty() && menu.currentCheckpointNumber >= std::ssize(eventPoints)) return;
  Ref<GameObject> start = player;
  Ref<GameObject> end = menu.eventCargaParkOBJ;
  if (NavForOilStation) {
    if (!finder.ForceToTarget) start = targetCityEnterPoint;
    end = targetOilStation;
  } else if (end && Distance(player->Position(), end->Position()) >= CityOilStationNearLimit) {
    // An event's target 900 m away is replaced by the city's point; at 799 m the line leads to the
    // target itself.
    end = finder.startToNavCityPoint;
  }
  // A retry destroys the event's target before it makes the next.
  if (!start || !end) return;
  // The start may drift by less than a metre, but a change of the end always counts.
  if (laid && Distance(start->Position(), laidFrom) < kRelayMetres && end->Position() == laidTo)
    return;

  laidFrom = start->Position();
  laidTo = end->Position();
  NavPath path = navigation::CalculatePath(laidFrom, laidTo, kRoadAreas);
  // A pending path leaves this false, so the next frame asks again without waiting for an end to
  // move.
  laid = !path.pending;
  for (Vec3& corner : path.corners) corner.y += kLineLift;
  LR->Show(Polyline(path.corners));
}

void NavController::setTargetToOilStation() {
  RoadServices& services = Drive<RoadServices>();
  PathFinder& finder = *PathFinder::Instance;
  ShowAll(services.NavForceTargetTrigger, true);
  finder.TechValleyAlternaviveRoad->SetActive(false);
  // The station is chosen by the first call only; later calls keep it however far the bus has
  // driven.
  if (!NavForOilStation) {
    targetOilStation = NearestOf(OilStations, player->Position());
    targetCityEnterPoint = NearestOf(OilStationsCityEnterPoints, player->Position());
    finder.StopNavigate();
    setNav(true, targetOilStation);
  }
  NavForOilStation = true;
  ShowIfPresent(services.navigateToOilStationButton, false);
  // While guidance is forced, the mesh line runs from the bus to the station by itself.
  // NavForceToTargetTrigger lays this road route when the bus leaves.
  if (!finder.ForceToTarget) finder.RestartNavigation(*targetCityEnterPoint, {}, {});
}

}  // namespace coachline
