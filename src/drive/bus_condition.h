#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Crash cries, burst tyres and engine smoke, and the pickups that mend them.
class BusCondition : public DriveTopic {
 public:
  Ref<GameObject> tireCollectedEffect, repairedEffect, doubleScoreEffect;
  bool crashedCar = false;

  void CrashedCar(float intensity) const;
  void BurnedTires();
  void CrashedCarFinished();
  void TireTrigger(GameObject& trigger);
  void RepairCarTrigger(GameObject& trigger);
  void DoubleScoreTrigger(GameObject& trigger) const;
  void DisableEffects() const;

  void Awake() override;
  void OnStartCall() override;

 private:
  RefList<GameObject> bareRims;
  Ref<GameObject> crashFinishedSmoke;
};

}  // namespace coachline
