/*
 * Applies the stored control settings to the HUD and puts the vehicle's inputs back to rest. The
 * layout is shown when the topic wakes, while sensitivities and sizes follow at its start;
 * DriveSettings runs the same three steps again when a setting changes. Two gas pedals can exist,
 * and Gas picks the one that is switched on.
 */
#include "drive/driving_controls.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/pedals.h"
#include "drive/steering_controls.h"
#include "engine/scene/tween.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {

void DrivingControls::ShowLayout() {
  constexpr float kNitroOffsets[] = {0, 40, -100};
  const Ref<GameObject> layouts[] = {arrowsControllerParent, steeringControllerParent,
                                     tiltControllerParent};
  const int chosen = keys::CurrentControllerType.Get();
  // A stored number outside 0 to 2 leaves the current layout alone and keeps the offset table from
  // being read past its end.
  if (chosen < 0 || chosen >= std::ssize(layouts)) return;
  for (int i = 0; i < std::ssize(layouts); ++i) layouts[i]->SetActive(i == chosen);
  nosPivot->SetLocalPosition({0, kNitroOffsets[chosen], 0});
}

void DrivingControls::ApplySensitivities() {
  // A stored 0 gives a sensitivity of 2 and a stored 1 gives 5. The wheel works the other way
  // round, by its largest angle: 0 gives 300 and 1 gives 120, so less turning is needed.
  ArrowsControlButton::sensitivity = (keys::ArrowSensitivity.Get() * 1.5f + 1) * 2;
  steeringWheelController->maxAngle = 300 / (keys::SteeringWheelSensitivity.Get() * 1.5f + 1);
  AccelerometerInputSetter::sensitivity = keys::TiltSensitivity.Get() * 1.5f + 0.8f;
}

void DrivingControls::SetGuiSizes() {
  // A stored 0 gives a scale of 0.95 and a stored 1 gives 1.14.
  const float scale = (keys::GuiSizeMultiplier.Get() * 0.2f + 1) * 0.95f;
  for (const auto& group : guiScalePivots) group->SetLocalScale(Vec3(scale));
}

void DrivingControls::ResetCarInputs() {
  VehicleController& bus = *TheManager::vehicle_controller;
  bus.gasInput = bus.steerInput = bus.handbrakeInput = bus.brakeInput = 0;
  bus.boostInput = 1;
  gasButton->Reset();
  if (_GasButton) _GasButton->Reset();
  // The tween is stopped first; a running one would go on turning the lever after the rotation is
  // cleared.
  Tween::Stop(handBrakeButton->handBrakeSpritePivot);
  handBrakeButton->handBrakeSpritePivot->SetLocalRotation(kNoRotation);
  leftButton->OnPress(false);
  rightButton->OnPress(false);
  TheManager::SetActiveLensFlares(false);
  TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
  // Drift that was switched on for a while ends here, but drift chosen through the extreme flag
  // stays. ApplyDrivingStyle must follow, as the flag may just have changed.
  if (!TheManager::driftExtremeMode) TheManager::driftMode = false;
  bus.ApplyDrivingStyle();
}

void DrivingControls::OnStartCall() {
  ApplySensitivities();
  SetGuiSizes();
}

GasButton& DrivingControls::Gas() const {
  return _GasButton && _GasButton->Owner().ActiveSelf() ? *_GasButton : *gasButton;
}

// Both pedals are reset before they swap, so that neither is hidden while still held. Without the
// second pedal nothing changes, and Gas goes on returning the ordinary one.
void DrivingControls::UseDragGas(bool drag) const {
  if (!_GasButton) return;
  gasButton->Reset();
  _GasButton->Reset();
  gasButton->Owner().SetActive(!drag);
  _GasButton->Owner().SetActive(drag);
}

}  // namespace coachline
