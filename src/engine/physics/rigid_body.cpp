/*
 * Keeps a body's settings in the component and its live state in a proxy round Bullet's body,
 * which exists only while the component is enabled. Changed settings are noted with the physics
 * world and applied later together. What depends on the pose or the centre of mass goes through
 * `Synced`, which has waiting changes applied first. Without a proxy, poses come from the object,
 * velocities read as zero and pushes do nothing.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace coachline {

RigidBody::RigidBody(float bodyMass) : mass(bodyMass) {}
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      ridesGround(other.ridesGround),
      mass(other.mass),
      kinematic(other.kinematic),
      constraints(other.constraints),
      centerOfMass(other.centerOfMass) {}
RigidBody::~RigidBody() = default;

RigidBody& RigidBody::SetMass(float kilograms) {
  if (kilograms != mass) SettingsChanged();
  mass = kilograms;
  return *this;
}

RigidBody& RigidBody::SetKinematic(bool isKinematic) {
  if (isKinematic == kinematic) return *this;
  // Before the flag flips, as the velocity setters ignore a kinematic body and its old speed would
  // stay in Bullet.
  Stop();
  kinematic = isKinematic;
  SettingsChanged();
  return *this;
}

RigidBody& RigidBody::SetConstraints(unsigned frozenAxes) {
  if (frozenAxes != constraints) SettingsChanged();
  constraints = frozenAxes;
  return *this;
}

RigidBody& RigidBody::SetCenterOfMass(Vec3 local) {
  if (centerOfMass != local) SettingsChanged();
  centerOfMass = local;
  return *this;
}

Vec3 RigidBody::WorldCenterOfMass() const {
  const BodyProxy* live = Synced();
  return live ? FromBullet(live->body.getCenterOfMassPosition()) : Owner().Position();
}

const Collider* RigidBody::RiddenGround() const {
  // A body put somewhere else has not ridden there yet.
  return proxy && !proxy->moved ? proxy->ground.Get() : nullptr;
}

Vec3 RigidBody::Position() const {
  const BodyProxy* live = Synced();
  return live ? FromBullet(live->Pose().getOrigin()) : Owner().Position();
}

Quat RigidBody::Rotation() const {
  const BodyProxy* live = Synced();
  // `Pose` only shifts the centre of mass and never turns it, so Bullet's orientation is already
  // the object's.
  return live ? FromBullet(live->body.getOrientation()) : Owner().Rotation();
}

Vec3 RigidBody::Velocity() const {
  return proxy && !kinematic ? FromBullet(proxy->body.getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 metresPerSecond) {
  if (!proxy || kinematic) return;
  proxy->body.setLinearVelocity(ToBullet(metresPerSecond));
  proxy->body.activate();
}

Vec3 RigidBody::AngularVelocity() const {
  return proxy && !kinematic ? FromBullet(proxy->body.getAngularVelocity()) : Vec3(0);
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
  if (!proxy || kinematic) return;
  proxy->body.setAngularVelocity(ToBullet(radiansPerSecond));
  proxy->body.activate();
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
  // A spin of 2 rad/s about y, at a point 3 m along x from the centre of mass, adds 6 m/s along
  // -z.
  return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void RigidBody::Stop() {
  SetVelocity(Vec3(0));
  SetAngularVelocity(Vec3(0));
}

void RigidBody::Sleep() {
  BodyProxy* live = Synced();
  if (!live || kinematic) return;
  Stop();
  live->force.setZero();
  live->torque.setZero();
  // Last, because the setters in `Stop` wake the body.
  live->body.setActivationState(ISLAND_SLEEPING);
}

void RigidBody::AddForce(Vec3 force) {
  if (proxy) proxy->force += ToBullet(force);
}

void RigidBody::AddRelativeForce(Vec3 localForce) { AddForce(Rotation() * localForce); }

void RigidBody::AddTorque(Vec3 torque) {
  if (proxy) proxy->torque += ToBullet(torque);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius) {
  const Vec3 away = WorldCenterOfMass() - origin;
  const float distance = glm::length(away);
  // Falls off linearly: force 100 with radius 10 gives 60 at distance 4 and nothing from 10 on. A
  // radius of zero or less means full force at any distance.
  const float strength = radius > 0 ? force * Clamp01(1 - distance / radius) : force;
  AddForce((distance > 0 ? away / distance : kUp) * strength);
}

void RigidBody::AddImpulse(Vec3 impulse, Vec3 worldPoint) {
  BodyProxy* live = Synced();
  if (!live || kinematic) return;
  btRigidBody& body = live->body;
  // Bullet takes the point relative to the centre of mass.
  body.applyImpulse(ToBullet(impulse), ToBullet(worldPoint) - body.getCenterOfMassPosition());
  body.activate();
}

float RigidBody::EffectiveMass(Vec3 direction, Vec3 worldPoint) const {
  const BodyProxy* live = Synced();
  if (!live || kinematic) return mass;
  // `direction` must be of unit length. Through the centre of mass this gives the body's mass; off
  // centre it can be less, as the push also turns the body.
  return 1 / live->body.computeImpulseDenominator(ToBullet(worldPoint), ToBullet(direction));
}

void RigidBody::OnEnable() {
  proxy = std::make_unique<BodyProxy>(*this);
  GetSystem<PhysicsWorld>().Add(*proxy);
}

void RigidBody::OnDisable() {
  // Before the proxy goes, as the world keeps pointers to it.
  if (proxy) GetSystem<PhysicsWorld>().Remove(*proxy);
  proxy.reset();
}

void RigidBody::OnMoved() {
  if (proxy) GetSystem<PhysicsWorld>().Moved(*proxy);
}

BodyProxy* RigidBody::Synced() const {
  // Both flags start out true, so the first read after enabling syncs too.
  if (proxy && (proxy->moved || proxy->needsRebuild)) GetSystem<PhysicsWorld>().Sync();
  return proxy.get();
}

void RigidBody::SettingsChanged() {
  // With no proxy there is nothing to rebuild: the next one starts out needing it.
  if (proxy) GetSystem<PhysicsWorld>().Rebuild(*proxy);
}

}  // namespace coachline
