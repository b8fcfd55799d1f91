/*
 * Answers questions about a wheel's state from the spin, contact and droop that the solver writes
 * in each physics step, and keeps the wheel on the solver's list only while enabled.
 */
#include "engine/wheeled/wheel_collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheel_solver.h"

namespace coachline {

float WheelCollider::Rpm() const { return spin * 60 / (2 * kPi); }

float WheelCollider::Compression() const {
  return suspensionDistance > 0 ? Clamp01(1 - Droop() / suspensionDistance) : 1;
}

float WheelCollider::Droop() const {
  // Before the first step the wheel takes its rest pose: 0.2 m of travel with a target of 0.5
  // hangs 0.1 m.
  return droop.value_or(suspensionDistance * (1 - suspensionSpring.targetPosition));
}

float WheelCollider::GripTorque() const {
  // Zero in the air, so traction control gives a lifted wheel no drive.
  return hit ? hit->force * forwardFriction.Peak() * radius : 0;
}

Vec3 WheelCollider::HubPosition() const { return Owner().TransformPoint(-kUp * Droop()); }

Quat WheelCollider::HubRotation(float camber) const {
  return Owner().Rotation() * Euler(0, steerAngle, camber) * AngleAxis(spinAngle, kRight);
}

void WheelCollider::OnEnable() {
  body = Owner().GetInParent<RigidBody>();
  GetSystem<WheelSolver>().Add(*this);
}

void WheelCollider::OnDisable() {
  GetSystem<WheelSolver>().Remove(*this);
  hit.reset();
  droop.reset();
}

void WheelCollider::Update() {
  spinAngle = Repeat(spinAngle + spin * kRadToDeg * Time::Delta(), 360);
}

}  // namespace coachline
