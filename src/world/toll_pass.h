#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// A toll gate.
class TollPass : public Component {
 public:
  // TODO: the rest of it, and the operations' bodies.
  bool PayWithGold = false;
  void OpenToll(bool, bool, bool) {}
};

/// The approach to a toll gate.
class TollPassTrigger : public Component {
 public:
  // TODO: the rest of it, and the operations' bodies.
  Ref<TollPass> ParentPass;
  bool ShouldPay = false, isReverse = false;
};

}  // namespace coachline
