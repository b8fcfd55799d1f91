/*
 * Copies each target's pose to its hand in LateUpdate; the offsets are added without being rotated
 * by the target.
 */
#include "vehicle/hand_ik.h"

#include "engine/scene/game_object.h"

namespace coachline {

void HandIK::LateUpdate() {
  leftHand->SetPose(leftHandTarget->Position() + leftHandOffset, leftHandTarget->Rotation());
  rightHand->SetPose(rightHandTarget->Position() + rightHandOffset, rightHandTarget->Rotation());
}

}  // namespace coachline
