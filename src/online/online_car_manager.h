#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace coachline {

/// One bus of the match. A user's first is their own, and any later one a bot that they drive.
struct Cars {
  bool isBot = false;
  std::string userId;
  Ref<GameObject> carTransform;
};

/// The roster of an online match; offline it is empty, and nothing here does anything.
namespace OnlineCarManager {

inline constexpr int kSeats = 4;

/// In the order of joining.
const std::vector<Cars>& CarList();
int GetCarCount();
/// False, with the bus destroyed, when every seat is taken.
bool AddCar(const std::string& userId, GameObject& bus);
bool AmIBot(const std::string& userId);
void RemoveCar(const std::string& userId);
void ResetAllCars();
/// The name of the last bus that is still there.
std::string GetUserName();

/// Names the buses, then holds them for the countdown or, in free roam, lets them go.
void StartGame();
/// Puts every bus on the start grid, player by player.
void SpawnPlace();
void RigidIskinematicFinal();

// The player's inputs, for the stream of their own bus.
void GasInput(float value, bool held);
void BrakeInput(bool held);
void HandBrakeInput(bool held);
void NOSInput(bool held, float extraNos);
void SteerInput(float value);

}  // namespace OnlineCarManager
}  // namespace coachline
