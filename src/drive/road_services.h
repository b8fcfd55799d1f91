#pragma once

#include "drive/menu_controller.h"
#include "engine/base/date_time.h"

namespace coachline {

class TollPassTrigger;

/// Paying for fuel and tolls.
class RoadServices : public DriveTopic {
 public:
  float gasolineTime = 0;
  float gasolineMaxTime = 360;
  int RefuelCost = 1000;
  Ref<GameObject> refuelTrigger;  // of the station that made the offer
  Ref<GameObject> refuelGasPanel, cashFillFuelPanel, alertFullFuel, navigateToOilStationButton;
  Ref<GameObject> fuelLowPanel, fuelDamagedPanel, fuelFullPanel, LevelUnlockUi;
  RefList<GameObject> NavForceTargetTrigger;

  int TrollPassCost = 250;
  int TrollPassGoldCost = 1;
  Ref<GameObject> TrollPassTrigger;  // the gate whose panel is open
  Ref<TollPassTrigger> TrollPassReserverControl;
  Ref<GameObject> TrollPassPanel, TrollPassGoldPanel;
  RefList<Label> TollPassCostText;  // on each of those
  Ref<GameObject> PickupPassengerUi;
  DateTime clickDate{};  // of the last toll paid

  void GasolineFill();
  void RefuelButton() { RefuelCash(); }
  void RefuelCash();
  void HideRefuelPanel();
  /// If guidance leads to a fuel station, hands it back to the route or switches it off.
  void EndFuelGuidance();
  void TollPass();
  void DisablefuelLowPanel();
  void DisableDamagedPanel();
  void DisableUnlockLevelPanel();
  void DisableFillPanel();

  void Start() override;
  void Update() override;

 private:
  void setGasolineTime();
  Sequence enableRefuelTrigger();
  void MoveToNearestStation();
  void ResumeGuidance();
};

}  // namespace coachline
