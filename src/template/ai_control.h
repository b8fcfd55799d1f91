#pragma once

#include "engine/physics/contact_listener.h"
#include "template/car_engine.h"

namespace coachline::circuit {

/// Drives the car on its object after a target: it wanders a little, brakes for bends and swerves
/// from cars that it touches.
class AiControl : public Component, public ContactListener {
 public:
  enum class BrakeCondition { NeverBrake, TargetDirectionDiference, TargetDistance };

  BrakeCondition _brakeCondition = BrakeCondition::TargetDistance;
  float _cautiousSpeedFactor = 0.05f;  ///< The share of the top speed left at full caution.
  float _cautiousMaxAngle = 50, _cautiousMaxDistance = 100, _cautiousAngularVelocityFactor = 30;
  float _steerSensitivity = 0.05f, _accelSensitivity = 0.04f, _brakeSensitivity = 1;
  float _lateralWanderDistance = 3, _lateralWanderSpeed = 0.1f;
  float _accelWanderAmount = 0.1f, _accelWanderSpeed = 0.1f;
  bool _start = false;
  Ref<GameObject> _target;
  bool _StopWhenTargetReached = false;
  float _reachTargetThreshold = 2;  ///< m

  void SetTarget(GameObject& target);

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  float DesiredSpeed() const;
  /// Begins or prolongs the swerve from `touching`.
  void Swerve();
  float Noise(float speed) const;

  Ref<CarEngine> _carEngine, touching;
  Ref<RigidBody> _rigidbody;
  float _randomPerlin = 0;
  double _avoidOtherCarTime = 0;
  float _avoidOtherCarSlowdown = 1, _avoidPathOffset = 0;
};

}  // namespace coachline::circuit
