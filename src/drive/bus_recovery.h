#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Puts a stranded or sunken bus back on the road.
class BusRecovery : public DriveTopic {
 public:
  /// The reset button.
  void ResetCar();
  /// Fades, and respawns the bus at the restart point nearest to it.
  void RestartZone();

 private:
  Sequence RestartZoneCar();
  bool ResetOnlineRacer() const;

  SequenceHandle respawn;
};

}  // namespace coachline
