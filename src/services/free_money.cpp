/*
 * Pays the rewards for following pages and shows which are done, from flags in the saved keys.
 * Follow takes a page's index into the table, opens its address, records and pays the reward, then
 * opens the success panel, which refreshes the buttons and the counter. As the looks are derived
 * from the flags, the same two checks serve both opening the panel and paying.
 */
#include "services/free_money.h"

#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "garage/garage_menus.h"
#include "garage/garage_rewards.h"

namespace coachline {
namespace {

constexpr int kCountedRewards = 5;

}  // namespace

// A page's index here is also that of its pair in followButtons, so both must keep one order. The
// number is the amount paid: 5000 in cash where the last field is false, 2 or 1 in diamonds where
// it is true.
const std::array<FreeMoneyManager::Page, 6> FreeMoneyManager::kPages{{
    {"FollowCompanyInstaButton", "instagramUrl", &keys::InstagramFollowed, 5000, false},
    {"FollowGameInstaButton", "gameInstagramUrl", &keys::KVTInstagramFollowed, 5000, false},
    {"FollowYoutubeButton", "youtubeUrl", &keys::YoutubeFollowed, 2, true},
    {"FollowTiktokButton", "tiktokUrl", &keys::TiktokFollowed, 5000, false},
    {"FollowTwitterButton", "twitterUrl", &keys::TwitterFollowed, 5000, false},
    {"FollowLinkedinButton", "linkedinUrl", &keys::LinkedinFollowed, 1, true},
}};

void FreeMoneyManager::ButtonPair::ShowDone() const {
  active->SetActive(false);
  passive->SetActive(true);
}

// Whenever the panel opens, as the home screen's buttons share two of the keys.
void FreeMoneyManager::OnEnable() {
  CheckStatus();
  CheckActiveCount();
}

void FreeMoneyManager::CheckStatus() const {
  for (size_t page = 0; page < kPages.size(); ++page) {
    // Pairs are only moved to the done look; an unset flag leaves its pair as it was.
    if (kPages[page].followed->Get() == 1) followButtons[page].ShowDone();
  }
}

void FreeMoneyManager::CheckActiveCount() const {
  // Counts down and stops at zero: an ActiveCount of 2 shows 3, and 6 shows 0 instead of -1.
  freeMoneyCount->text = std::to_string(std::max(kCountedRewards - keys::ActiveCount.Get(), 0));
}

void FreeMoneyManager::WatchAdButton() const {
  Garage<GarageRewards>().ShowRewardedVideoCarsSelect();
  watchVideo.ShowDone();
  CheckActiveCount();
}

void FreeMoneyManager::Follow(size_t page) const {
  // An index past the table throws here, before a page is opened or paid for.
  const Page& followed = kPages.at(page);
  TheDevice().OpenUrl(Settings::Current().Get(followed.urlSetting));
  // The flag and the count must be set before OpenSuccessPanel, which reads both to refresh the
  // panel.
  followed.followed->Set(1);
  (followed.diamonds ? keys::Diamond : keys::Cash).Add(followed.amount);
  keys::ActiveCount.Add(1);
  OpenSuccessPanel(followed.amount, followed.diamonds);
}

void FreeMoneyManager::OpenSuccessPanel(int amount, bool diamonds) const {
  ClosePanelButton();
  (diamonds ? successDiamondPanel : successCashPanel)->SetActive(true);
  (diamonds ? successDiamondLabel : successCashLabel)->text = "+" + FormatNumber(amount, "n0");
  CheckStatus();
  CheckActiveCount();
  Garage<GarageMenus>().UpdateMainLabels();
}

}  // namespace coachline
