#pragma once

#include <functional>

#include "engine/wheeled/follow_camera.h"

namespace coachline {

/// The driving camera: trails the player's bus, leans into its changes of speed and shakes in a
/// drift. The "FollowCamera" template (content/models/follow_camera.h) carries it.
class VehicleCamera : public FollowCamera {
 public:
  float acceleration = 0;
  float totalAcceleration = 0;
  float rotationalDifference = 0;
  float cameraShakeOffroadMultiplier = 1;
  /// Shown at the highest graphics level only.
  Ref<GameObject> fog;
  bool onceOrbit = false;

  /// The camera trembles between its rest and `shakeOffset` while this is set.
  bool shaking = false;
  Vec3 shakeOffset{0};

  /// Whether passengers are boarding, when the camera swings aside to show the doors.
  std::function<bool()> boarding;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 protected:
  void FollowFromBehind() override;

 private:
  void FollowSlip();

  float height = 0;
};

}  // namespace coachline
