#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

/// The workshop as the rest of the garage sees it: upgrades and customization.
class Workshop : public GarageTopic {
 public:
  void OpenUpgrade() {}   // TODO: the upgrade screen.
  void OpenVisual() {}    // TODO: the customization screen.
  void ApplyChanges() {}  // TODO: pay for the previewed look and store it.
  void ShowOffer() {}     // TODO: the showroom of pre-tuned buses.

  // What Back does here
  /// TODO: hide the customization panel, show the normal controls, destroy the selector dots.
  void ResetForBack() {}
  /// TODO: show the customization panel again, as the shop closes.
  void ShowCustomizationPanel() {}
  /// TODO: hide the upgrade screen; `BusLists::selectCarParent` and its list are shown already.
  void CloseUpgrade() {}
  /// TODO: step out of `currentCustomizationMenu` by one level.
  void LeaveCustomizationSubmenu() {}
};

}  // namespace coachline
