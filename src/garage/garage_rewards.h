#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

/// Rewards and social prompts, as the rest of the garage sees them.
class GarageRewards : public GarageTopic {
 public:
  Ref<GameObject> dailyRewardsParent;
  /// The buttons that are shown only while a rewarded advertisement is ready.
  RefList<GameObject> watchAdsPanel;

  bool DailyRewardsShowing() const {
    return dailyRewardsParent && dailyRewardsParent->ActiveSelf();
  }

  void OpenDailyRewards() {}    // TODO: the daily rewards panel.
  void HomeRewardedButton() {}  // TODO: an advertisement for free diamonds.
  void InviteButton() {}        // TODO: the invitation panel.
  void HomeFollowButton() {}    // TODO: the reward for following the maker's page.
};

}  // namespace coachline
