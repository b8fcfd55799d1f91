#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// Keeps the driver's hands on their targets, whatever the figure's animation does.
class HandIK : public Component {
 public:
  Ref<GameObject> leftHand, rightHand;
  Ref<GameObject> leftHandTarget, rightHandTarget;
  Vec3 leftHandOffset{0}, rightHandOffset{0};
  void LateUpdate() override;
};

/// A parking sensor: how far it is from `Origin` back to the nearest obstacle.
class carReverseDistance : public Component {
 public:
  Ref<GameObject> Origin;
  int maxDistance = 20;  // m
  float distance = 0;    // m; 1 for anything too far or not worth a warning
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace coachline
