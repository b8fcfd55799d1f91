/*
 * Drives the map of starting pins and, in the mission mode, the panel of routes that leave from
 * the chosen one. The chosen pin lives in the StartPoint save key, and the methods here read it
 * from there instead of passing it along. CheckMissionMapList rebuilds the cards and the pin's
 * badge; MapCheckMarkers then highlights the pin, places the panel and pans. They run in that
 * order because the panel is shown only if there are cards.
 */
#include "garage/start_point_map.h"

#include "core/save_keys.h"
#include "core/widget_tweens.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garage/garage_menus.h"
#include "garage/mission_list.h"
#include "garage/missions_map.h"
#include "world/station_selection_ui.h"

namespace coachline {
namespace {

constexpr float kChosenPinScale = 1.35f;
constexpr float kPansPerSecond = 2;
// An index into RoadLocks, not a career level: this lock is hidden whatever the level.
constexpr int kAlwaysOpenLock = 2;
constexpr float kMarkerDepth = -100;  // in front of the map
/// The career level from which each pin is shown.
constexpr int kPinLevels[] = {0, 2, 0, 0, 0, 0, 3};

}  // namespace

Sequence PanToMarker(Ref<ScrollView> map, Ref<GameObject> marker) {
  // Start and target are read once, so the glide heads for where the marker was at the beginning.
  // A drag ends the glide for good; it does not resume on release.
  const Vec2 target = map->OffsetCentring(*marker);
  const Vec2 start = map->Offset();
  for (float t = 0; t < 1 && !map->IsDragging();) {
    t += kPansPerSecond * Time::Delta();
    map->SetOffset(Lerp(start, target, t));
    co_await NextTick();
  }
}

void PlaceFrame(const RefList<GameObject>& pieces, const RefList<GameObject>& points) {
  // Stops at the shorter list, so surplus pieces are left untouched.
  for (std::size_t i = 0; i < pieces.size() && i < points.size(); ++i) {
    pieces[i]->SetPosition(points[i]->Position() - kForward);
    pieces[i]->SetEulerAngles(points[i]->EulerAngles());
    pieces[i]->SetActive(true);
  }
}

void Anchor(GameObject& marker, const GameObject& place) {
  marker.SetPosition(place.Position());
  // SetPosition also changes the depth, so the local z is put back afterwards; the other order
  // would lose it.
  Vec3 local = marker.LocalPosition();
  local.z = kMarkerDepth;
  marker.SetLocalPosition(local);
}

// Needs an entry in kPinLevels for each marker. At career level 2, pin 1 is open and pin 6, which
// needs 3, is not.
bool StartPointMap::IsOpen(int pin) const {
  return pin >= 0 && pin < std::ssize(mapMarkers) &&
         PrefManagerForStation::GetCareerLevel() >= kPinLevels[pin];
}

// Checks the range but not the career level, so it gives a valid index even for a pin that is
// still locked; MapCheckMarkers deals with those.
int StartPointMap::ChosenPin() const {
  const int pin = keys::StartPoint.Get();
  return pin >= 0 && pin < std::ssize(mapMarkers) ? pin : 0;
}

void StartPointMap::SelectMapListViewMission() {
  Topic<GarageMenus>().TranslateDelay([this] { SelectMapListViewMissionDelay(); });
}

void StartPointMap::SelectMapListViewMissionDelay() {
  // Set before the rest because MapCheckMarkers reads it to decide whether badges and the panel
  // may show.
  Manager().currentAltMenu = AltMenu::MapListView;
  Topic<MissionList>().ShowTab(false);
  Show(modesMapParent);
  Hide(mapInfoDrive);
  PlaceFrame(missionMapSelectedObstacles, framePointsSelected);
  // Listing a pin sets its badge; the first comes last, and stays chosen.
  for (int pin = static_cast<int>(mapMarkers.size()) - 1; pin >= 0; --pin) {
    keys::StartPoint.Set(pin);
    CheckMissionMapList();
  }
  MapCheckMarkers();
}

void StartPointMap::CheckMissionMapList() {
  TheManager::AlphaTweener(MapInfoPanel);
  for (const auto& card : sortedGoForMap) DestroyImmediate(card->Owner());
  sortedGoForMap.clear();

  const Pin& pin = mapMarkers[ChosenPin()];
  const GameObject& stations = *Manager().cargoStationsParent;
  BusStations& station = *stations.Child(pin.station).Get<BusStations>();
  std::vector<RouteTriple> routes;
  // From career level kPageCount on, the list stays empty: the badge goes and MapCheckMarkers
  // hides the panel.
  if (PrefManagerForStation::GetCareerLevel() < MissionList::kPageCount)
    routes = station.OpenRoutes();
  // Shortest route first. makeCard adds at the end, so this order is the one on screen; equal
  // lengths keep the order that OpenRoutes gave.
  std::ranges::stable_sort(routes, {},
                           [&](RouteTriple route) { return FindRoute(stations, route)->meter; });
  for (const RouteTriple route : routes) {
    StationSelectionUI& card = makeCard();
    card.Show(route, *FindRoute(stations, route), DrawPassengerCount());
    card.onSelected = [this](RouteTriple chosen) { Topic<MissionsMap>().ChooseRoute(chosen); };
    sortedGoForMap.emplace_back(card);
  }
  station.cargoCountonMap = static_cast<int>(routes.size());
  pin.count->text = std::to_string(routes.size());
  pin.badge->SetActive(!routes.empty());
  mapInfoScrollView->ResetPosition();
}

void StartPointMap::MapCheckMarkers() {
  // A stored number that is out of range or still locked is replaced in the save itself, so the
  // highlight and the pan below use pin 0.
  if (!IsOpen(keys::StartPoint.Get())) keys::StartPoint.Set(0);
  const bool missions =
      Manager().currentMenu == Menu::Routes && Manager().currentAltMenu == AltMenu::MapListView;
  for (int i = 0; i < std::ssize(mapMarkers); ++i) {
    const Pin& pin = mapMarkers[i];
    pin.object->SetActive(IsOpen(i));
    pin.object->SetLocalScale(Vec3(i == ChosenPin() ? kChosenPinScale : 1));
    pin.halo->SetActive(i == ChosenPin());
    // Badges are only taken away here; in the mission mode they stay as CheckMissionMapList left
    // them.
    if (!missions) Hide(pin.badge);
  }
  const Ref<GameObject> chosen = mapMarkers[ChosenPin()].object;
  MapInfoPanel->SetPosition(chosen->Position());
  MapInfoPanel->SetActive(missions && !sortedGoForMap.empty());
  PanTo(chosen);
}

void StartPointMap::PanTo(Ref<GameObject> marker) {
  // Two pans at once would each set the map's offset every tick and pull it both ways.
  moveToSelectedMarkerCoro.Stop();
  moveToSelectedMarkerCoro = StartSequence(PanToMarker(mapScrollView, std::move(marker)));
}

void StartPointMap::MapSelectPinButton(int pin) {
  if (Manager().currentMenu == Menu::Maps) return;
  keys::StartPoint.Set(pin);
  CheckMissionMapList();
  MapCheckMarkers();
}

void StartPointMap::MapMarkersPosition() {
  for (std::size_t i = 0; i < mapMarkers.size() && i < mapPositions.size(); ++i)
    Anchor(*mapMarkers[i].object, *mapPositions[i]);
}

void StartPointMap::CheckRoadLock() {
  for (int i = 0; i < std::ssize(RoadLocks); ++i) {
    // At level 1, locks 0 and 2 go. Empty entries are skipped, and nothing here brings a lock
    // back.
    if (RoadLocks[i] && (i < PrefManagerForStation::GetCareerLevel() || i == kAlwaysOpenLock))
      Hide(RoadLocks[i]);
  }
}

}  // namespace coachline
