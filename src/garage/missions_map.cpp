/*
 * Shows a chosen route on the mission map: its summary, a marker at each end, a line that lights
 * up and an arrow that follows the points. ChooseRoute is the way in. It takes the summary from
 * its argument, whereas MissionMapNavigation reads the stored selection, so both must name the
 * same route by then. Two tweens on this object drive the line and the arrow until
 * BackMissionMapButton stops them and returns to the list.
 */
#include "garage/missions_map.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "garage/garage_menus.h"
#include "garage/garage_tutorial.h"
#include "garage/mission_list.h"
#include "garage/start_point_map.h"
#include "world/bus_stations.h"

namespace coachline {
namespace {

constexpr float kDrawDelaySeconds = 3;
constexpr float kLineSeconds = 10;
constexpr float kArrowSeconds = 8;
// Both tweens run from 0 to this value. The arrow divides by it to get its progress from 0 to 1,
// and the line subtracts from it.
constexpr float kTweenEnd = 0.5f;
constexpr float kLineFirstOffset = 0.7f;
constexpr float kArrowFollowPerSecond = 10;
constexpr float kDestinationScale = 1.1f;
// Both tweens belong to the same object, and the channel tells them apart.
enum TweenChannel { kLine, kArrow };

}  // namespace

void MissionsMap::ChooseRoute(RouteTriple route) {
  MissionMapButton();
  MissionMapNavigation();
  PlaceFrame(missionMapObstacles, framePoints);
  // The route must exist, as the result is used without a null check. MissionList makes cards only
  // for routes that FindRoute has returned.
  const StationDetail& detail = *FindRoute(*Manager().cargoStationsParent, route);
  missionNameSC->text = detail.name;
  missionNameSCTarget->text = detail.nameTarget;
  missionDistanceSC->text = std::to_string(detail.meter) + " km";
  missionDPriceSC->text = FormatNumber(detail.price, "###,###,###");
  missionPassengerSC->text = std::to_string(detail.passengerCount);
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::startMap);
}

void MissionsMap::MissionMapButton() {
  Topic<GarageMenus>().TranslateDelay([this] { MissionMapButtonDelay(); });
}

void MissionsMap::MissionMapButtonDelay() {
  const auto& list = Topic<MissionList>();
  Hide(list.modesUpRightParent, list.missionSelectionParent, Topic<GarageMenus>().upBarParent,
       Topic<StartPointMap>().modesMapParent);
  Show(missionMapParent, missionNavParent);
}

void MissionsMap::BackMissionMapButton() {
  auto& list = Topic<MissionList>();
  HideObstacles();
  // Left running, the tweens would go on moving the arrow, and UIColorChange would show the line
  // again at each step.
  Tween::Stop(Owner());
  Show(list.modesUpRightParent, list.missionSelectionParent, Topic<GarageMenus>().upBarParent);
  Hide(missionMapParent, missionNavParent, Topic<GarageTutorial>()._tutorials.tutStartMap);
  list.SelectListViewMissionnDelay();
}

void MissionsMap::MissionMapNavigation() {
  const RouteTriple route = RouteTriple::Parse(PrefManagerForStation::GetSelectedStation()).value();
  // A copy, so scaling it leaves the station's own points alone and reopening the route does not
  // apply the zoom twice. With a zoom of 2, (10, 5) becomes (20, 10).
  array = FindRoute(*Manager().cargoStationsParent, route)->_MapPoints;
  for (Vec2& point : array) point *= mapZoom;
  UILine->points = routeTrack->points = array;
  UILine->textureOffset = kLineFirstOffset;
  // Hidden through the three seconds of delay; the first step of the line's tween shows it. The
  // faint track stays visible meanwhile.
  Hide(&UILine->Owner());
  for (const auto& marker : {startMarker, destinationMarker, missionArrow})
    marker->SetActive(!array.empty());
  // front() and back() below need at least one point.
  if (array.empty()) return;

  startMarker->SetLocalPosition(Vec3(array.front(), 0));
  missionArrow->SetLocalPosition(Vec3(array.front(), 0));
  destinationMarker->SetLocalPosition(Vec3(array.back(), 0));
  destinationMarker->SetLocalScale(Vec3(kDestinationScale));
  Tween(Owner())
      .Value(
          0, kTweenEnd, kLineSeconds, [this](float value) { UIColorChange(value); }, kLine)
      .Delay(kDrawDelaySeconds);
  Tween(Owner())
      .Value(
          0, kTweenEnd, kArrowSeconds, [this](float value) { UIArrowChange(value); }, kArrow)
      .Delay(kDrawDelaySeconds);
  // An earlier pan is stopped first, or two of them would pull the same scroll view.
  moveToSelectedMarkerCoroMission.Stop();
  moveToSelectedMarkerCoroMission =
      StartSequence(PanToMarker(mapScrollViewMission, missionMapPositions.at(route.station)));
}

void MissionsMap::MapMissionMarkersPosition() {
  // Stops at the shorter list, so a name without a marker stays where it is.
  for (std::size_t i = 0; i < missionMapPositions.size() && i < missionMapMarkers.size(); ++i)
    Anchor(*missionMapPositions[i], *missionMapMarkers[i]);
}

void MissionsMap::HideObstacles() {
  for (const auto& piece : missionMapObstacles) Hide(piece);
  for (const auto& piece : Topic<StartPointMap>().missionMapSelectedObstacles) Hide(piece);
}

// The line's pattern slides from half along it back to its start, so the light runs to the end.
void MissionsMap::UIColorChange(float newValue) {
  Show(&UILine->Owner());
  UILine->textureOffset = kTweenEnd - newValue;
}

void MissionsMap::UIArrowChange(float newValue) {
  // With 8 points, a value of 0.25 gives 0.25 / 0.5 * 8 = 4. The full 0.5 gives 8, one past the
  // end, which the next line catches. The arrow is hidden as soon as the index reaches the last
  // point.
  const auto index = static_cast<size_t>(newValue / kTweenEnd * static_cast<float>(array.size()));
  if (index + 1 >= array.size()) return Hide(missionArrow);
  const Vec2 from(missionArrow->LocalPosition());
  const Vec2 way = array[index] - from;
  // At 60 frames a second this is about 0.17, so the arrow closes a sixth of the remaining gap in
  // each frame and rounds the corners.
  const float share = kArrowFollowPerSecond * Time::Delta();
  missionArrow->SetLocalPosition(Vec3(Lerp(from, array[index], share), 0));
  // On the point itself there is no direction, and atan2 of zeros would turn the arrow towards +y.
  if (way == Vec2(0)) return;
  // An angle of 0 faces +y: a way of (0, 1) gives 0 degrees and (1, 0) gives -90.
  const Quat facing = Euler(0, 0, std::atan2(-way.x, way.y) * kRadToDeg);
  missionArrow->SetLocalRotation(Lerp(missionArrow->LocalRotation(), facing, share));
}

}  // namespace coachline
