#pragma once

#include <functional>
#include <vector>

#include "garage/main_garage_manager.h"

namespace coachline {

class StationSelectionUI;

/// Glides a map to a marker in half a second, unless the player drags it.
Sequence PanToMarker(Ref<ScrollView> map, Ref<GameObject> marker);
/// Puts each piece where its frame point is, a little in front of it, turned as it is.
void PlaceFrame(const RefList<GameObject>& pieces, const RefList<GameObject>& points);
/// Moves a marker onto its place and in front of the map.
void Anchor(GameObject& marker, const GameObject& place);

/// The map of starting places: a pin to begin a drive at or, in the mission mode, to list routes.
class StartPointMap : public GarageTopic {
 public:
  struct Pin {
    Ref<GameObject> object, halo, badge;
    Ref<Label> count;
    int station = 0;
  };

  Ref<GameObject> modesMapParent, mapLeftUpPanel, mapInfoDrive, MapInfoPanel;
  Ref<ScrollView> mapScrollView, mapInfoScrollView;
  std::vector<Pin> mapMarkers;
  RefList<GameObject> mapPositions;  ///< Where each pin stands on the map.
  /// The frame round this map, and the places of its pieces.
  RefList<GameObject> missionMapSelectedObstacles, framePointsSelected;
  RefList<GameObject> RoadLocks;
  /// Makes a card at the end of the pin's route list.
  std::function<StationSelectionUI&()> makeCard;

  void SelectMapListViewMission();
  void SelectMapListViewMissionDelay();
  /// Lists the chosen pin's open routes.
  void CheckMissionMapList();
  /// Highlights the chosen pin and pans to it.
  void MapCheckMarkers();
  /// Glides the map to a marker, in place of any pan that is under way.
  void PanTo(Ref<GameObject> marker);
  void MapSelectPinButton(int pin);
  void CheckRoadLock();
  /// Every frame: the pins stand on their places, whatever moved the map.
  void MapMarkersPosition();

 private:
  bool IsOpen(int pin) const;
  /// The stored pin. A route drive stores a station's number there, which may be no open pin.
  int ChosenPin() const;

  RefList<StationSelectionUI> sortedGoForMap;
  SequenceHandle moveToSelectedMarkerCoro;
};

}  // namespace coachline
