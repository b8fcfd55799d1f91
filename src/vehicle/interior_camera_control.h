#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// Lets a swipe turn the driver's head in the inside view, and switches the mirror cameras on as
/// they come into sight. It sits on the follow camera's `Camera` object.
class InteriorCameraControl : public Component {
 public:
  int triggerDegree = 15;      // of yaw, beyond which a mirror is looked at
  float rotateSpeed = 8;       // 1/s
  int minSlideValue = 8;       // pixels
  float LeftMaxRotate = 0.6f;  // limits of the rotation's y component
  float RightMaxRotate = 0.6f;

  /// Arms the look-around, four seconds from now.
  void getCamRot();
  /// From one range to another, for turning a swipe into an angle.
  static float Map(float value, float fromSource, float toSource, float fromTarget,
                   float toTarget) {
    return Remap(value, fromSource, toSource, fromTarget, toTarget);
  }

  void Start() override;
  void Update() override;

 private:
  void FollowSwipe();
  static void ShowMirrors(bool left, bool right);

  Vec2 firstTouch{0};
  bool startCamBegining = false;  // armed
  bool sliding = false;
  bool rotateBase = false;  // turning back to the road
  float buffer = 0;         // the last yaw that was followed
};

}  // namespace coachline
