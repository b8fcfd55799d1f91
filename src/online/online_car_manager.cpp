/*
 * Keeps the match's buses in joining order and acts on them together: placing, naming, holding and
 * releasing them. A bus enters through `AddCar`, which also remembers the stream of the player's
 * own bus, so that the input calls at the end can write to it. `StartGame` and
 * `RigidIskinematicFinal` share `released`, which keeps a late start from freezing buses already
 * let go. A bus may vanish while its entry stays, so `carTransform` is tested before use.
 */
#include "online/online_car_manager.h"

#include <fmt/core.h>

#include "core/the_manager.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "online/network.h"
#include "online/online_manager.h"
#include "online/player_serializer.h"
#include "online/the_manager_online.h"
#include "vehicle/vehicle_controller.h"
#include "world/game_play_manager.h"

namespace coachline::OnlineCarManager {
namespace {

struct Roster : System {
  std::vector<Cars> cars;
  Ref<PlayerSerializer> mySerializer;
  /// The countdown is over; a late start call must not hold the buses again.
  bool released = false;
};

Roster& TheRoster() { return GetSystem<Roster>(); }

void SetAll(bool kinematic, std::optional<bool> canControl) {
  for (const Cars& car : CarList()) {
    if (!car.carTransform) continue;
    VehicleController& bus = *car.carTransform->Get<VehicleController>();
    bus.Body().SetKinematic(kinematic);
    bus.canControl = canControl.value_or(bus.canControl);
  }
}

// A moment of freedom lets the buses settle on their springs.
Sequence SettleAndHold() {
  co_await GameSeconds(0.02f);
  SetAll(false, {});
  co_await GameSeconds(0.12f);
  // The countdown can end during the waits above, and holding the buses then would stop a running
  // match.
  if (!TheRoster().released) SetAll(true, false);
}

template <class Value>
void Relay(Value PlayerSerializer::*field, Value value) {
  if (const auto stream = TheRoster().mySerializer) *stream.*field = value;
}

}  // namespace

const std::vector<Cars>& CarList() { return TheRoster().cars; }

int GetCarCount() { return static_cast<int>(CarList().size()); }

// True as soon as the user has one entry, so `AddCar` must ask before it adds: the first bus gets
// false, the second true.
bool AmIBot(const std::string& userId) {
  return std::ranges::find(CarList(), userId, &Cars::userId) != CarList().end();
}

bool AddCar(const std::string& userId, GameObject& bus) {
  const bool own = TheManager::carObject.Get() == &bus;
  // The player's own bus gets in even when the roster is full. Any other is destroyed, so a caller
  // must not touch it after false.
  if (GetCarCount() >= kSeats && !own) {
    DestroyImmediate(bus);
    return false;
  }
  const bool isBot = AmIBot(userId);
  bus.name = fmt::format("Car-{}{}", GetCarCount(), isBot ? "-BOT" : "");
  TheRoster().cars.push_back({isBot, userId, bus});
  if (own) TheRoster().mySerializer = bus.Get<PlayerSerializer>();
  return true;
}

void RemoveCar(const std::string& userId) {
  LogDebug("RemoveAt : {} of {}", userId, GetCarCount());
  std::erase_if(TheRoster().cars, [&](const Cars& car) { return car.userId == userId; });
}

void ResetAllCars() {
  TheRoster().cars.clear();
  TheRoster().released = false;
}

std::string GetUserName() {
  for (auto car = CarList().rbegin(); car != CarList().rend(); ++car) {
    if (car->carTransform) return car->carTransform->Get<TheManagerOnline>()->DisplayName();
  }
  return "User Left";
}

void StartGame() {
  for (int i = 0; i < GetCarCount(); ++i) {
    if (const auto bus = CarList()[i].carTransform)
      bus->Get<TheManagerOnline>()->SetNickname(i % kSeats);
  }
  OnlineManager& manager = *OnlineManager::Instance;
  if (manager.eventTypeOnline == EventTypeOnline::FreeRoam || TheRoster().released) {
    RigidIskinematicFinal();
  } else {
    manager.StartSequence(SettleAndHold());
  }
}

// Places are dealt member by member. If A has a bus and a bot, B's bus is still to come and C has
// one, A takes 0 and 1, B keeps 2 and C gets 3. Buses beyond the grid stay where they are.
void SpawnPlace() {
  const GameObject& grid = *GamePlayManager::Instance->carStartPositionOnline;
  int place = 0;
  for (const RoomMember& member : TheNetwork().client.Members()) {
    // A player whose bus has not arrived yet still has their place.
    if (!AmIBot(member.userId)) ++place;
    for (const Cars& car : CarList()) {
      if (car.userId != member.userId || !car.carTransform || place >= grid.ChildCount()) continue;
      car.carTransform->SetPose(grid.Child(place++).WorldPose());
    }
  }
}

void RigidIskinematicFinal() {
  // With an empty roster nothing was let go, so a later `StartGame` may still hold the buses.
  TheRoster().released = !CarList().empty();
  SetAll(false, true);
}

void GasInput(float value, bool held) {
  Relay(&PlayerSerializer::_gasInput, value);
  Relay(&PlayerSerializer::_gasPressed, held);
}
void BrakeInput(bool held) { Relay(&PlayerSerializer::_brakePressing, held); }
void HandBrakeInput(bool held) { Relay(&PlayerSerializer::_handBrakePressing, held); }
void NOSInput(bool held, float extraNos) {
  Relay(&PlayerSerializer::_NOSPressing, held);
  Relay(&PlayerSerializer::_extraNos, extraNos);
}
void SteerInput(float value) { Relay(&PlayerSerializer::_steerInput, value); }

}  // namespace coachline::OnlineCarManager
