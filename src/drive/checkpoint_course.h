#pragma once

#include "drive/challenge_setup.h"

namespace coachline {

/// Leads the bus from checkpoint to checkpoint: time trials, parkour, and the last step of a route.
class CheckpointCourse : public DriveTopic {
 public:
  RefList<GameObject> checkpoints;
  Ref<GameObject> lastCheckpointPosition;
  int currentLap = 0;

  ChallengeBoard timeTrial, parkour;
  Ref<GameObject> restartCarButton, returnParkourButton, returnParkourAdvisorParent;

  Sequence StartTimeTrial(bool online);
  Sequence StartParkour();
  /// Shows the marker, made from `path` if there is none, on the first checkpoint.
  void UseMarker(const char* path, Color tint, const ChallengeBoard& dashboard);
  /// The bus has reached the marker.
  void MoveCheckpointCollider();
  void FailedEvent() const;

  void ReturnParkour();
  void NextParkourCheckpoint();
  void FalledFromParkour() const;
  void ActivateReturnParkourAdvisor() const;
  void DisableReturnParkourAdvisor() const;

  void CleanUpAfterFinish(const std::string& eventType);
  void CleanUpAfterCancel(const std::string& eventType);

  void Awake() override;

 private:
  void GoTo(int checkpoint);
  void Tint(Color tint) const;
  void EndLap();
  void EndParkour() const;

  const ChallengeBoard* board = nullptr;
};

}  // namespace coachline
