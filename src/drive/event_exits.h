#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// The ways out of an event and its result: continue, retry and leave.
class EventExits : public DriveTopic {
 public:
  /// Offers the next event of the finished one's kind, if there is one; else, or pressed again,
  /// goes back to free driving.
  void FinishedContinue();
  /// Starts the offered event.
  void ContinueRacingBtn();
  void RetryButton(bool retry);
  /// The event that the continue-racing offer would start.
  Ref<EventProperties> nextEventProperties;
  /// From a result panel.
  void LeaveButton();
  /// From a running event.
  void LeaveEventYesButton();
  /// Tears the event down.
  void CancelEvent();
  void StopCarForVisual() const;

 private:
  Sequence FinishedContinueCo();
  bool OfferNextEvent();
  Sequence FinishedContinueNoThanks();
  void Restart(bool retry);
  Sequence LeaveChallenge();
  void FlashOut() const;
  void HandBackControl() const;
  /// Online there is only one way out; true if it was taken.
  bool LeaveOnlineGame() const;

  SequenceHandle leaving;
};

}  // namespace coachline
