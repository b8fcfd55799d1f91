#pragma once

#include <vector>

#include "core/pref_manager_for_station.h"
#include "garage/main_garage_manager.h"

namespace coachline {

/// The map on which the chosen route is drawn, with its summary.
class MissionsMap : public GarageTopic {
 public:
  Ref<GameObject> missionMapParent, missionNavParent;
  Ref<ScrollView> mapScrollViewMission;
  RefList<GameObject> missionMapPositions;  ///< One for each station, following its marker.
  RefList<GameObject> missionMapMarkers;    ///< Where each station is on the map.
  /// The frame round this map, and the places of its pieces.
  RefList<GameObject> missionMapObstacles, framePoints;
  Ref<GameObject> startMarker, destinationMarker, missionArrow;
  Ref<UiLine> UILine;
  Ref<UiLine> routeTrack;  ///< The whole route, faint, under the line that grows along it.
  /// Interface units to one unit of a route's map points.
  float mapZoom = 1;
  Ref<Label> missionNameSC, missionNameSCTarget, missionDistanceSC, missionDPriceSC,
      missionPassengerSC;

  /// All that follows in the garage when the card of a route is pressed.
  void ChooseRoute(RouteTriple route);
  void MissionMapButton();
  void MissionMapButtonDelay();
  void BackMissionMapButton();
  void MissionMapNavigation();
  void UIColorChange(float newValue);
  void UIArrowChange(float newValue);
  /// Every frame: the stations' names stand on their markers.
  void MapMissionMarkersPosition();
  /// Takes the frames off both maps of the mission mode.
  void HideObstacles();

 private:
  std::vector<Vec2> array;  ///< The points of the drawn route.
  SequenceHandle moveToSelectedMarkerCoroMission;
};

}  // namespace coachline
