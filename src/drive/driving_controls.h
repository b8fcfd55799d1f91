#pragma once

#include "drive/menu_controller.h"

namespace coachline {

class ArrowsControlButton;
class BrakeButton;
class GasButton;
class HandBrakeButton;
class SteeringWheel;

/// The pedals and the three steering layouts of the HUD.
class DrivingControls : public DriveTopic {
 public:
  Ref<GasButton> gasButton;
  Ref<BrakeButton> brakeButton;
  Ref<HandBrakeButton> handBrakeButton;
  Ref<ArrowsControlButton> leftButton, rightButton;
  Ref<SteeringWheel> steeringWheelController;
  Ref<GameObject> arrowsControllerParent, steeringControllerParent, tiltControllerParent;
  Ref<GameObject> nosPivot;
  RefList<GameObject> guiScalePivots;

  // Each applies what the save store holds.
  void ShowLayout();
  void ApplySensitivities();
  void SetGuiSizes();

  void ResetCarInputs();

  void OnAwakeCall() override { ShowLayout(); }
  void OnStartCall() override;
};

}  // namespace coachline
