#pragma once

#include <string>

namespace coachline {

/// A model's figures as assets/buses.json gives them: what the shop shows, and the stock
/// performance that upgrades add to. The model's record carries them whole.
struct BusFigures {
  // The shop
  std::string carID, carName;
  int price = 0;
  bool diamondPrice = false;
  std::string carType, fuelType = "Diesel";
  float weight = 0, torque = 0, lenght = 0;  ///< kg, N m and m, as shown
  int passengerCount = 0, axle = 2;
  float stockLevelPointMultiplier = 1;

  // The factory performance
  float stockTorque = 0, stockTopSpeed = 0, stockHandling = 0, stockGearDelay = 0;
  float stockOffroadAbility = 1;
  bool CarCanSwim = false;
};

}  // namespace coachline
