#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// A bus's doors.
class BusDoorSystem : public Component {
 public:
  // TODO: the rest of it, and the operations' bodies.
  bool isDoorOpen = false, isLuggageDoorOpen = false;
  void CloseAllDoors() {}
  void OpeneAllDoors() {}
  void CloseLuggageDoors() {}
  void OpenLuggageDoors() {}
};

}  // namespace coachline
