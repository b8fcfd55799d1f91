/*
 * Glides door leaves between their shut and opened poses. `Awake` notes the shut poses, and the
 * calls for the front and middle groups go through `Move` and then `DoorSoundPlay`. The free
 * functions at the end reach the doors and wipers through `TheManager::carObject`, so the player's
 * bus must exist before they are called.
 */
#include "vehicle/bus_door_system.h"

#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/tween.h"
#include "vehicle/bus_wiper_system.h"

namespace coachline {
namespace {
constexpr float kGlideSeconds = 3;
constexpr Ease kGlide = Ease::OutExpo;
}  // namespace

void BusDoorSystem::Awake() {
  Instance = this;
  for (auto* group : {&_doors.frontDoor, &_doors.middleDoor, &_doors.luggageDoor}) {
    for (DoorLeaf& leaf : *group) {
      // The leaves must stand shut at this moment, since every later closing returns to this pose.
      leaf.closed = {leaf.door->LocalPosition(), leaf.door->LocalRotation()};
    }
  }
}

// Returns at once, while the leaves go on gliding for 3 seconds. The turn and the shift share
// their length and easing, so they end together. Poses are local, so the bus may drive meanwhile.
void BusDoorSystem::Move(const std::vector<DoorLeaf>& group, bool open) {
  for (const DoorLeaf& leaf : group) {
    const Pose to = open
                        ? Pose{leaf.openedPoint->LocalPosition(), leaf.openedPoint->LocalRotation()}
                        : leaf.closed;
    Tween(leaf.door).RotateLocal(ToEuler(to.rotation), kGlideSeconds).Ease(kGlide);
    // The callback runs long after the loop has ended, so it holds its own copies of `open` and
    // the door's handle.
    Tween(leaf.door).MoveLocal(to.position, kGlideSeconds).Ease(kGlide).Then([=, door = leaf.door] {
      LogDebug("{} -- {}", open ? "DOOROPENED" : "DOORCLOSED", door->name);
    });
  }
}

void BusDoorSystem::OpenFrontDoors() {
  Move(_doors.frontDoor, true);
  DoorSoundPlay();
}

void BusDoorSystem::OpenMiddleDoors() {
  Move(_doors.middleDoor, true);
  DoorSoundPlay();
}

void BusDoorSystem::CloseFrontDoors() {
  Move(_doors.frontDoor, false);
  DoorSoundPlay();
}

void BusDoorSystem::CloseMiddleDoors() {
  Move(_doors.middleDoor, false);
  DoorSoundPlay();
}

void BusDoorSystem::OpeneAllDoors() {
  OpenFrontDoors();
  OpenMiddleDoors();
}

void BusDoorSystem::CloseAllDoors() {
  CloseFrontDoors();
  CloseMiddleDoors();
}

void BusDoorSystem::DoorSoundPlay() {
  // Opening front and middle doors together asks for the sound twice; the second call finds it
  // playing and lets it run on.
  if (soundDoor && !soundDoor->IsPlaying()) soundDoor->Play();
}

namespace DoorOpenerCloserButton {

void OpenAllDoor() { TheManager::carObject->Get<BusDoorSystem>()->OpeneAllDoors(); }

void CloseAllDoor() { TheManager::carObject->Get<BusDoorSystem>()->CloseAllDoors(); }

void StartWiper() {
  BusWiperSystem& wipers = *TheManager::carObject->Get<BusWiperSystem>();
  wipers.RainStarted();
  wipers.StartWiper();
}

void StopWiper() {
  BusWiperSystem& wipers = *TheManager::carObject->Get<BusWiperSystem>();
  wipers.stopped = true;
  wipers.RainStopped();
}

}  // namespace DoorOpenerCloserButton
}  // namespace coachline
