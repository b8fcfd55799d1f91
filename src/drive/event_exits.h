#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// The ways out of an event and its result: continue, retry and leave.
class EventExits : public DriveTopic {
 public:
  void FinishedContinue();
  void ContinueRacingBtn() { RetryButton(false); }
  void RetryButton(bool retry);
  /// From a result panel.
  void LeaveButton();
  /// From a running event.
  void LeaveEventYesButton();
  /// Tears the event down.
  void CancelEvent();
  void StopCarForVisual() const;

 private:
  Sequence FinishedContinueCo();
  Sequence LeaveChallenge();
  void FlashOut() const;
  void HandBackControl() const;
  /// Online there is only one way out; true if it was taken.
  bool LeaveOnlineGame() const;

  SequenceHandle leaving;
};

}  // namespace coachline
