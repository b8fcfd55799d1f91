/*
 * Turns pedals and steering into wheel forces, and the wheels' motion back into revolutions, slip
 * and gear. `GetInput` steers at once but only stores the throttle; `FixedUpdate` smooths it and
 * applies friction, drag and torque, then reads the wheels and shifts gears. The torque of one
 * step therefore rests on the revolutions and gear left by the step before. `Update` runs down the
 * shift timer that `FixedUpdate` uses to ease the throttle back in.
 */
#include "template/car_engine.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheel_collider.h"
#include "template/race_effects.h"

namespace coachline::circuit {
namespace {
constexpr FrictionCurve kSideways{0.11f, 1, 2.5f, 0.55f, 0.75f};
constexpr FrictionCurve kForwards{0.4f, 1, 0.8f, 0.55f, 1};
constexpr FrictionCurve kBraking{1.1f, 1.5f, 2, 0.65f, 1};
constexpr float kAirDensity = 1.2041f;  // kg/m³
constexpr float kShiftSeconds = 0.5f;
}  // namespace

// Negative in reverse and blind to sideways sliding, unlike `CurrentSpeed`, which takes the whole
// length and is never below zero.
float CarEngine::GetCurrentMPS() const { return Dot(body->Velocity(), Owner().Forward()); }

float CarEngine::CurrentSpeed() const { return Length(body->Velocity()) * kShownMph; }

void CarEngine::Awake() { body = Owner().Get<RigidBody>(); }

void CarEngine::Start() {
  reverseEffect->SetActive(false);
  brakeEffects->SetActive(false);
  for (Needle* needle : {&SpeedNeedle, &RpmNeedle}) {
    if (!needle->object) continue;
    needle->rest = needle->object->LocalEulerAngles();
    // Easing starts from the angle at which the needle was placed, so it does not jump in the
    // first frame.
    needle->angle = needle->rest.z;
  }
  CapSpeed();
  if (_centerOfMass) body->SetCenterOfMass(_centerOfMass->LocalPosition());
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    WheelCollider& wheel = *wheels[i].collider;
    wheel.suspensionDistance = _suspensionRange;
    wheel.suspensionSpring = {i < 2 ? _suspensionSpringFront : _suspensionSpringRear,
                              _suspensionDamper, _suspensionTarget};
    wheel.mass = 150;
    wheel.wheelDampingRate = 1.25f;
    wheel.forceAppPointDistance = 0;
    // This curve stays for the whole race apart from its stiffness, which `ApplyFriction` sets in
    // every step; the forward curve is replaced there altogether.
    wheel.sidewaysFriction = kSideways;
    wheel.forwardFriction = kForwards;
  }
}

void CarEngine::GetInput(float steering, float accel, float footbrake, float) {
  for (const Wheel& wheel : wheels) {
    wheel.model->SetPose(wheel.collider->HubPosition(), wheel.collider->HubRotation());
  }
  steering = Clamp(steering, -1, 1);
  _controllerThrottle = accel;
  // Keeps only the negative half of the pedal: -0.6 becomes 0.6, and anything above zero becomes
  // 0.
  BrakeInput = -Clamp(footbrake, -1, 0);

  // The player's lock narrows with speed, as a key knows only all or nothing.
  const auto fullLock = static_cast<float>(_maximumTurn);
  // With a lock of 30 degrees, a speed of 20 leaves 15 and a speed of 60 leaves 5. The lower bound
  // on speed avoids a division by zero at a standstill.
  const float narrowed = fullLock / std::max(CurrentSpeed(), 1e-3f) * 10;
  const float lock = narrowed > 30 || !_isPlayer ? fullLock : narrowed;
  wheels[0].collider->steerAngle = wheels[1].collider->steerAngle = steering * lock;

  const float rpm = wheels[0].collider->Rpm();
  // A negative pedal also drives the car backwards, so while the wheel turns back the brake
  // effects are not switched on; letting go of the pedal still switches them off.
  if (BrakeInput == 0 || rpm > -0.01f) brakeEffects->SetActive(BrakeInput != 0);
  reverseEffect->SetActive(rpm < -0.01f);
  if (interiorActive && steeringWheel) {
    const Vec3 angles = steeringWheel->LocalEulerAngles();
    // Uses the full lock, not the narrowed one, so the wheel in the cockpit turns up to 45 degrees
    // by default at any speed.
    const Quat turned = Euler(angles.x, angles.y, steering * fullLock * 1.5f);
    steeringWheel->SetLocalRotation(
        Slerp(steeringWheel->LocalRotation(), turned, Time::Delta() * 2.5f));
  }
  ShowSkids();
}

