#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// A bus's wipers.
class BusWiperSystem : public Component {
 public:
  // TODO: the rest of it, and the operations' bodies.
  bool stopped = false;
  void StartWiper() {}
  void RainStarted() {}
  void RainStopped() {}
};

}  // namespace coachline
