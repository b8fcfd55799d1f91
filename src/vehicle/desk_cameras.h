#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// Mouse look for a cabin: pitches its object, yaws its parent, and carries the main camera along.
class CameraCabin : public Component {
 public:
  float sensiticity = 1;
  float smoothing = 3;
  Vec2 lookMin{-60, -5};  // degrees of yaw and of upward pitch
  Vec2 lookMax{60, 15};
  void Update() override;

 private:
  Vec2 mouseLook{0};
  Vec2 smoothV{0};
};

/// A free-flying camera for mouse and keys: E climbs, Q sinks, Shift hurries, Control creeps.
/// It holds the cursor while it is on, so that the mouse only looks around.
class Camera_Flyby : public Component {
 public:
  float cameraSensitivity = 400;
  float climbSpeed = 100;
  float normalMoveSpeed = 100;
  float slowMoveFactor = 0.25f;
  float fastMoveFactor = 4;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float rotationX = 0;
  float rotationY = 0;
};

}  // namespace coachline