void CarEngine::ShowSkids() const {
  for (const Wheel& wheel : wheels) {
    const auto& hit = wheel.collider->GroundHit();
    // A wheel off the ground has no hit and takes the other branch, which ends its trail; the next
    // landing begins a new one.
    if (hit && std::max(std::abs(hit->forwardSlip), std::abs(hit->sidewaysSlip)) >= _slipfactor) {
      wheel.effects->EmitTyreSmoke(*hit);
      const auto sounding = [](const Wheel& other) { return other.effects->PlayingAudio(); };
      // One screech at a time for the whole car: a wheel starts its sound only when all four are
      // silent.
      if (std::ranges::none_of(wheels, sounding)) wheel.effects->PlayAudio();
    } else {
      if (wheel.effects->PlayingAudio()) wheel.effects->StopAudio();
      wheel.effects->EndSkidTrail();
    }
  }
}

void CarEngine::Update() { _gearChange -= Time::Delta(); }

void CarEngine::FixedUpdate() {
  const Vec3 velocity = Inverse(body->Rotation()) * body->Velocity();
  // Eases the throttle in after a shift up: with a full pedal, a throttle of 0 and 0.5 s left, it
  // becomes 0.5. With no time left it is the pedal itself.
  _throttle = Lerp(_controllerThrottle, _throttle, _gearChange);
  if (_start) {
    // A throttle against the direction of travel means braking, forwards or in reverse.
    const bool braking = Sign(_throttle) != Sign(velocity.z);
    ApplyFriction(braking);
    ApplyDrag(velocity);
    // Below 0.01 along the car the brakes are let go, so that the same pedal can then set it off
    // the other way.
    ApplyTorques(braking && std::abs(velocity.z) >= 0.01f);
    // In first gear by default 500 wheel revolutions give 500 * 2.3 * 3.42 = 3933 rpm.
    _rpm = wheels[3].collider->Rpm() * _gearRatios[_currentGear] * _diffRatio;
    ReadSlip();
    ShiftGears();
    if (_tractionControl) {
      const bool spinning = std::abs(_forwardSlip) > _tractionControlSlip;
      // By default, 20 spinning steps in a row take the torque from full to nothing, and 20 steps
      // with grip bring it back. `ReadSlip` must run first to give this step's slip.
      _tractionScale = Clamp01(_tractionScale + (spinning ? -1.f : 1.f) * _tractionControlStep);
      Revs = _rpm / 5000;
    }
  }
  if (interiorActive) MoveNeedles();
}

void CarEngine::ApplyFriction(bool braking) {
  const float grip = _slipfactor * 2.5f;
  // Taking the override puts back -1, which means none, so it holds for a single step.
  const float chosen = std::exchange(_sidewaysStiffnessOverride, -1);
  const float gearShare =
      static_cast<float>(_currentGear + 1) / static_cast<float>(_gearRatios.size());
  for (const Wheel& wheel : wheels) {
    WheelCollider& tyre = *wheel.collider;
    tyre.sidewaysFriction.stiffness = chosen == -1 ? grip : chosen;
    // The whole curve goes in before the stiffness, as copying it afterwards would overwrite the
    // value set below.
    tyre.forwardFriction = braking ? kBraking : kForwards;
    // Off the brakes the forward grip rises with the gear: 0.375 in first of six, 1 in sixth.
    tyre.forwardFriction.stiffness = braking ? grip : Lerp(0.25f, 1, gearShare);
  }
}

