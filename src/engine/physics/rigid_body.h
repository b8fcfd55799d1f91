#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

struct BodyProxy;
class Collider;

/// World axes along or about which a body may not move. Combine them with `|`.
enum Freeze : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = 14,
  kFreezeRotation = 112,
  kFreezeAll = 126,
};

/// Puts its object, with the colliders at and below it, under the control of physics. Setting the
/// object's position or rotation teleports the body.
class RigidBody : public Component {
 public:
  static constexpr bool kCloneable = true;

  explicit RigidBody(float bodyMass = 1);
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  float drag = 0;             // 1/s
  float angularDrag = 0.05f;  // 1/s
  bool useGravity = true;
  /// While it stands upright on a road or on terrain and nothing else touches it, the body rests
  /// on a ray of its own from its object's origin, which is the bottom of its colliders, rather
  /// than on contacts between its colliders and the ground's triangles. For vehicles that only
  /// drive; contacts with everything else, and their reports, are as for any body.
  bool ridesGround = false;

  float Mass() const { return mass; }
  RigidBody& SetMass(float kilograms);
  /// A kinematic body goes only where its object is put, and pushes others aside.
  bool IsKinematic() const { return kinematic; }
  RigidBody& SetKinematic(bool isKinematic = true);
  unsigned Constraints() const { return constraints; }
  RigidBody& SetConstraints(unsigned frozenAxes);
  /// In the object's axes. Until it is set, the middle of the solid colliders is used.
  RigidBody& SetCenterOfMass(Vec3 local);
  Vec3 WorldCenterOfMass() const;

  /// The pose at the last physics step; the object itself shows an interpolated one.
  Vec3 Position() const;
  Quat Rotation() const;

  /// The ground collider that the body stood on, riding, in the last physics step; null while it
  /// rests on Bullet's contacts, is in the air or does not ride. Its own ray found it, so asking
  /// costs nothing.
  const Collider* RiddenGround() const;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 metresPerSecond);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 radiansPerSecond);
  Vec3 PointVelocity(Vec3 worldPoint) const;
  /// Zeroes both velocities.
  void Stop();
  /// Stops the body and drops pending forces; it rests until something pushes or moves it.
  void Sleep();

  // Forces (N) and torques (N m) add up, act during the next physics step and are then cleared.
  void AddForce(Vec3 force);
  void AddRelativeForce(Vec3 localForce);
  void AddTorque(Vec3 torque);
  /// Pushes away from `origin`, fading linearly to nothing at `radius`.
  void AddExplosionForce(float force, Vec3 origin, float radius);
  /// Changes the velocity at once (N s).
  void AddImpulse(Vec3 impulse, Vec3 worldPoint);
  /// The mass that an impulse along `direction` at `worldPoint` meets.
  float EffectiveMass(Vec3 direction, Vec3 worldPoint) const;

  /// For the physics layer's own use; null while the body is hidden.
  BodyProxy* Proxy() const { return proxy.get(); }
  const std::optional<Vec3>& ChosenCenterOfMass() const { return centerOfMass; }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  /// The proxy with every pending change applied, or null.
  BodyProxy* Synced() const;
  void SettingsChanged();

  std::unique_ptr<BodyProxy> proxy;
  float mass;
  bool kinematic = false;
  unsigned constraints = kFreezeNone;
  std::optional<Vec3> centerOfMass;
};

}  // namespace coachline
