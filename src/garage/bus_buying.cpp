/*
 * Carries a purchase from the buy button to the closing panel. BuyCar compares the purse with the
 * selected bus's price and opens either the market or the confirmation dialog. That dialog is
 * shared: ConfirmYes goes by the current menu to buy a bus, apply workshop changes or unlock a
 * map. BuyCarYes then takes the price, marks the unit as owned and shows the purchased panel, and
 * ClosePurchased leads on to the player's own buses.
 */
#include "garage/bus_buying.h"

#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "garage/bus_lists.h"
#include "garage/driving_maps.h"
#include "garage/fleet.h"
#include "garage/garage_menus.h"
#include "garage/garage_notices.h"
#include "garage/garage_tutorial.h"
#include "garage/workshop.h"
#include "services/game_analytics.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

constexpr int kLastCopy = 999;

const IntKey& Purse(bool diamonds) { return diamonds ? keys::Diamond : keys::Cash; }

/// The id that the next bought unit of a model gets; empty when there is none left.
std::string NextUnitId(const std::string& model) {
  // The first unit carries the model's own id, later ones a copy number from 1 to 999. The lowest
  // free number wins: with copies 1 and 3 owned, the next is 2.
  if (keys::Owned(model).Get() == 0) return model;
  for (int copy = 1; copy <= kLastCopy; ++copy) {
    if (keys::Owned(Fleet::CopyId(model, copy)).Get() == 0) return Fleet::CopyId(model, copy);
  }
  return {};
}

}  // namespace

void BusBuying::AskToConfirm(int price, bool inDiamonds) {
  (inDiamonds ? diamondConfirmPriceLabel : buyPriceLabel)->text = FormatNumber(price, "n0");
  (inDiamonds ? diamondConfirmBankLabel : buyBankLabel)->text =
      FormatNumber(Purse(inDiamonds).Get(), "n0");
  cashPriceConfirmationParent->SetActive(!inDiamonds);
  diamondPriceConfirmationParent->SetActive(inDiamonds);
  FadeIn(buyConfirmationParent);
}

void BusBuying::ConfirmYes() {
  GameAnalytics::Clicked("ConfirmYes");
  // Read once before acting, so one yes settles one kind of purchase even if the action switches
  // menus.
  const Menu menu = Manager().currentMenu;
  if (menu == Menu::Garage) BuyCarYes();
  if (menu == Menu::Visual || menu == Menu::Parts) Topic<Workshop>().ApplyChanges();
  if (menu == Menu::Maps) Topic<DrivingMaps>().UnlockMapYes();
  Hide(buyConfirmationParent);
  Topic<GarageMenus>().UpdateMainLabels();
  Topic<GarageTutorial>().AllHideTutorials();
}

void BusBuying::BuyNo() {
  GameAnalytics::Clicked("ConfirmNo");
  Hide(buyConfirmationParent);
}

void BusBuying::NotEnoughCash() {
  Topic<GarageMenus>().OpenMarket();
  Hide(buyConfirmationParent);
}

void BusBuying::BuyCar() {
  GameAnalytics::Clicked("CarsSelectBuyCar");
  const StockCarProperties& bus = *Manager().scp;
  if (!Fleet::IsFree(bus.carID)) {
    // A purse equal to the price is enough: 500 against a price of 500 opens the dialog.
    Purse(bus.diamondPrice).Get() < bus.price ? NotEnoughCash() : CarBuy();
  }
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::confirm);
}

void BusBuying::CarBuy() { AskToConfirm(Manager().scp->price, Manager().scp->diamondPrice); }

void BusBuying::BuyCarYes() {
  const StockCarProperties& bus = *Manager().scp;
  const std::string unit = NextUnitId(bus.carID);
  // Tested before the purse is touched, so a refused purchase costs nothing.
  if (unit.empty())
    return Topic<GarageNotices>().MainWarning("There is no room for another bus of this model.");
  Purse(bus.diamondPrice).Add(-bus.price);
  keys::Owned(unit).Set(1);
  keys::CurrentCarID.Set(bus.carID);
  if (unit == bus.carID) SetCarPrefs(bus);

  FadeIn(purchasedCarParent);
  Manager().PlayPurchasedSound();
  Topic<BusLists>().UpdateShowingCar(Topic<BusLists>().currentCarNumber);
  Topic<Fleet>().CheckMyBusCount();
}

void BusBuying::ClosePurchased() {
  GameAnalytics::Clicked("CarsSelectClosePurchased");
  Topic<BusLists>().ShowMyCars();
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::drive);
  Hide(purchasedCarParent);
  Topic<GarageMenus>().SetActiveAllButtons(true);
}

}  // namespace coachline
