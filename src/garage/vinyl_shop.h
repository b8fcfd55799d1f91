#pragma once

#include <array>

#include "garage/main_garage_manager.h"
#include "garage/picture_list.h"

namespace coachline {

/// The three families of vinyls.
class VinylShop : public GarageTopic {
 public:
  /// By tab; each is a folder under "Vinyls/".
  static constexpr const char* kTypes[] = {"Plain", "Colorful", "Camouflage"};

  std::array<PictureList, 3> lists;
  std::array<Ref<Button>, 3> tabs;
  Color vinylActiveTabColor, vinylPassiveTabColor;
  Ref<GameObject> tabBar, installedSprite;

  void OpenVinyls();
  void SelectVinylOnTab(int newTab);
  /// Previews an entry of the open tab.
  void SelectVinyl(int index);
  /// Opens one family directly, with the colour picker; no button leads here.
  void OpenVinylList(int newTab);
  /// A selector arrow, +1 or -1, for layouts that have those in place of a list.
  void SelectorArrow(int direction);
  void VinylUpButton() { SelectVinyl(currentArrayNumber - 1); }
  void VinylDownButton() { SelectVinyl(currentArrayNumber + 1); }

 private:
  void Save();

  int tab = 0;
  std::vector<std::string> names;
  int currentArrayNumber = 0;
  /// Where the vinyl that the bus wears is in the list; negative if it is not.
  int currentArrayNumberToRemember = -1;
};

}  // namespace coachline
