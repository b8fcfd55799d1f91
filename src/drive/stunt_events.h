#pragma once

#include "drive/menu_controller.h"

namespace coachline {

class RigidBody;

/// Box smashing, speed cameras and jump ramps.
class StuntEvents : public DriveTopic {
 public:
  Sequence StartStreetShow();
  Sequence StartDriftExtreme(bool online);
  Sequence StartDragRace(bool online);
  void CleanUpAfterFinish(const std::string& eventType);
  void CleanUpAfterCancel(const std::string& eventType);
  void StreetShowPointUp(int points);
  void StreetShowPointDown(int points);
  /// The trigger carries the camera's descriptor, its required speed and its icon.
  void SpeedCamera(GameObject& trigger);
  void JumpX(const EventProperties& ramp);
};

/// Pushes a bus forwards for as long as it is on a boost pad.
class SpeedBooster : public Component {
 public:
  Ref<RigidBody> carRigidbody;
  // TODO: the push.
};

}  // namespace coachline
