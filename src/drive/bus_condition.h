#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Crash cries, burst tyres and engine smoke, and the pickups that mend them.
class BusCondition : public DriveTopic {
 public:
  Ref<GameObject> tireCollectedEffect, repairedEffect, doubleScoreEffect;
  bool crashedCar = false;
  float carLife = 0;

  void CrashedCar(float intensity) const;
  void BurnedTires();
  void CrashedCarFinished();
  void TireTrigger(GameObject& trigger);
  void RepairCarTrigger(GameObject& trigger);
  void DoubleScoreTrigger(GameObject& trigger) const;
  void DisableEffects() const;
  void SetCarLife(int life) { carLife += static_cast<float>(life); }

  void Awake() override;
  void OnStartCall() override;

 private:
  RefList<GameObject> bareRims;
  Ref<GameObject> crashFinishedSmoke;
};

}  // namespace coachline
