#include "engine/wheeled/wheeled_vehicle.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/wheeled/wheel_collider.h"

namespace coachline {
namespace {
constexpr float kUnattendedBrake = 0.1f;  // share of the brake torque on each wheel
}

void WheeledVehicle::Awake() { body = Owner().Get<RigidBody>(); }

void WheeledVehicle::FixedUpdate() {
  speed = Length(body->Velocity()) * kKmhPerMps;
  MeasureDrift();
  RunEngine();
  if (canControl && automaticGear) PickGear();
  ResistRoll();
  if (Sliding()) {
    HoldDrift();
  } else {
    HelpSteering();
  }
  DriveWheels();
  BrakeWheels();
}

void WheeledVehicle::Update() { SteerWheels(); }

void WheeledVehicle::OnDisable() {
  // The wheels roll on without a controller, so they must not keep its last orders.
  for (const Axle& axle : axles) {
    for (const auto& wheel : {axle.left, axle.right}) {
      if (!wheel) continue;
      wheel->motorTorque = 0;
      wheel->brakeTorque = brakeTorque * kUnattendedBrake;
    }
  }
  if (!Owner().Active()) {
    shiftsUnderWay = 0;
    changingGear = false;
  }
}

float WheeledVehicle::ForwardSpeed() const {
  return Dot(body->Velocity(), body->Rotation() * kForward) * kKmhPerMps;
}

}  // namespace coachline
