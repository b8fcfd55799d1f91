#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

/// The challenges that are taken in passing, with no start: speed cameras and jump ramps.
class PassingEvents : public DriveTopic {
 public:
  Ref<GameObject> flash;
  Ref<GameObject> speedCapturedParent, tooSlowParent;
  Ref<Label> speedCapturedSpeedLabel, speedCamCapturedCashLabel;
  Ref<Label> tooSlowCapturedSpeedLabel, tooSlowRequiredSpeedLabel;
  Ref<GameObject> jumpXStartedParent, jumpXFailedParent;

  void SpeedCamera(GameObject& marker);
  void DisableCapturedSpeed();

  /// The bus is on a ramp; a take-off in the next moment is an attempt.
  void JumpX(EventProperties& marker);
  void TookOff();
  void Landed(float metres);
  /// The bus is in the air after taking off from a ramp.
  bool Attempting() const { return jumpXStarted; }

 private:
  void Flash() const;
  void Capture(GameObject& marker, float speed);

  Ref<EventProperties> ramp;
  double windowEnds = 0;  // real time
  bool jumpXStarted = false;
  int viewBeforeCapture = 0;
  /// The sign of the next level's camera, kept out of the photograph of this one.
  Ref<GameObject> nextCameraSign;
};

}  // namespace coachline
