#pragma once

#include "core/pref_manager_for_station.h"
#include "drive/menu_controller.h"
#include "engine/scene/template.h"

namespace coachline {

class BusStations;

/// A bus route from its ticket to the open road: the station's offer, boarding and departure.
class RouteMission : public DriveTopic {
 public:
  /// The bus stands at `busStation`: shows its tickets, or starts the route chosen in the garage.
  void OfferRoutes();
  void WithdrawOffer();
  void CargoEventUI();
  /// Hides the stations that offer nothing.
  void CargoEventMiniMap();
  void CargoRandomize(int station) const;
  /// Counts every station's open routes again.
  void WaitEvenIconSpawner();

  Sequence StartCargo(bool retry);
  void SkipPassengerfunc() const;
  /// Restarts the running event; a route goes on from its departure.
  void RetryNew();

  /// What ends with a route, whether it was finished or left.
  void EndRoute();
  /// Also undoes a boarding that was cut short.
  void CancelRoute();
  /// Lets the last station's stop zone fire again.
  void ReArmStation() const;

  Ref<BusStations> busStation;
  bool startedMissionsGL = false;

  Ref<GameObject> eventTriggerParentCargo, CargoItemSlider;
  Ref<Label> stationNameLabel;
  /// A ticket: a `StationSelectionUI`.
  Template eventTriggerStationPrefab;
  /// Holds the `CheckPointKeeper` that all routes share.
  Ref<GameObject> stationParent;
  Ref<GameObject> SkipButton, SkipPanel, doorOpenLbl, ReadyGoLbl;

 private:
  void Choose(RouteTriple route, int eventNo);
  void CloseDoors() const;
  void ShowViewAfter(int view) const;
  void AllowReset(bool allowed) const;
  Sequence Board();
  void MoveToDeparture();
  void SetOff();

  Ref<GameObject> finishCheckpoint;
  bool boarded = false;
};

}  // namespace coachline
