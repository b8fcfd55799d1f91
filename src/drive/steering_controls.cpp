/*
 * Turns arrow presses, a dragged wheel, the steering keys or the device's tilt into steering input
 * for the bus. The two arrows ramp a pair of static values and send right minus left, so both held
 * at full cancel out. The wheel keeps an angle in degrees, which a finger or the keys move and
 * which otherwise runs back to zero; it stays inert until the call set up in Start wakes it.
 */
#include "drive/steering_controls.h"

#include "core/the_manager.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "online/online_car_manager.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.1f;
constexpr float kWheelWakeSeconds = 5;  // the opening swoop is over by then
constexpr float kKeyLocksPerSecond = 2.2f;
constexpr float kTiltIndicatorAngle = 35;  // degrees at full lock

void Steer(float input) {
  TheManager::vehicle_controller->steerInput = input;
  OnlineCarManager::SteerInput(input);
}

// Unsigned: 0 at the top and 180 at the bottom on either side, so the caller must take the
// direction from the offset's x.
float AngleFromTop(Vec2 offset) { return Angle(kUp, Vec3(offset, 0)); }
}  // namespace

void ArrowsControlButton::OnPress(bool held) {
  pressing = held;
  if (!Pivot) return;
  Tween(Pivot).Scale(Vec3(held ? kPressedScale : 1), kPressSeconds).Ease(Ease::InQuad).RealTime();
}

void ArrowsControlButton::Update() {
  float& input = right ? rightInput : leftInput;
  // With the default rates a full rise takes 1 / 2 = 0.5 s and a full fall 1 / 5 = 0.2 s.
  input = Clamp01(input + Time::Delta() * (pressing ? sensitivity : -gravity));
  Steer(rightInput - leftInput);
}

// A hidden arrow no longer ramps down, and what it left behind would go on counting in the other
// arrow's difference.
void ArrowsControlButton::OnDisable() { (right ? rightInput : leftInput) = 0; }

// Rounded to hundredths of full lock: 123 degrees of 500 give 24.6, so 0.25.
float SteeringWheel::GetInput() const { return Round(wheelAngle * 100 / maxAngle) / 100; }

void SteeringWheel::Awake() {
  Touchable& rim = *Owner().Get<Touchable>();
  rim.onPress = [this](bool held) {
    if (!held || !waitCamera) return;
    isHold = true;
    // Taking the angle at touch-down lets the wheel follow the finger's movement instead of
    // jumping to the finger.
    wheelTempAngle = AngleFromTop(TouchOffset());
  };
  rim.onDrag = [](Vec2) {};
  rim.onDragEnd = [this] { isHold = false; };
}

void SteeringWheel::Start() {
  // Counted from the scene's start, so a wheel chosen in the pause menu works at once.
  const float wait = kWheelWakeSeconds - static_cast<float>(Time::SinceSceneLoad());
  Invoke(std::max(wait, 0.f), [this] { waitCamera = true; });
}

Vec2 SteeringWheel::TouchOffset() const {
  return Owner().Get<Touchable>()->touchPoint - Vec2(Owner().Position());
}

void SteeringWheel::LateUpdate() {
  if (!waitCamera) return;
  TheManager::vehicle_controller->steerInput = GetInput();
  // No single press can act out a turning hand, so the wheel reads the steering keys itself.
  const Input& keys = GetSystem<Input>();
  const bool leftKey = keys.Held(Key::A) || keys.Held(Key::Left);
  const bool rightKey = keys.Held(Key::D) || keys.Held(Key::Right);
  if (leftKey != rightKey) {
    isHold = false;
    const float step = maxAngle * kKeyLocksPerSecond * Time::Delta();
    wheelAngle = MoveTowards(wheelAngle, rightKey ? maxAngle : -maxAngle, step);
  } else if (!isHold) {
    wheelAngle = MoveTowards(wheelAngle, 0, wheelFreeSpeed);
  } else if (Interactable) {
    const Vec2 offset = TouchOffset();
    // The stored angle moves on even inside the dead zone, so leaving it causes no jump.
    const float turn = AngleFromTop(offset) - std::exchange(wheelTempAngle, AngleFromTop(offset));
    if (Length(offset) > centerDeadZoneRadius) {
      // Clockwise, the angle from the top grows on the right and shrinks on the left: 30 to 40 on
      // the right and 40 to 30 on the left both add 10.
      wheelAngle = Clamp(wheelAngle + (offset.x > 0 ? turn : -turn), -maxAngle, maxAngle);
    }
  }
  wheelRect->SetLocalEulerAngles({0, 0, -wheelAngle});
}

void SteeringWheel::OnDisable() {
  isHold = false;
  wheelAngle = 0;
}

void AccelerometerInputSetter::Update() {
  const float input = GetSystem<Input>().Tilt() * sensitivity;
  Steer(input);
  if (indicator) indicator->SetLocalEulerAngles({0, 0, -Clamp(input, -1, 1) * kTiltIndicatorAngle});
}

}  // namespace coachline
