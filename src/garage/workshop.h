#pragma once

#include <functional>
#include <map>

#include "garage/main_garage_manager.h"

namespace coachline {

/// The customize screen: its rows of buttons, and the one item that is being previewed, paid for
/// and stored. `PaintShop`, `VinylShop` and `WheelShop` prepare the items.
class Workshop : public GarageTopic {
 public:
  Ref<GameObject> visualParent, customizationPanel, installButton, customizationCostParent;
  Ref<Label> installTextLabel, customizationCostLabel;
  /// The row at the right edge for each menu. A menu without one leaves the last, disabled.
  std::map<CustomizationMenu, Ref<GameObject>> rows;
  /// Inside each row: what lowers it, to make room above it or to show it still under a part
  /// being worked on.
  std::map<CustomizationMenu, Ref<GameObject>> lifts;
  /// Each submenu's own controls, all hidden by Back.
  RefList<GameObject> controls;

  std::string currentCustomizationName;
  int currentCustomizationPrice = 0;

  /// What the upgrade and customize screens do first; false if the bus is not the player's.
  bool Enter(Menu menu, const std::string& title);
  void OpenVisual();
  /// Goes from one menu to another; false, and nothing happens, if `from` is not the open one.
  bool OpenSubmenu(CustomizationMenu from, CustomizationMenu to);

  /// Takes a menu's row down by `kRowDrop`, or back up, in `seconds`.
  void LowerRow(CustomizationMenu menu, float seconds);
  void RaiseRow(CustomizationMenu menu, float seconds);
  static constexpr float kRowDrop = 200;

  /// Makes an item the pending one. `save` writes its keys once it is paid for.
  void Offer(std::string name, const std::string& verb, int price, std::function<void()> save);
  void SetPrice(int price);
  void ShowInstall(bool shown);
  void ConfirmationAskCustomization();
  void BuyCustomizationYes();
  void ApplyChanges();
  void PlayInstallSound(float volume);
  void PlayPaintSound();

  /// Steps out by one level. Back then puts the saved look on again.
  void LeaveCustomizationSubmenu();

 private:
  void GoTo(CustomizationMenu menu);

  std::function<void()> saveItem;
  CallHandle barReturn;
};

}  // namespace coachline
