#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// The barriers that close roads until a career level. Lock k opens at level k + 1.
class RoadLocking : public DriveTopic {
 public:
  RefList<GameObject> RoadLocks;
  RefList<GameObject> RoadLocksForMinimap;
  RefList<GameObject> RoadLocksForNavigationOpen;
  RefList<GameObject> RoadLocksForNavigationClose;

  /// Opens the locks of the present career level.
  void UnlockRoads();

  void OnAwakeCall() override { UnlockRoads(); }
};

}  // namespace coachline
