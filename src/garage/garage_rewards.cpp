/*
 * Offers rewarded advertisements and follow buttons, pays for them, and opens the daily rewards.
 * Start registers this object as the listener; RequestAd then shows the loading panel, and
 * OnRewardResult removes it and warns or pays. Money goes into the saved keys, so UpdateMainLabels
 * has to follow a payment for the top bar to show it.
 */
#include "garage/garage_rewards.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/device/device.h"
#include "garage/garage_back.h"
#include "garage/garage_menus.h"
#include "garage/garage_notices.h"
#include "garage/garage_settings.h"
#include "services/game_analytics.h"

namespace coachline {
namespace {

constexpr int kAdDiamonds = 10;
constexpr int kAdCash = 1000;

}  // namespace

void GarageRewards::Start() {
  Advertisements::sceneListener = Owner();
  // An advertisement may have become ready before this object was listening, so the state is read
  // once here.
  ShowOffers(Advertisements::IsRewardedReady());
  if (keys::InstagramFollowed.Get() != 1) ShowInstagramButton();
  if (keys::YoutubeFollowed.Get() != 1) ShowYoutubeButton();
}

void GarageRewards::ShowOffers(bool ready) {
  for (const Ref<GameObject>& button : watchAdsPanel) button->SetActive(ready);
}

void GarageRewards::ShowRewardedVideoHome() {
  GameAnalytics::Clicked("HomeRewarded");
  ShowRewardedVideo();
}

void GarageRewards::ShowRewardedVideoCarsSelect() {
  GameAnalytics::Clicked("CarsSelectRewarded");
  ShowRewardedVideoCash();
}

void GarageRewards::RequestAd(RewardType type) {
  Show(Topic<GarageNotices>().adLoadingParent);
  Advertisements::Instance->ShowRewardedAd(type);
}

void GarageRewards::AskRewarded() {
  if (Advertisements::IsRewardedReady()) FadeIn(askRewardedParent);
}

void GarageRewards::OnRewardResult(RewardType type, Result result) {
  GarageNotices& notices = Topic<GarageNotices>();
  // Both panels go whatever the result, or a skipped or failed video would leave the loading panel
  // up.
  Hide(askRewardedParent, notices.adLoadingParent);
  if (result == Result::Skipped) notices.MainWarning("Video was skipped!");
  if (result == Result::Failed) {
    notices.MainWarning(TheDevice().networkReachable
                            ? "Loading video... Please try again later."
                            : "Failed to show video. Check your internet connection please.");
  }
  if (result != Result::Finished || (type != RewardType::Reward && type != RewardType::EventCash))
    return;
  // Diamonds are paid for each finished video of this type, but cash only when the timer allows
  // it.
  if (type == RewardType::Reward) {
    keys::Diamond.Add(kAdDiamonds);
    Show(rewardAdSuccesParent);
  } else if (RewardedAdTimer::Pays()) {
    keys::Cash.Add(kAdCash);
    Show(rewardAdSuccesParentCash);
  }
  RewardedAdTimer::Restart();
  Topic<GarageMenus>().UpdateMainLabels();
}

void GarageRewards::CloseRewardedAdSucces() {
  GameAnalytics::Clicked("RewardedAdSuccesOk");
  Hide(rewardAdSuccesParent, rewardAdSuccesParentCash);
}

void GarageRewards::OpenInstagramFromRewarded() {
  GameAnalytics::Clicked("HomeInstagram");
  Topic<GarageSettings>().OpenInstagram();
  PayForFollowing(keys::InstagramFollowed, instaFollowSuccessParent, instaFollowButton);
}

void GarageRewards::OpenYoutubeFromRewarded() {
  Topic<GarageSettings>().OpenYoutube();
  PayForFollowing(keys::YoutubeFollowed, youtubeFollowSuccessParent, youtubeFollowButton);
}

void GarageRewards::PayForFollowing(const IntKey& followed, Ref<GameObject> success,
                                    Ref<GameObject> button) {
  // The button goes on any tap, but the diamond is paid once: the first tap sets the key to 1, and
  // a later one returns at the check.
  Hide(button);
  if (followed.Get() == 1) return;
  FadeIn(success);
  keys::Diamond.Add(1);
  followed.Set(1);
  Topic<GarageMenus>().UpdateMainLabels();
}

void GarageRewards::ShowDailyRewardsButtons(bool shown) {
  dailyRewardsButton->SetActive(shown);
  dailyRewardsButtonMain->SetActive(shown);
}

void GarageRewards::OpenDailyRewards() {
  // The server may answer while an offer's showroom stands in for the garage.
  if (!Topic<GarageMenus>().uiRootObject->Active()) return;
  Topic<GarageMenus>().TranslateDelay([this] { OpenDailyRewardsDelay(); });
}

void GarageRewards::OpenDailyRewardsDelay() {
  GameAnalytics::Clicked("UpBarDailyRewards");
  // This is a reference, so the assignment at the end changes the manager's own state, and a
  // second request then stops at the check below.
  AltMenu& overlay = Manager().currentAltMenu;
  if (!HasNetwork() || overlay == AltMenu::DailyRewardsMenu) return;
  // The market or the settings are closed first, by the same path as Back. `overlay` is set only
  // afterwards, so that closing them can't overwrite it.
  if (TheManager::marketParent || overlay == AltMenu::Settings) Topic<GarageBack>().BackButton();
  FadeIn(dailyRewardsParent);
  overlay = AltMenu::DailyRewardsMenu;
}

void GarageRewards::CloseDailyRewards() { Topic<GarageBack>().BackButton(); }

bool GarageRewards::HasNetwork() {
  if (!TheDevice().networkReachable)
    Topic<GarageNotices>().MainWarning("Check your internet connection please.");
  return TheDevice().networkReachable;
}

}  // namespace coachline
