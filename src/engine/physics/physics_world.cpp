#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {
constexpr float kLongestMove = 0.6f;  // m per substep; keeps fast bodies out of thin walls
constexpr int kMostSubsteps = 4;
constexpr float kFastestSpin = 12;  // rad/s

/// Bullet's default pools take megabytes; when these run out it simply allocates.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 768;
  return info;
}

/// A body meets others on the layer of its first solid collider.
int LayerOf(const btCollisionObject& object) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() == 0) return 0;
    shape = compound->getChildShape(0);
  }
  return static_cast<const ColliderProxy*>(shape->getUserPointer())->collider.Owner().Layer();
}

/// Leaves out the pairs whose layers ignore each other.
class LayerDispatcher : public btCollisionDispatcher {
 public:
  LayerDispatcher(btCollisionConfiguration& configuration, const PhysicsWorld& owner)
      : btCollisionDispatcher(&configuration), world(owner) {}

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) &&
           world.LayersMeet(LayerOf(*a), LayerOf(*b));
  }

 private:
  const PhysicsWorld& world;
};

/// Forces are integrated here rather than in Bullet, so that the velocity solvers see their effect
/// and substeps do not repeat them.
void IntegrateForces(BodyProxy& proxy, float seconds) {
  const RigidBody& owner = proxy.owner;
  btRigidBody& body = proxy.body;
  const btVector3 force = std::exchange(proxy.force, {0, 0, 0});
  const btVector3 torque = std::exchange(proxy.torque, {0, 0, 0});
  if (owner.IsKinematic()) return;
  const bool gravitySwitched =
      std::exchange(proxy.hadGravity, owner.useGravity) != owner.useGravity;
  if (gravitySwitched || !force.isZero() || !torque.isZero()) body.activate();
  if (!body.isActive()) return;

  btVector3 velocity = body.getLinearVelocity() + force * (body.getInvMass() * seconds);
  if (owner.useGravity) velocity += ToBullet(physics::kGravity * seconds);
  body.setLinearVelocity(velocity * body.getLinearFactor() / (1 + owner.drag * seconds));

  btVector3 spin = body.getAngularVelocity() + body.getInvInertiaTensorWorld() * torque * seconds;
  if (spin.length() > kFastestSpin) spin *= kFastestSpin / spin.length();
  body.setAngularVelocity(spin * body.getAngularFactor() / (1 + owner.angularDrag * seconds));
}

/// The last defence against tunnelling: a fast body whose middle has crossed scenery is put back
/// where it started the step, without the speed that took it through.
void UndoTunnelling(BodyProxy& proxy) {
  const btVector3 from = proxy.previousPose(proxy.centerOfMass);
  const btVector3 move = proxy.body.getCenterOfMassPosition() - from;
  if (move.length() < kLongestMove / 2 || proxy.compound.getNumChildShapes() == 0) return;
  const auto hit =
      physics::RaycastSolid(proxy.owner, FromBullet(from), FromBullet(move), move.length());
  if (!hit || hit->collider->Body()) return;
  const btVector3 normal = ToBullet(hit->normal);
  const btVector3 velocity = proxy.body.getLinearVelocity();
  proxy.body.translate(-move);
  proxy.body.setLinearVelocity(velocity - normal * velocity.dot(normal));
}
/// Thousands of static colliders share the world with a few dozen bodies, and Bullet would look
/// through all of them each step for the kinematic ones.
class SceneryAwareDynamics : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void saveKinematicState(btScalar seconds) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody& body = *m_nonStaticRigidBodies[i];
      if (body.getActivationState() != ISLAND_SLEEPING && body.isKinematicObject()) {
        body.saveKinematicState(seconds);
      }
    }
  }
};
}  // namespace

struct PhysicsWorld::Machinery {
  explicit Machinery(const PhysicsWorld& owner) : dispatcher(configuration, owner) {}

  btDefaultCollisionConfiguration configuration{SmallPools()};
  LayerDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SceneryAwareDynamics dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : machinery(std::make_unique<Machinery>(*this)) {
  Dynamics().setGravity({0, 0, 0});
  Dynamics().setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Dynamics() { return machinery->dynamics; }

void PhysicsWorld::PhysicsStep() {
  constexpr float seconds = Time::kPhysicsStepSeconds;
  Sync();
  for (Joint* joint : joints) joint->Connect();
  const bool wakeAll = std::exchange(sceneryRemoved, false);
  for (BodyProxy* body : bodies) {
    if (wakeAll) body->body.activate();
    body->previousPose = body->Pose();
    IntegrateForces(*body, seconds);
  }
  for (const auto& solve : velocitySolvers) solve(seconds);

  const int substeps = SubstepsFor(seconds);
  for (int i = 0; i < substeps; ++i) {
    contactTracker.Simulate(Dynamics(), seconds / static_cast<float>(substeps));
  }
  for (BodyProxy* body : bodies) {
    if (body->owner.IsKinematic() || !body->body.isActive()) continue;
    UndoTunnelling(*body);
    PlaceColliders(*body);
  }
  ShowPoses(1);

  contactTracker.Report();
  Sync();
  overlapsStale = false;
  ReportTriggers();
}

void PhysicsWorld::AfterPhysics() {
  Sync();
  ShowPoses(Time::PhysicsBlend());
}

void PhysicsWorld::AfterUpdate() {
  Sync();
  if (std::exchange(overlapsStale, false)) ReportTriggers();
}

void PhysicsWorld::ReportTriggers() {
  for (BodyProxy* body : bodies) {
    for (const ColliderProxy* collider : body->colliders) body->unsettled |= collider->unsettled;
  }
  triggerTracker.Report(*this);
  for (ColliderProxy* collider : unsettledColliders) collider->unsettled = false;
  unsettledColliders.clear();
  for (BodyProxy* body : bodies) body->unsettled = false;
}

int PhysicsWorld::SubstepsFor(float seconds) const {
  float fastest = 0;
  for (const BodyProxy* body : bodies) {
    fastest = std::max(fastest, glm::length(body->owner.Velocity()));
  }
  return std::clamp(static_cast<int>(std::ceil(fastest * seconds / kLongestMove)), 1,
                    kMostSubsteps);
}

void PhysicsWorld::ShowPoses(float blend) {
  showingPoses = true;
  for (BodyProxy* body : bodies) {
    body->needsShowing |= body->body.isActive();
  }
  // Moving a parent marks the bodies below it again, so repeat until all stand where they should.
  for (bool again = true; std::exchange(again, false);) {
    for (BodyProxy* body : bodies) {
      if (!body->needsShowing || body->owner.IsKinematic()) continue;
      const btTransform pose = body->Pose();
      const btTransform& previous = body->previousPose;
      GameObject& object = body->owner.Owner();
      object.SetPose(
          FromBullet(previous.getOrigin().lerp(pose.getOrigin(), blend)),
          Lerp(FromBullet(previous.getRotation()), FromBullet(pose.getRotation()), blend));
      body->shownPosition = object.Position();
      body->shownRotation = object.Rotation();
      body->needsShowing = false;
      again = true;
    }
  }
  showingPoses = false;
}

}  // namespace coachline
