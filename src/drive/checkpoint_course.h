#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Leads the bus from checkpoint to checkpoint, and puts it back when it leaves the world.
class CheckpointCourse : public DriveTopic {
 public:
  void MoveCheckpointCollider();
  void RestartZone(Ref<GameObject> point);
};

}  // namespace coachline
