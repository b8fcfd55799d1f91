#pragma once

#include "garage/main_garage_manager.h"
#include "services/advertisements.h"

namespace coachline {

struct IntKey;

/// The garage's rewarded advertisements, its home screen's follow buttons, and the doors to the
/// daily rewards and the free-money panel.
class GarageRewards : public GarageTopic, public RewardListener {
 public:
  /// The buttons that are shown only while a rewarded advertisement is ready.
  RefList<GameObject> watchAdsPanel;
  Ref<GameObject> askRewardedParent, rewardAdSuccesParent, rewardAdSuccesParentCash;
  Ref<GameObject> instaFollowButton, youtubeFollowButton;
  Ref<GameObject> instaFollowSuccessParent, youtubeFollowSuccessParent;
  Ref<GameObject> dailyRewardsParent, dailyRewardsButton, dailyRewardsButtonMain;
  Ref<GameObject> freeMoneyParent;

  void ShowRewardedVideoHome();
  void ShowRewardedVideo() { RequestAd(RewardType::Reward); }
  void ShowRewardedVideoCarsSelect();
  void ShowRewardedVideoCash() { RequestAd(RewardType::EventCash); }
  void AskRewarded();
  void CloseRewardedAdSucces();

  void ShowInstagramButton() { FadeIn(instaFollowButton); }
  void ShowYoutubeButton() { FadeIn(youtubeFollowButton); }
  void OpenInstagramFromRewarded();
  void OpenYoutubeFromRewarded();
  void CloseInstaFollowSuccess() { Hide(instaFollowSuccessParent); }
  void CloseYoutubeFollowSuccess() { Hide(youtubeFollowSuccessParent); }

  bool DailyRewardsShowing() const {
    return dailyRewardsParent && dailyRewardsParent->ActiveSelf();
  }
  void ShowDailyRewardsButtons(bool shown);
  void OpenDailyRewards();
  void OpenDailyRewardsDelay();
  void CloseDailyRewards();
  void OpenFreeMoneyButton() { Show(freeMoneyParent); }
  /// Warns the player when there is none.
  bool HasNetwork();

  void OnRewardResult(RewardType type, Result result) override;
  void ShowOffers(bool ready) override;
  void Start() override;

 private:
  void RequestAd(RewardType type);
  void PayForFollowing(const IntKey& followed, Ref<GameObject> success, Ref<GameObject> button);
};

}  // namespace coachline
