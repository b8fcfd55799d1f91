#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/wheeled/friction_curve.h"

namespace coachline {

class Collider;
class RigidBody;

struct SuspensionSpring {
  float spring = 60000;         // N/m
  float damper = 3000;          // N s/m
  float targetPosition = 0.5f;  // share of the travel that the vehicle's weight takes up
};

/// Where and how a wheel meets the ground.
struct WheelHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 forwardDir{0};
  Vec3 sidewaysDir{0};
  float force = 0;         // N pressing the tyre down
  float forwardSlip = 0;   // positive when spinning, negative when skidding
  float sidewaysSlip = 0;  // positive when sliding to the right
};

/// A sprung wheel on the nearest `RigidBody` above it. Its object marks the top of the travel: the
/// hub hangs up to `suspensionDistance` below it, so a longer travel lifts the vehicle.
class WheelCollider : public Component {
 public:
  float radius = 0.5f;                 // m
  float mass = 60;                     // kg
  float wheelDampingRate = 0.25f;      // N m per rad/s of rolling resistance
  float suspensionDistance = 0.2f;     // m
  float forceAppPointDistance = 0.3f;  // m above the ground at which the tyre pushes the body
  SuspensionSpring suspensionSpring;
  FrictionCurve forwardFriction{0.2f, 1.1f, 0.8f, 0.8f};
  FrictionCurve sidewaysFriction{0.14f, 1.05f, 0.6f, 0.9f};

  float motorTorque = 0;  // N m
  float brakeTorque = 0;  // N m
  float steerAngle = 0;   // degrees, positive to the right

  bool IsGrounded() const { return hit.has_value(); }
  const std::optional<WheelHit>& GroundHit() const { return hit; }
  float Rpm() const;
  /// 0 with the wheel hanging free, 1 at the top of its travel.
  float Compression() const;
  /// How far the hub hangs below this object, in metres.
  float Droop() const;
  /// The most torque that the tyre can pass to the ground under its present load.
  float GripTorque() const;
  /// The hub as it should be drawn, steered and spinning.
  Vec3 HubPosition() const;
  Quat HubRotation(float camber = 0) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class WheelSolver;
  Ref<RigidBody> body;
  std::optional<WheelHit> hit;
  std::optional<float> droop;  // unknown until the first physics step
  float spin = 0;              // rad/s
  float spinAngle = 0;         // degrees
};

}  // namespace coachline
