#pragma once

#include <array>

#include "engine/scene/template.h"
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
  /// The layout that steps one vinyl at a time: a column of dots, one per vinyl, slides past a
  /// fixed ring between two arrows.
  Template selectorDot;
  Ref<GameObject> selectorDotsParent, partSelectorDots;
  Ref<Button> arrayUp, arrayDown;
  /// The plain family has arrows on its own list and no dots column.
  Ref<Button> dotsToggle;
  RefList<GameObject> selectorDots;
  static constexpr int dotDistance = 80;
  /// How much shorter a family's list gets while its row is down for the dots column.
  float listCut = 0;

  void OpenVinyls();
  void SelectVinylOnTab(int newTab);
  /// Previews an entry of the open tab.
  void SelectVinyl(int index);
  /// Opens one family directly, with the colour picker; colorful and camouflage ones step
  /// through the dots column.
  void OpenVinylList(int newTab);
  void OpenPlainVinyls() { OpenVinylList(0); }
  void OpenColorfulVinyls() { OpenVinylList(1); }
  void OpenCamouflageVinyls() { OpenVinylList(2); }
  /// Between the list and the dots column of the open family.
  void ToggleDots();
  bool DotsOpen() const;
  /// A tap on a selector arrow, +1 down the column or -1 up it.
  void SelectorArrow(int direction);
  /// Brings the dots column, the install button and the arrows up to the previewed vinyl.
  void SelectorArrow();
  void DisableSelectorArrow();
  /// Back takes the dots column away.
  void ClearDots();
  void VinylUpButton() { SelectVinyl(currentArrayNumber - 1); }
  void VinylDownButton() { SelectVinyl(currentArrayNumber + 1); }

 private:
  void Save();
  /// Takes the row down for the dots column, or back up.
  void LowerList(bool lowered);

  int tab = 0;
  bool listsLowered = false;
  std::vector<std::string> names;
  int currentArrayNumber = 0;
  /// Where the vinyl that the bus wears is in the list; negative if it is not.
  int currentArrayNumberToRemember = -1;
};

}  // namespace coachline
