#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Counts how far this drive and the running route have gone, and stores the totals.
class DriveDistances : public DriveTopic {
 public:
  /// The world is a model: each of its units counts as this many metres.
  static constexpr float kMetresPerUnit = 9;

  float driveKM = 0;
  float driftKM = 0;
  float jumpKM = 0;
  bool record = false;
  float _totalDistance = 0;  // metres of the running route
  int totalCollectedCash = 0;

  void UpdateDriveKM();
  void SaveCurrentValues() const;
  void ToggleRecord();
  void RecordDistance();
  void SaveGame() const;

  void OnAwakeCall() override;
  void OnStartCall() override;
  void Update() override;
  /// Closing the game mid-drive keeps the distance, as a pause would.
  void OnQuit() override;

 private:
  float startedDriveKM = 0;
  float startedCarDriveKM = 0;
  float startedDriftKM = 0;
  float startedJumpKM = 0;
  Vec3 lastCarPosition{0};
  Vec3 _previosLoc{0};
};

}  // namespace coachline
