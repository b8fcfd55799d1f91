#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

class AudioSource;

/// One moving panel, and a marker beside it in the tree that shows its opened pose.
struct DoorLeaf {
  Ref<GameObject> door, openedPoint;
  Pose closed;  ///< Local; noted when the bus wakes.
};

/// A bus's three groups of doors.
struct Doors {
  std::vector<DoorLeaf> frontDoor, middleDoor, luggageDoor;
};

/// Glides a bus's doors open and shut.
class BusDoorSystem : public Component {
 public:
  static inline Ref<BusDoorSystem> Instance;

  Doors _doors;
  Ref<AudioSource> soundDoor;
  /// Kept by whoever opens and closes the doors.
  bool isDoorOpen = false, isLuggageDoorOpen = false;

  void OpenFrontDoors();
  void OpenMiddleDoors();
  void OpenLuggageDoors() { Move(_doors.luggageDoor, true); }
  /// The passengers' doors only, as is `CloseAllDoors`.
  void OpeneAllDoors();
  void CloseFrontDoors();
  void CloseMiddleDoors();
  void CloseLuggageDoors() { Move(_doors.luggageDoor, false); }
  void CloseAllDoors();
  void DoorSoundPlay();

  void Awake() override;

 private:
  static void Move(const std::vector<DoorLeaf>& group, bool open);
};

/// The door and wiper operations of the player's bus, for plain buttons.
namespace DoorOpenerCloserButton {
void OpenAllDoor();
void CloseAllDoor();
void StartWiper();
void StopWiper();
}  // namespace DoorOpenerCloserButton

}  // namespace coachline
