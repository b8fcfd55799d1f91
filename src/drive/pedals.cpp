/*
 * Turns touches on the driving controls into inputs of the bus, along with the lights, pivots and
 * online messages that go with them. A touch reaches `OnPress` through the callback set in
 * `Awake`. Brake, handbrake and nitro act on the bus at once, while a gas press only sets a
 * direction, which `Update` turns into a throttle between 0 and 1.
 */
#include "drive/pedals.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/cabin_controls.h"
#include "drive/driving_controls.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "online/online_car_manager.h"
#include "services/game_analytics.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kPedalAngle = 40;   // degrees
constexpr float kLeverAngle = -30;  // degrees
constexpr float kMoveSeconds = 0.1f;
constexpr float kBrakePressure = 0.6f;
constexpr float kNitroBoost = 1.51f;
constexpr float kNitroShowAmount = 10;
constexpr float kNitroMotionBlur = 0.5f;

// A control without a pivot just goes unanimated. Real time lets the movement finish even at a
// time scale of 0.
void Tilt(const Ref<GameObject>& pivot, Vec3 degrees) {
  if (pivot) Tween(pivot).RotateLocal(degrees, kMoveSeconds).Ease(Ease::InQuad).RealTime();
}
}  // namespace

void HeldControl::Awake() {
  // A release always counts, or a control switched off under a finger would stay down.
  Owner().Get<Touchable>()->onPress = [this](bool held) {
    if (Enabled() || !held) OnPress(held);
  };
}

void GasButton::Awake() {
  HeldControl::Awake();
  // The flag is static, so a value left by an earlier button would otherwise carry over.
  pressed = false;
}

void GasButton::OnPress(bool held) {
  direction = held ? kRiseRate : kFallRate;
  Tilt(gasSpritePivot, {held ? kPedalAngle : 0, 0, 0});
  if (held && Drive<CabinControls>().started) Drive<CabinControls>().StartStopButton();
  pressed = held;
}

void GasButton::Update() {
  // At 8 and -10 per second, full throttle takes 0.125 seconds to reach and 0.1 seconds to fall
  // away. The clamp allows the direction to stay set at either end.
  input = Clamp01(input + Time::Delta() * direction);
  Pressed();
}

void GasButton::Pressed() {
  if (!TheManager::vehicle_controller) return;
  // Under cruise the throttle still ramps here but is not written, which leaves the bus's gas
  // input to the cruise.
  if (!Drive<CabinControls>().isCruiseActive) TheManager::vehicle_controller->gasInput = input;
  if (TheManager::onlineMode) {
    OnlineCarManager::GasInput(input, pressed);
  } else if (pressed) {
    TheManager::SetActiveLensFlares(false);
  }
}

void GasButton::Reset() {
  // Zeroing the input skips the ramp down, and `Pressed` hands the zero on without waiting for the
  // next `Update`.
  input = 0;
  OnPress(false);
  Pressed();
}

void BrakeButton::OnPress(bool held) {
  if (!TheManager::vehicle_controller) return;
  TheManager::vehicle_controller->brakeInput = held ? kBrakePressure : 0;
  TheManager::SetBrakeMaterial(held ? 1 : TheManager::brakeLightsOnDefaultEmmision);
  TheManager::SetActiveLensFlares(held);
  Tilt(brakeSpritePivot, {held ? kPedalAngle : 0, 0, 0});
  OnlineCarManager::BrakeInput(held);
}

void BrakeButtonForLight::OnPress(bool held) {
  TheManager::SetBrakeMaterial(held ? 0.7f : 0);
  TheManager::SetActiveLensFlares(held);
}

void HandBrakeButton::OnPress(bool held) {
  const auto bus = TheManager::vehicle_controller;
  if (!bus) return;
  // Letting go in the middle of a drift keeps the drifting style, although the handbrake input
  // still drops. In extreme mode the lever leaves the style alone.
  if (!TheManager::driftExtremeMode && (held || !bus->driftingNow)) {
    TheManager::driftMode = held;
    bus->ApplyDrivingStyle();
  }
  bus->handbrakeInput = held ? 1 : 0;
  Tilt(handBrakeSpritePivot, {0, 0, held ? kLeverAngle : 0});
  OnlineCarManager::HandBrakeInput(held);
}

void NOSButton::OnPress(bool held) {
  const auto bus = TheManager::vehicle_controller;
  if (!bus) return;
  GameAnalytics::Clicked("GamePlayNOS");
  pressed = held;
  // 1 means no boost; with no extra nitro a press gives 1.51.
  bus->boostInput = held ? extraNos + kNitroBoost : 1;
  OnlineCarManager::NOSInput(held, extraNos);
  // With 10 or less left, a press shows no effects. A release always gets past this, so effects
  // already on are cleared.
  if (held && bus->NoS <= kNitroShowAmount) return;

  TheManager::boosting = held;
  ShowIfPresent(TheManager::nosLightEffectParent, held);
  if (TheManager::useBlurEffect && TheManager::mainGamePlayCam) {
    TheManager::mainGamePlayCam->effects.motionBlur = held ? kNitroMotionBlur : 0;
  }
  if (!held) return;
  TheManager::lastFov = TheManager::mainGamePlayCam->fieldOfView;
  Drive<DrivingControls>().gasButton->input = GasButton::kRiseRate;
}

}  // namespace coachline
