#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// The offers of a drive: rewarded advertisements, boosts and the market.
class RewardedBoosts : public DriveTopic {
 public:
  void ShowAdEvent(EventProperties& event);
  void OpenMarket();

  // TODO: the offers of the result panels.
  bool RewardedReady() const { return false; }
  void DoubleCashButton() {}
  void NitroVideoButton() {}
  void OnResultsOpened() {}
  void OnResultsClosed() {}
};

}  // namespace coachline
