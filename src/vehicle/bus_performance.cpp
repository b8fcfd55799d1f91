/*
 * Works out a bus's performance from its model's stock figures and its upgrade levels. The levels
 * go from the save into the hub, a `BusPerformance` is built from them, and its figures go back to
 * the hub or, through `ApplyTo`, to the controller. `Upgraded` reads the levels from the hub, so
 * they must be loaded for the current bus first.
 */
#include "vehicle/bus_performance.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/pedals.h"
#include "vehicle/car_keeper.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {

BusPerformance::BusPerformance(const StockCarProperties& stock, const UpgradeLevels& upgrades)
    : levels(upgrades) {
  // Converted first because the divisions below need fractions: turbo level 7 gives 7 / 14 = 0.5,
  // where integers would give 0.
  const auto engine = static_cast<float>(levels.engine);
  const auto gearbox = static_cast<float>(levels.transmission);
  const auto charger = static_cast<float>(levels.turbo);
  const auto tires = static_cast<float>(levels.tire);
  const auto springs = static_cast<float>(levels.suspension);
  // Engine level 3 and turbo level 2 add 270 + 80 = 350 to the stock torque.
  torque = stock.stockTorque + 90 * engine + 40 * charger;
  maxSpeed = stock.stockTopSpeed + 3 * engine + 2 * charger + gearbox;
  gearDelay = stock.stockGearDelay - gearbox / 30;
  turbo = charger / 14;
  steerHelper = stock.stockHandling + springs / 70 + tires / 60 + gearbox / 60;
  offroadAbility = stock.stockOffroadAbility + tires / 15 + springs / 25 + gearbox / 20;
  extraNos = static_cast<float>(levels.nitro) / 40;
  // Nitro levels up to 7 give a tank of 100, 8 to 14 give 200, and 15 upwards 300.
  nosTank = levels.nitro >= 15 ? 300 : levels.nitro >= 8 ? 200 : 100;
}

// The controller gets less than the hub's figures: a torque of 1400 becomes 1000, and a top speed
// of 120 becomes 100. The steering help is held between 0 and 1 here only, so the stored figure
// may lie above 1.
void BusPerformance::ApplyTo(VehicleController& controller, const CarKeeper& keeper) const {
  controller.engineTorque = torque / 1.4f;
  controller.maxspeed = maxSpeed / 1.2f;
  controller.steerHelperStrength = Clamp01(steerHelper);
  controller.gearShiftingDelay = gearDelay;
  controller.turboLevelMultiplier = turbo;
  controller.brakeTorque = 12000;
  controller.useTurbo = levels.turbo >= 1;
  controller.useNOS = levels.nitro >= 1;
  controller.maxEngineSoundVolume = 1;
  controller.drivetrain = Drivetrain::AllWheels;
  TuneEnginePitch(controller, keeper, levels.engine);
}

std::string DrivelineFor(int transmissionLevel) {
  // Levels below 2 give FWD, 2 to 9 RWD, and 10 upwards AWD. The result is only a name; `ApplyTo`
  // sets the controller's drivetrain without it.
  return transmissionLevel < 2 ? "FWD" : transmissionLevel > 9 ? "AWD" : "RWD";
}

void TuneEnginePitch(VehicleController& controller, const CarKeeper& keeper, int engineLevel) {
  // An empty list has to stop here: `last` would be -1, and `std::clamp` needs its upper bound to
  // be no less than its lower. With 5 pitches, level 7 uses the last one, at index 4.
  if (!keeper.updateEnginePitch || keeper.enginePitch.empty()) return;
  const int last = static_cast<int>(keeper.enginePitch.size()) - 1;
  controller.maxEngineSoundPitch = keeper.enginePitch[std::clamp(engineLevel, 0, last)];
}

namespace TheManager {
namespace {

// The levels are matched to the fields of `UpgradeLevels` by position, so their order here must
// follow the struct's.
BusPerformance Upgraded() {
  return {StockCarProperties::Of(currentCarID),
          {currentEngineLevel, currentTransmissionLevel, currentTurboLevel, currentTireLevel,
           currentSuspensionLevel, currentNitroLevel}};
}

void TakeFigures(const BusPerformance& figures) {
  engineTorqueToSet = figures.torque;
  maxSpeedToSet = figures.maxSpeed;
  steerHelperToSet = figures.steerHelper;
  gearDelayToSet = figures.gearDelay;
  currentOffroadAbility = figures.offroadAbility;
}

}  // namespace

void GetCurrentPerformanceValues() {
  currentEngineLevel = keys::EngineLevel(currentCarID).Get();
  currentTransmissionLevel = keys::TransmissionLevel(currentCarID).Get();
  currentTurboLevel = keys::TurboLevel(currentCarID).Get();
  currentTireLevel = keys::TireLevel(currentCarID).Get();
  currentSuspensionLevel = keys::SuspensionLevel(currentCarID).Get();
  currentNitroLevel = keys::NitroLevel(currentCarID).Get();
}

// Writes to the same hub variables as `GetPerformanceValues`, so the later call wins. The turbo
// and extra NOS values aren't touched here.
void GetStockPerformanceValues() { TakeFigures({StockCarProperties::Of(currentCarID), {}}); }

void GetPerformanceValues() {
  GetCurrentPerformanceValues();
  const BusPerformance figures = Upgraded();
  TakeFigures(figures);
  transmissionBarMultiplier = 0.01f * static_cast<float>(currentTransmissionLevel);
  turboToSet = figures.turbo;
  extraNosToSet = figures.extraNos;
}

std::string defaultDrivelineTransmission() { return DrivelineFor(currentTransmissionLevel); }

void GetNormalizedPerformanceValues(bool) {
  GetPerformanceValues();
  // A top speed of 220 gives (220 - 20) / 200 = 1, and nitro level 5 adds 0.1. Nothing caps the
  // sum, so it can pass 1.
  normalizedTorque = (maxSpeedToSet - 20) / 200 + static_cast<float>(currentNitroLevel) / 50;
  normalizedHandling = steerHelperToSet + transmissionBarMultiplier;
  normalizedOffroad = (currentOffroadAbility - 0.8f) / 6;
  currentDriveline = defaultDrivelineTransmission();
  const StockCarProperties& record = StockCarProperties::Of(currentCarID);
  currentCarType = record.carType;
  currentFuelType = record.fuelType;
  currentWeight = record.weight;
}

// Needs the controller and keeper that `VehicleAddNewCar` binds. `GetPerformanceValues` goes first
// because it loads the levels that `Upgraded` reads.
void SetCarPerformance() {
  GetPerformanceValues();
  const BusPerformance figures = Upgraded();
  figures.ApplyTo(*vehicle_controller, *carKeeper);
  NOSButton::extraNos = extraNosToSet;
  maxNosTank = figures.nosTank;
}

}  // namespace TheManager
}  // namespace coachline
