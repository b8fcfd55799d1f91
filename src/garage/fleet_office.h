#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

/// Hired drivers, the maps and the objectives, as the rest of the garage sees them.
class FleetOffice : public GarageTopic {
 public:
  void ShowDriversPanel() {}  // TODO: the drivers panel.
  void ShowMapsPanel() {}     // TODO: the drivers' map.
  void ShowObjectives() {}    // TODO: fade the objectives panel in.
  void UnlockMapYes() {}      // TODO: pay for the chosen driving map and unlock it.
  /// TODO: hide `driverParent`, and `driverAltPanel` when it is open.
  void HideDrivers() {}
  /// TODO: hide `mapsParent` and `mapsAltPanel`, and destroy the drivers' avatars on the map.
  void HideMaps() {}
  /// TODO: count down in `label` until the driver of a fleet unit is back, stopping any earlier
  /// count.
  void CountDownReturn(const std::string& /*unitId*/, Label& /*label*/) {}
};

}  // namespace coachline
