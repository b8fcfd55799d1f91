#pragma once

#include <vector>

#include "garage/main_garage_manager.h"

namespace coachline {

class CarKeeper;
class PartKeeperSimple;
class Template;

/// The stand: one hidden instance of every bus model, of which one is shown in its own look.
/// A model's fleet units share its look, and so its instance.
class BusStand : public GarageTopic {
 public:
  Ref<GameObject> carPosition;
  Ref<GameObject> showOfferBtnObj;

  RefList<GameObject> cars;  ///< In stand order.
  std::vector<std::string> carIDs;
  bool garageLoaded = false;

  // Of the shown bus
  Ref<CarKeeper> carKeeper;
  Ref<PartKeeperSimple> currentPartKeeper;
  Ref<GameObject> partsPivot, offerPoint;
  Ref<GameObject> firstCarObject;  ///< The bus of the single-bus stand.

  /// Silences a bus, lights its lamps and lets it only settle on its springs.
  static void ParkForDisplay(GameObject& bus);

  /// Builds the stand and shows the current bus.
  void InstantiateCars();
  /// Builds only the current bus.
  void InstantiateCurrentCar();
  /// The stand index of a model; 0 for an unknown one.
  int carNameToID(const std::string& id) const;
  StockCarProperties& Record(int standIndex) const;
  /// Shows that bus alone, in its saved look or, if it is not owned, its stock look.
  void ShowBus(int standIndex);
  /// Shows the stored current bus in its saved look.
  void PresentCurrentBus();

  /// Gives a bus the rims and tires that the hub names, in place of those it has.
  void InstantiateCurrentRims(StockCarProperties& bus);
  /// Puts the shown bus's stock look on the shared materials.
  void UpdateMaterials();
  void ApplySavedStance();
  void TurnWheels(bool turned);
  void UpdateCarLeds();
  void ShowLeds(bool lit);
  void KeepCarSamePlace() { StartSequence(HoldStill()); }
  void OfferPosition();

 private:
  GameObject& AddToStand(const Template& model);
  void MakeLive(GameObject& bus);
  void Present(GameObject& bus, bool savedLook);
  Sequence HoldStill();
};

}  // namespace coachline
