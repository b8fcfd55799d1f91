#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

/// Buying a bus, and the confirmation that every purchase in the garage goes through.
class BusBuying : public GarageTopic {
 public:
  Ref<GameObject> buyConfirmationParent, cashPriceConfirmationParent,
      diamondPriceConfirmationParent;
  Ref<Label> buyPriceLabel, buyBankLabel, diamondConfirmPriceLabel, diamondConfirmBankLabel;
  Ref<GameObject> purchasedCarParent;

  /// Opens the confirmation for any price.
  void AskToConfirm(int price, bool inDiamonds);
  /// Completes whichever purchase the current menu stands for.
  void ConfirmYes();
  void BuyNo();
  void NotEnoughCash();

  void BuyCar();
  void CarBuy();
  void BuyCarYes();
  void ClosePurchased();
};

}  // namespace coachline
