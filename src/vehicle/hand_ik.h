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

}  // namespace coachline
