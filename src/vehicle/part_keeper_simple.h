#pragma once

#include <string>

#include "engine/scene/component.h"

namespace coachline {

/// Where a bus's exchangeable parts go.
class PartKeeperSimple : public Component {
 public:
  Ref<GameObject> partsParentPosition;
  /// Front left, front right, rear left, rear right, then the extra ones. Child 1 is the caliper.
  RefList<GameObject> wheelPositions;

  /// Takes the wheels of the bus's controller; a display model has none, and keeps its own.
  void Awake() override;
};

/// On a rim or a tyre: what the workshop sells it as.
class PartProperties : public Component {
 public:
  std::string partNo, name;
  int price = 0;
};

}  // namespace coachline
