/*
 * Steers a `CarEngine` after a target, once in every physics step. `FixedUpdate` asks
 * `DesiredSpeed` for a speed, picks a point beside the target to aim at, and hands both to
 * `GetInput` as pedal and steering. A collision with another car sets `touching`, and `Swerve`
 * then leaves a deadline, a slowdown and a sideways offset that later steps read until the
 * deadline passes.
 */
#include "template/ai_control.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline::circuit {
namespace {
// Only the start of a contact is reported; it lasts while the middles stay this near, in metres.
constexpr float kTouchingAcross = 2.1f, kTouchingAlong = 4.6f;
}  // namespace

// Also sets the car going again after `_StopWhenTargetReached` has cleared `_start`.
void AiControl::SetTarget(GameObject& target) {
  _target = target;
  _start = true;
}

void AiControl::Awake() {
  _carEngine = Owner().Get<CarEngine>();
  _rigidbody = Owner().Get<RigidBody>();
  _randomPerlin = Random().Range(0.f, 100.f);
}

float AiControl::Noise(float speed) const {
  return PerlinNoise(static_cast<float>(Time::Now()) * speed, _randomPerlin);
}

// The greater of two cautions counts: the car's own spin, and what lies ahead. With a top speed of
// 180 and a factor of 0.05, full caution leaves 9 and half caution 94.5.
float AiControl::DesiredSpeed() const {
  const float top = _carEngine->_topSpeed;
  if (_brakeCondition == BrakeCondition::NeverBrake) return top;
  const Vec3 velocity = _rigidbody->Velocity();
  const Vec3 heading = Length(velocity) > 0.1f * top ? velocity : Owner().Forward();
  const float spin = Length(_rigidbody->AngularVelocity()) * _cautiousAngularVelocityFactor;
  // The bounds run backwards for distance, so caution grows as the target nears: with 100 as the
  // maximum, 25 away gives 0.75.
  const float ahead =
      _brakeCondition == BrakeCondition::TargetDistance
          ? InverseLerp(_cautiousMaxDistance, 0, Distance(_target->Position(), Owner().Position()))
          : InverseLerp(0, _cautiousMaxAngle, Angle(_target->Forward(), heading));
  return Lerp(top, top * _cautiousSpeedFactor,
              std::max(InverseLerp(0, _cautiousMaxAngle, spin), ahead));
}

void AiControl::FixedUpdate() {
  // Zeros replace the last pedals, which the engine would otherwise keep.
  if (!_target || !_start) return _carEngine->GetInput(0, 0, 0, 0);
  if (touching) Swerve();

  const bool swerving = Time::Now() < _avoidOtherCarTime;
  const float wanted = DesiredSpeed() * (swerving ? _avoidOtherCarSlowdown : 1);
  const float aside =
      swerving ? _avoidPathOffset : _lateralWanderDistance * (2 * Noise(_lateralWanderSpeed) - 1);
  const Vec3 aim = Owner().InverseTransformPoint(_target->Position() + _target->Right() * aside);

  const float speed = _carEngine->CurrentSpeed();
  // By default 10 too fast brakes fully, while 10 too slow presses the pedal only to 0.4.
  const float sensitivity = wanted < speed ? _brakeSensitivity : _accelSensitivity;
  const float pedal = Clamp((wanted - speed) * sensitivity, -1, 1) *
                      (1 - _accelWanderAmount + Noise(_accelWanderSpeed) * _accelWanderAmount);
  _carEngine->GetInput(Clamp(Heading(aim) * _steerSensitivity, -1, 1), pedal, pedal, 0);
  // The steps after this feed zeros until `_start` is set again.
  if (_StopWhenTargetReached && Length(aim) < _reachTargetThreshold) _start = false;
}

void AiControl::OnCollisionEnter(const Collision& collision) {
  const auto other = collision.other.Owner().GetInParent<CarEngine>();
  if (!other) return;
  touching = other;
  Swerve();
}

void AiControl::Swerve() {
  const Vec3 other = Owner().InverseTransformPoint(touching->Owner().Position());
  _avoidOtherCarTime = Time::Now() + 1;
  // Slows down only behind the other car; when it is level or behind, keeping speed draws clear of
  // it.
  _avoidOtherCarSlowdown = other.z > 0 ? 0.5f : 1;
  // Away from the other car: one on the right (x above 0) gives -3 by default, to the left of the
  // target.
  _avoidPathOffset = -_lateralWanderDistance * Sign(other.x);
  if (std::abs(other.x) > kTouchingAcross || std::abs(other.z) > kTouchingAlong) touching = nullptr;
}

}  // namespace coachline::circuit
