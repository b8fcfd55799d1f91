#pragma once

#include "drive/challenge_setup.h"

namespace coachline {

/// Drains the bar on its object.
class SliderDecreaseValueOverTime : public Component {
 public:
  void Refill(float seconds) { left = time = seconds; }
  void Update() override;

 private:
  float time = 1, left = 0;  // s
};

/// The challenges that are won on points: box smashing and drifting; and the online drag race.
class StuntEvents : public DriveTopic {
 public:
  ChallengeBoard streetShow, drift, drag;
  Ref<GameObject> smashPointParent, doubleDriftParent;
  Ref<Label> smashPointLabel;
  Ref<SliderDecreaseValueOverTime> doubleDriftSliderDecrease;

  int smashPoints = 0;
  float currentDriftPoints = 0;
  int requiredPointsToComplete = 0;

  Sequence StartStreetShow();
  void StreetShowPointUp(int points);
  void StreetShowPointDown(int points) { StreetShowPointUp(-points); }

  Sequence StartDriftExtreme(bool online);
  /// Credits a finished drift to the running challenge.
  void AddDriftPoints(float points);
  void DoubleDrift();
  void ResetWrongWay() const;
  void JudgeAtLastCheckpoint();

  Sequence StartDragRace(bool online);

  void CleanUpAfterFinish(const std::string& eventType);
  void CleanUpAfterCancel(const std::string& eventType) { CleanUpAfterFinish(eventType); }

 private:
  void EndDoubleDrift();
  void EndDragRace() const;

  int tempSmashPoints = 0;  // the sum that the pop-up shows
  bool smashing = false;
  CallHandle smashCo, doubleDriftCo;
};

}  // namespace coachline
