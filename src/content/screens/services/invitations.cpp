/*
 * Builds the panels for inviting friends: the prize tiers, the player's own link and two dialogs
 * that tell of prizes. BuildInvitations fetches the GarageInvitations topic, which receives the
 * panels and labels and answers the buttons. The text field for the link goes to a DeepLinkRef on
 * the garage's owner instead.
 */
#include "content/screens/services/service_screens.h"
#include "garage/garage_invitations.h"
#include "services/deep_link.h"
#include "services/referrals.h"

namespace coachline {
namespace {

// Number of friends, then the prize in cash: three friends bring 25000. The tiers rise in both,
// and invites receives them in this order.
constexpr std::pair<int, int> kTiers[] = {
    {1, 10000}, {3, 25000}, {10, 60000}, {25, 150000}, {50, 400000}};
// Five tiers take 730 of the panel's 820, which leaves 90 for the gaps and margins. A sixth would
// not fit at this width.
constexpr float kTierWidth = 146;

void BuildTiers(const Ui& ui, GarageInvitations& invitations) {
  const DialogUi panel = ui.Dialog("invitePanel", "INVITE FRIENDS", "group_add", 820);
  invitations.invitePanel = panel;
  panel.Message(
      "Each friend who starts the game through your link gets a prize, and brings you closer to "
      "yours.");
  const auto row = panel.Row(theme::kGapSmall);
  for (const auto& [friends, prize] : kTiers) {
    const auto tier = row.Box("tier", {kTierWidth, 118}, theme::kWell, theme::kControlRadius);
    // The labels are made without text, and the numbers are stored beside them so that
    // GarageInvitations can write both.
    invitations.invites.push_back(
        {friends, prize,
         tier.Value("inviteFriendsText", 130, theme::kTitle)
             .WithIcon("group", theme::kAmber)
             .At(0, 22),
         tier.Price(Currency::Cash, "invitePriceText", 134, theme::kStrong).At(0, -28)});
  }
  invitations.inviteBar = panel.Bar("inviteBar", panel.innerWidth, theme::kCash);
  invitations.inviteCountLabel =
      panel.Stat("inviteCountLabel", "Friends who have joined", 380, "how_to_reg");
  panel.Secondary("HideReferrerPanel", "CLOSE",
                  [&invitations] { invitations.HideReferrerPanel(); });
  panel.Primary(
      "ShowInvitePanel", "INVITE", [&invitations] { invitations.ShowInvitePanel(); }, "send");
}

void BuildSharing(const Ui& ui, GarageInvitations& invitations, DeepLinkRef& links) {
  const DialogUi panel = ui.Dialog("invitePanel2", "YOUR LINK", "link", 640);
  invitations.invitePanel2 = panel;
  panel.Message("Send this link to a friend who plays on the same server.");
  // The dots stand in until a link is written here. The text is 24 narrower than its well, which
  // keeps a long link off the edges.
  links.inputShortLink =
      panel.Box("well", {panel.innerWidth, 58}, theme::kWell, theme::kControlRadius)
          .Value("inputShortLink", panel.innerWidth - 24, theme::kStrong, "…")
          .Tint(theme::kDiamond);
  panel.Secondary("HideReferrerPanel", "CLOSE",
                  [&invitations] { invitations.HideReferrerPanel(); });
  // Both operations are static, so they are passed as they are, with no object to capture.
  panel.Secondary("ShareSocial", "SHARE", GarageInvitations::ShareSocial, "share");
  panel.Primary("ShareInvite", "COPY LINK", GarageInvitations::ShareInvite, "content_copy");
}

}  // namespace

void BuildInvitations(const Ui& ui, MainGarageManager& garage) {
  GarageInvitations& invitations = garage.Topic<GarageInvitations>();
  BuildTiers(ui, invitations);
  BuildSharing(ui, invitations, garage.Owner().Add<DeepLinkRef>());
  garage.Owner().Add<CloudReceiveAndSend>();

  // With an empty action, OK only hides the dialog. The amount is left blank because it depends on
  // the tier reached.
  const PrizeDialog prize =
      AddPrizeDialog(ui, "inviteSuccesfulPanel", Currency::Cash, "", "CloseInvitePrize", {});
  invitations.inviteSuccesfulPanel = prize.dialog;
  invitations.inviteSuccesfulPrice = prize.amount;

  const PrizeDialog welcome =
      AddPrizeDialog(ui, "inviteRefPanel", Currency::Cash, "20,000", "HideInvitedBy",
                     [&invitations] { invitations.HideInvitedBy(); });
  invitations.inviteRefPanel = welcome.dialog;
  invitations.inviteRefText = welcome.dialog.Value("inviteRefText", 0, theme::kBody).Size(400, 60);
  // The line is made after the amount and the OK button, so it would come last in the dialog.
  // Taking the amount's index puts it just above the amount.
  invitations.inviteRefText->Owner().SetSiblingIndex(welcome.amount.Object().SiblingIndex());
}

}  // namespace coachline
