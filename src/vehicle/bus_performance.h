#pragma once

// Turns a model's stock figures and its upgrade levels into the numbers that it drives with.

#include <string>

namespace coachline {

class CarKeeper;
class StockCarProperties;
class VehicleController;

/// A bus's six upgrade levels, each from 0 to 20.
struct UpgradeLevels {
  int engine = 0, transmission = 0, turbo = 0, tire = 0, suspension = 0, nitro = 0;
};

/// What a model makes of its upgrades; the player's bus, bots and remote buses all use it.
struct BusPerformance {
  BusPerformance(const StockCarProperties& stock, const UpgradeLevels& upgrades);
  /// Hands the figures to a controller.
  void ApplyTo(VehicleController& controller, const CarKeeper& keeper) const;

  UpgradeLevels levels;
  float torque, maxSpeed, gearDelay, turbo, steerHelper, offroadAbility, extraNos, nosTank;
};

/// For show only: "FWD", "RWD" or "AWD" by the gearbox's level, though every bus drives all its
/// wheels.
std::string DrivelineFor(int transmissionLevel);

/// Sets the engine sound's top pitch from the keeper's table, if the keeper asks for that.
void TuneEnginePitch(VehicleController& controller, const CarKeeper& keeper, int engineLevel);

namespace TheManager {

inline float engineTorqueToSet = 0, maxSpeedToSet = 0, gearDelayToSet = 0, turboToSet = 0;
inline float steerHelperToSet = 0, extraNosToSet = 0, transmissionBarMultiplier = 0;
inline float currentOffroadAbility = 1;
inline float maxNosTank = 100;
/// The garage's bars.
inline float normalizedTorque = 0, normalizedHandling = 0, normalizedOffroad = 0;
inline std::string currentDriveline, currentCarType, currentFuelType;
inline float currentWeight = 0;

/// Loads the current bus's upgrade levels.
void GetCurrentPerformanceValues();
/// Sets the figures to the current model's own.
void GetStockPerformanceValues();
/// Loads the levels and sets the figures to the upgraded ones.
void GetPerformanceValues();
/// The current bus's `DrivelineFor`.
std::string defaultDrivelineTransmission();
/// The same with the garage's bars and labels.
void GetNormalizedPerformanceValues(bool getRealStockValues = true);
/// Hands the upgraded figures to the player's bus.
void SetCarPerformance();

}  // namespace TheManager
}  // namespace coachline
