#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// The market of the garage and of a drive: diamonds for cash, and the way to the invitations.
class ShopManager : public Component {
 public:
  int requiredDiamond = 10;
  int cashToBuy = 6000;

  Ref<GameObject> notEnoughDiamondParent, confirmationParent, invitePanelCard;
  Ref<Label> confirmationLabel;
  /// A drive has no top bar to go back or to show the money, so the market brings its own.
  Ref<GameObject> backButtonOnGamePlay;
  Ref<Label> cashLabel, diamondLabel;
  /// The market's own page, which hides what is behind it, such as the full map.
  Ref<GameObject> background;

  void AskConfirmation() const;
  void Confirm() const;
  void CloseNotEnoughDiamonds() const { notEnoughDiamondParent->SetActive(false); }
  void CloseConfirmation() const { confirmationParent->SetActive(false); }
  static void InviteFriend();
  static void CloseMarketButton();
  std::string Question() const;

  void Awake() override;
  void OnEnable() override { UpdateMoneyLabels(); }

 private:
  void UpdateMoneyLabels() const;
};

}  // namespace coachline
