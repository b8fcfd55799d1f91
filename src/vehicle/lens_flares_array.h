#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// A bus's light groups.
class LensFlaresArray : public Component {
 public:
  // TODO: the rest of it, and the operations' bodies.
  Ref<GameObject> signalLights;
  void changelightState(int) {}
};

}  // namespace coachline
