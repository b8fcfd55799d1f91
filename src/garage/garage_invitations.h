#pragma once

#include <vector>

#include "garage/main_garage_manager.h"

namespace coachline {

/// The invitation panel with its prize tiers, and the notice for a player who was invited.
class GarageInvitations : public GarageTopic {
 public:
  /// A prize for a number of friends.
  struct Invite {
    int inviteFriends = 0;
    int invitePrices = 0;
    Ref<Label> inviteFriendsText, invitePriceText;
  };

  std::vector<Invite> invites;
  Ref<GameObject> invitePanel, invitePanel2, inviteSuccesfulPanel, inviteRefPanel;
  Ref<ProgressBar> inviteBar;
  Ref<Label> inviteCountLabel, inviteSuccesfulPrice, inviteRefText;

  void ShowReferrerCount();
  void ShowInvitePanel();
  void HideReferrerPanel() { Hide(inviteSuccesfulPanel, invitePanel, invitePanel2); }
  static void ShareInvite();
  static void ShareSocial() { ShareInvite(); }
  void ShowInvitedBy(const std::string& name);
  void HideInvitedBy() { Hide(invitePanel, inviteRefPanel); }

 private:
  /// The bar's fill, on which the tiers lie evenly apart.
  float ProgressOf(int friends) const;
  void FillTiers() const;
};

}  // namespace coachline
