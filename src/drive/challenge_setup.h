#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

struct EventRecord;

/// The dashboard of one kind of challenge; a kind has only the pieces that it needs.
struct ChallengeBoard {
  Ref<GameObject> root, timeParent, checkpointParent, lapParent;
  Ref<Label> timer, points, requiredPoints, checkpoint, totalCheckpoints, lap, totalLaps;
  Ref<ProgressBar> progress;
  Ref<GameObject> boostButton;
  Ref<Label> boostPrice, boostAmount;

  void ShowPoints(float scored, int required) const;
};

/// The steps that every challenge takes from its start to "GO!", and its one verdict.
class ChallengeSetup : public DriveTopic {
 public:
  Ref<GameObject> course;  // the root of the running or the last course
  Ref<GameObject> extraTimeParent;
  /// Ends the extra-time notice, once its fade is over.
  void DisableExtraTimeParent() { extraTimeParent->SetActive(false); }
  Ref<Label> extraTimeLabel;

  const EventRecord& Event() const;
  /// Waits a moment behind the fade, then clears the way for a challenge with this dashboard.
  Sequence Open(const ChallengeBoard* dashboard, bool clearTraffic);
  /// Builds the event's course from a folder such as "TimeTrials", and reads its checkpoints.
  void LoadCourse(const std::string& folder);
  /// Offline at a pose; online on the start grid.
  void PlaceBus(const Pose& start) const;
  Pose MarkerPose() const;
  /// Counts down; at its end the boost is on offer, and with `timed` the clock runs.
  Sequence CountDown(bool timed);
  /// Hides the dashboard and removes the course after so many seconds.
  void Close(float afterSeconds);

  /// Each does nothing once the event has had its verdict.
  void Win() const;
  void Fail() const;
  bool Undecided() const;

  /// Takes a boost's diamond; without one, opens the market instead.
  bool PayForBoost() const;
  void Announce(const std::string& text) const;
  void ExtraTime();

  /// Places each line's marker for the level that the player has reached.
  void OnStartCall() override;

 private:
  const ChallengeBoard* board = nullptr;
};

/// The pose lowered or raised so that the player's bus stands on the ground under it.
Pose OnGround(Pose pose);
/// Puts the player's bus down at rest on the ground, with the camera behind it and no traffic in
/// its place.
void TeleportBus(const Pose& pose);

}  // namespace coachline
