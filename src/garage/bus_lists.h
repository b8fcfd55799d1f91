#pragma once

#include <functional>
#include <vector>

#include "garage/main_garage_manager.h"

namespace coachline {

/// A bus in the gallery or in the fleet list.
struct BusCard {
  Ref<GameObject> object, selectionMark;
  Ref<Label> cashPrice, diamondPrice, name;
};

/// The two lists that the player browses, the gallery and MY BUSES, and the shown bus's figures.
class BusLists : public GarageTopic {
 public:
  Ref<GameObject> carsChooseParent, carsMenuParent, galleryParent, myCarsParent;
  /// The bus menu without its list, and its list, which the workshop's screens replace.
  Ref<GameObject> selectCarParent, garageCarsParent;
  Ref<ScrollView> garageCarScrollview, scrollViewMyCars;
  std::vector<BusCard> allCarsUI;  ///< The gallery's cards, in stand order.
  /// Makes a card for the model at a stand index at the end of the fleet list.
  std::function<BusCard(int standIndex)> makeFleetCard;

  Ref<GameObject> buyBtn, driveBtn, onWorkParent;
  Ref<GameObject> carDashboardParent, performanceDashboardParent, customizationButtonsParent;
  /// Says that a bus of the gallery must be bought before it is driven or changed.
  Ref<GameObject> carLockedParent;
  Ref<Button> rightArrowCars, leftArrowCars, openMapsButton;
  Ref<Label> fakeNameLbl, onWorkTime;
  Ref<Sprite> fakeLogoTex;
  Ref<ProgressBar> torkSlider, handlingSlider;
  Ref<Label> carWeight, passengerCount, carTorque, carAxels, carLenght;
  Ref<Label> totalDriveLabel, bestDriftLabel, bestJumpLabel;

  /// The shown entry of the list being browsed: a fleet index in MY BUSES, else a stand index.
  int currentCarNumber = 0;
  int currentPrice = 0;

  /// Where the current bus is in the list being browsed; 0 if it is not there.
  int IndexOfCurrentBus() const;
  /// Shows an entry of the list being browsed, cut to its ends.
  void UpdateShowingCar(int carNumber);
  /// A list arrow: +1 or -1.
  void Step(int direction);
  void SetActiveArrows();
  void DisableArrows();
  void UpdatePerformanceBars();
  void UpdateCarValues() { UpdatePerformanceBars(); }
  void UpdateStatistics();

  void ShowGallery();
  void ShowGalleryDelay();
  void UpdateCarSlider();
  void ShowMyCars();
  void ShowMyCarsDelay();
  void UpdateCarSliderMyCars();
  void GalleryDelete();
  /// A tap on a card of either list.
  void GarageSelectCar(const GameObject& card);
  void SelectCarButton();

 private:
  bool InFleet() const { return Manager().currentAltMenu == AltMenu::MyCars; }
  int EntryCount() const;
  void OpenList(AltMenu list, const std::string& title);
  void ShowWorkState();

  std::vector<BusCard> mycarsUI;
};

}  // namespace coachline
