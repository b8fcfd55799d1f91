#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

/// What drifts and jumps earn, and their pop-ups. `StuntMeter` does the measuring.
class FreeRoamScore : public DriveTopic {
 public:
  Ref<GameObject> scorePopupParent, scorePopupParentScale, bestScoreParent, cashBonusParent;
  Ref<Label> scoreLabel, scoreTypeLabel, extraNosLabel, bestScoreLabel;

  bool collidedDrifting = false;
  float bestDriftScore = 0;
  float totalJumpScore = 0;
  bool cashBonusActive = false;
  int bonusCashTemp = 0;

  bool PopupShown() const { return scorePopupParent->ActiveSelf(); }
  void StartedScore() const;
  void DriftingScore() const;
  void JumpedScore();
  /// Ends the drift in a second, unless the bus is sliding again by then.
  void FinalizeDrifting();
  void FinishedScore();
  void FinishedJumpScore();
  /// The running drift is lost.
  void CollidedCar();
  void DisableScorePopup() const { scorePopupParent->SetActive(false); }
  /// Runs every frame, after the measuring.
  void UpdatePopups();
  void CashBonusAreaEnter();
  void CashBonusAreaExit();

  void Awake() override;
  void OnStartCall() override;

 private:
  void EndDriftIfOver();
  void ExtraNos(float score) const;

  float bonusStartedScore = 0;
};

}  // namespace coachline
