#pragma once

// The buses that the player does not drive: on display, on offer, bots and other players'.

#include <string>

#include "engine/scene/component.h"

namespace coachline {

class CarKeeper;
class PartKeeperSimple;
class VehicleController;

/// Builds the current bus for display when it wakes.
class PerformanceManager : public Component {
 public:
  Ref<GameObject> carPosition;

  void Awake() override;
};

namespace TheManager {

/// A model without its driving machinery; with `getCar`, the saved bus.
void CreateCarForMenu(GameObject& carPartsPosition, bool getCar);
void InstantiateCarPartsSimple(GameObject& simplePartPosition);

// The showroom's offer; `SetStockPositionsOffer` (bus_wheels.h) comes first.
void SpawnRimsAndTires(const PartKeeperSimple& myPartKeeperSimple, const std::string& rimID,
                       const std::string& tireID);
void SetSuspensionOffer(const VehicleController& controller, float camberValue, float heightValue);
void ShowLedForCustomization(int enableLed, CarKeeper& myCarKeeper);

/// A bot; `carIDx` is a template's name, such as "010_Car".
GameObject& InstantiateAIPrefab(GameObject& carPosition, const std::string& carIDx);
void VehicleAddNewCarAI(GameObject& carPrefab);
/// Another player's bus, at start point `playerCount`.
GameObject& InstantiateCarPrefabOnline(const std::string& userId, const std::string& carID,
                                       int playerCount);

}  // namespace TheManager
}  // namespace coachline
