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
  /// The drag race's own, larger pedal, shown in place of the other while it runs.
  Ref<GasButton> _GasButton;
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
  /// The gas pedal on the screen: the drag race's while one runs.
  GasButton& Gas() const;
  void UseDragGas(bool drag) const;

  void OnAwakeCall() override { ShowLayout(); }
  void OnStartCall() override;
};

}  // namespace coachline
