#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

enum class EventTypeOnline;

/// The ways out of the garage: each stores what the driving scene needs to know, and leaves.
class GarageExits : public GarageTopic {
 public:
  Ref<GameObject> fadeClose, onlineModeParent, waitingPanel;

  /// Makes the shown bus the current one and opens the modes.
  void DriveButton();
  void FreeModeButton();
  void TrafficModeButton();
  void TrafficModeButtonDelay();
  void MapDriveButton();
  void SelectedMapDriveButton();
  void OpenMapsButton();

  void OnlineModeButton();
  void OnlineFreeButton();
  void OnlineRaceButton();
  void OnlineDragRaceButton();
  void OnlineDriftButton();
  void CancelOnline();
  /// Shows a warning, and is true, when there is no network.
  bool InternetError();

  /// Spares the paint its overlay when there is nothing in it.
  static void CheckMaterialForOptim();

 private:
  Sequence DriveCo();
  void StartOnline(EventTypeOnline type);
};

}  // namespace coachline