void CarEngine::ApplyDrag(Vec3 localVelocity) const {
  const float k = _coefDrag * 0.5f * _frontalArea * kAirDensity;
  const Vec3 areas(_sideAreaMultiplier, _sideAreaMultiplier, 1);
  // Multiplying by the absolute value squares the speed but keeps its sign, so the force opposes
  // motion on each axis. By default k is about 0.3: 30 m/s forwards gives about 271, and 10 m/s
  // sideways, with three times the area, about 90.
  body->AddRelativeForce(-localVelocity * glm::abs(localVelocity) * areas * k);
}

void CarEngine::ApplyTorques(bool braking) const {
  // The clamp reads the torque curve at 1000 rpm even at a standstill, so the car can pull away.
  // The throttle's sign passes into the torque, which is how the car reverses.
  const float motor = _engineTorqueCurve.Evaluate(Clamp(std::abs(_rpm), 1000, 5500)) * _throttle *
                      (_tractionControl ? _tractionScale : 1) * _gearRatios[_currentGear] *
                      _diffRatio * _transmissionEfficiency;
  const float brake = _coefEngineBraking * _rpm / 60 + _brakeTorque * std::abs(_throttle);
  for (const Wheel& wheel : wheels) {
    wheel.collider->motorTorque = motor;
    wheel.collider->brakeTorque = braking ? brake : 0;
  }
}

// Stops at the first wheel that slips. The front pair is judged by forward slip and the rear by
// sideways slip; `_forwardSlip` is that of wheel 0 if it slips, and otherwise that of wheel 1.
void CarEngine::ReadSlip() {
  isSlipping = false;
  for (std::size_t i = 0; i < wheels.size() && !isSlipping; ++i) {
    const WheelHit hit = wheels[i].collider->GroundHit().value_or(WheelHit{});
    if (i < 2) _forwardSlip = hit.forwardSlip;
    isSlipping = i < 2 ? std::abs(hit.forwardSlip) > 0.3f : std::abs(hit.sidewaysSlip) > 0.15f;
  }
}

void CarEngine::ShiftGears() {
  // The speed is signed, so reversing also holds first gear.
  if (GetCurrentMPH() < 5) {
    _currentGear = 0;
  } else if (_currentGear > 0 && _rpm < _autoRPMChangeDown) {
    --_currentGear;
    _gearChange = 0;
  } else if (_currentGear + 1 < std::ssize(_gearRatios) && _rpm > _autoRPMChangeUp) {
    // At the same wheel speed, 4500 rpm in first becomes about 3483 in second, well above the 2000
    // that would shift back down. The throttle is cut here, whereas a shift down clears the timer
    // and gives the pedal back at once.
    ++_currentGear;
    _gearChange = kShiftSeconds;
    _throttle = 0;
  }
}

void CarEngine::MoveNeedles() {
  const auto move = [this](Needle& needle, float share, float eagerness) {
    if (!needle.object) return;
    // The inner `Lerp` finds where the needle should point, the outer one moves it part of the
    // way. A range of 0 to 200 at a share of 0.25 aims for 50 degrees.
    needle.angle = Lerp(needle.angle, Lerp(needle.range.x, needle.range.y, share),
                        Clamp01(Time::Delta() * _NeedleSmoothing * eagerness));
    needle.object->SetLocalEulerAngles({needle.rest.x, needle.rest.y, needle.angle});
  };
  move(SpeedNeedle, ShownSpeed() / 400, 1);
  move(RpmNeedle, GetCurrentRPM() * 0.5f / 4500, 0.5f);
}

void CarControl::FixedUpdate() {
  const Input& input = GetSystem<Input>();
  // One axis serves as both pedals: above zero it drives, below zero it brakes and then reverses.
  const float pedals = input.Axis("Vertical");
  Owner().Get<CarEngine>()->GetInput(input.Axis("Horizontal"), pedals, pedals, input.Axis("Jump"));
}

}  // namespace coachline::circuit
