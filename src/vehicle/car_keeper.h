#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace coachline {

/// A bus's anchors: camera mounts, projectors and light pivots, and its engine's voice.
class CarKeeper : public Component {
 public:
  Ref<GameObject> hoodCameraTransform, insideCameraTransform;
  Ref<GameObject> wheelTransforms;  ///< The parent of the visible wheels.
  Ref<GameObject> shadowProjector, ledProjector;
  Ref<GameObject> rearLensPivot, headLensPivot;
  float skidAudioPitch = 1;
  bool updateEnginePitch = false;
  std::vector<float> enginePitch;  ///< The engine sound's top pitch, by engine level.

  /// Makes the two light pivots, ahead of and behind `partsParent`.
  void CreateLensPivots(GameObject& partsParent);
  /// Makes `ledProjector`, a slightly larger copy of the shadow projector in the LED material.
  void CreateLedProjector();
};

}  // namespace coachline
