/*
 * Runs the shop that trades diamonds for cash, in the garage and while driving. AskConfirmation
 * compares the balance with the price and opens either the question or the notice of too few
 * diamonds; Confirm compares again, trades and refreshes the labels. Both work on cashToBuy and
 * requiredDiamond, which must hold the chosen offer before the question is asked.
 */
#include "services/shop_manager.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/drive_market.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "garage/garage_invitations.h"
#include "garage/garage_menus.h"

namespace coachline {
namespace {

bool InGarage() { return TheManager::currentScene == "MainGarage"; }

}  // namespace

void ShopManager::Awake() {
  TheManager::shopManager = this;
  invitePanelCard->SetActive(InGarage());
  backButtonOnGamePlay->SetActive(!InGarage());
}

void ShopManager::UpdateMoneyLabels() const {
  cashLabel->text = FormatNumber(keys::Cash.Get(), "n0");
  diamondLabel->text = FormatNumber(keys::Diamond.Get(), "n0");
  // Either screen may be missing where the shop is open, so each is updated only if it exists.
  if (MainGarageManager::Instance) Garage<GarageMenus>().UpdateMainLabels();
  if (MenuController::Instance) MenuController::Instance->UpdateMainLabels();
}

std::string ShopManager::Question() const {
  return "Are you sure you wish to get " + FormatNumber(cashToBuy, "n0") +
         " Cash in exchange for " + FormatNumber(requiredDiamond, "n0") + " Diamonds?";
}

void ShopManager::AskConfirmation() const {
  // The question is filled in for both panels. A balance equal to the price is enough: at a price
  // of 50, 50 diamonds ask and 49 open the notice.
  confirmationLabel->text = Question();
  (keys::Diamond.Get() < requiredDiamond ? notEnoughDiamondParent : confirmationParent)
      ->SetActive(true);
}

void ShopManager::Confirm() const {
  CloseConfirmation();
  // The balance may have changed since the question: with 80 diamonds and a price of 50, a second
  // press finds 30 and buys nothing.
  if (keys::Diamond.Get() < requiredDiamond) return;
  keys::Diamond.Add(-requiredDiamond);
  keys::Cash.Add(cashToBuy);
  UpdateMoneyLabels();
}

void ShopManager::InviteFriend() { Garage<GarageInvitations>().ShowReferrerCount(); }

void ShopManager::CloseMarketButton() {
  // Only the current scene's side is evaluated, so the other scene's market isn't looked up.
  InGarage() ? Garage<GarageMenus>().CloseMarket() : Drive<DriveMarket>().CloseMarket();
}

}  // namespace coachline
