#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Leads the bus from checkpoint to checkpoint, and puts it back when it leaves the world.
class CheckpointCourse : public DriveTopic {
 public:
  RefList<GameObject> checkpoints;
  Ref<GameObject> restartCarButton;

  Sequence StartTimeTrial(bool online);
  Sequence StartParkour();
  void FailedEvent();
  void CleanUpAfterFinish(const std::string& eventType);
  void CleanUpAfterCancel(const std::string& eventType);
  void MoveCheckpointCollider();
  void RestartZone(Ref<GameObject> point);
};

}  // namespace coachline
