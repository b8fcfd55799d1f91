#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// A bus's anchors.
class CarKeeper : public Component {
 public:
  // TODO: the rest of it, and the operations' bodies.
  Ref<GameObject> hoodCameraTransform, insideCameraTransform, wheelTransforms, shadowProjector;
  float skidAudioPitch = 1;
};

}  // namespace coachline
