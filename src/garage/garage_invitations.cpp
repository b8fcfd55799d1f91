/*
 * Shows the invitation tiers and pays prizes for friends who joined and for having been invited.
 * ShowReferrerCount compares the server's count with the saved one, moves the bar and adds a
 * tier's prize to the cash. Both ways of opening the panel fill in the tier labels first, and
 * refresh the cash label after paying.
 */
#include "garage/garage_invitations.h"

#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "garage/garage_menus.h"
#include "garage/garage_rewards.h"
#include "services/deep_link.h"
#include "services/referrals.h"

namespace coachline {
namespace {

constexpr int kInvitedPrize = 20000;

}  // namespace

void GarageInvitations::ShowReferrerCount() {
  if (!Topic<GarageRewards>().HasNetwork()) return;
  DeepLinkRef::Instance->OnBtn_CreateDeepLink();
  Show(invitePanel);
  Hide(invitePanel2);
  FillTiers();
  // The count reads 0 until the server has answered, which must not make a tier payable again.
  const int seen = keys::InviteCount.Get();
  const int count = std::max(CloudReceiveAndSend::Instance->referenceCount, seen);
  inviteBar->SetValue(ProgressOf(count));
  inviteCountLabel->text = std::to_string(count);
  // An unchanged count ends here, so reopening the panel does not pay the same tier twice.
  if (count == seen) return;
  keys::InviteCount.Set(count);
  const auto tier = std::ranges::find(invites, count, &Invite::inviteFriends);
  if (tier == invites.end()) return;
  keys::Cash.Add(tier->invitePrices);
  inviteSuccesfulPrice->text = FormatNumber(tier->invitePrices, "n0");
  Show(inviteSuccesfulPanel);
  Topic<GarageMenus>().UpdateMainLabels();
}

void GarageInvitations::FillTiers() const {
  for (const Invite& tier : invites) {
    tier.inviteFriendsText->text = std::to_string(tier.inviteFriends);
    tier.invitePriceText->text = FormatNumber(tier.invitePrices, "n0");
  }
}

// Each tier adds its own share, from the tier before it to itself, so the tiers must be in rising
// order and there must be at least one. With tiers of 5 and 10, 5 friends give 1 + 0, and 1 / 2
// fills half the bar.
float GarageInvitations::ProgressOf(int friends) const {
  float tiersPassed = 0;
  int previous = 0;
  for (const Invite& tier : invites) {
    tiersPassed += InverseLerp(static_cast<float>(std::exchange(previous, tier.inviteFriends)),
                               static_cast<float>(tier.inviteFriends), static_cast<float>(friends));
  }
  return tiersPassed / static_cast<float>(invites.size());
}

void GarageInvitations::ShowInvitePanel() {
  Hide(invitePanel);
  Show(invitePanel2);
}

void GarageInvitations::ShareInvite() { DeepLinkRef::Instance->OnBtn_ShareLink(); }

// The welcome stands over the tiers, so that a new player sees what inviting others pays.
void GarageInvitations::ShowInvitedBy(const std::string& name) {
  FillTiers();
  Show(invitePanel, inviteRefPanel);
  keys::Cash.Add(kInvitedPrize);
  inviteRefText->text = "You have been invited by " + name + " and won a prize.";
  Topic<GarageMenus>().UpdateMainLabels();
}

}  // namespace coachline
