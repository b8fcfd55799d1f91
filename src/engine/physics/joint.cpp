/*
 * Ties two Bullet bodies together with a constraint while the component is enabled. `OnEnable`
 * just lists the joint in the `PhysicsWorld`; `Connect` makes the constraint once both bodies have
 * proxies, and `Disconnect` undoes it.
 */
#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace coachline {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Connect() {
  if (constraint) return;
  const auto own = Owner().Get<RigidBody>();
  // Leaves without a constraint while either body is missing or off; a later call can still
  // succeed.
  if (!own || !own->Proxy() || !connectedBody || !connectedBody->Proxy()) return;
  btRigidBody& a = own->Proxy()->body;
  btRigidBody& b = connectedBody->Proxy()->body;
  const btTransform pivot =
      own->Proxy()->Pose() * btTransform(btQuaternion::getIdentity(), ToBullet(anchor));
  // One world pivot is put into both bodies' axes, so the present pose becomes the zero of the
  // angle limits. The linear limits keep Bullet's default of zero, which locks the pivot.
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
      a, b, a.getWorldTransform().inverseTimes(pivot), b.getWorldTransform().inverseTimes(pivot));
  joint->setAngularLowerLimit(ToBullet(glm::radians(lowerLimit)));
  joint->setAngularUpperLimit(ToBullet(glm::radians(upperLimit)));
  constraint = std::move(joint);
  // `true` stops the two joined bodies from colliding with each other.
  GetSystem<PhysicsWorld>().Dynamics().addConstraint(constraint.get(), true);
}

void Joint::Disconnect() {
  // Bullet's world holds a bare pointer, so the constraint is removed before it is freed.
  if (constraint) GetSystem<PhysicsWorld>().Dynamics().removeConstraint(constraint.get());
  constraint.reset();
}

bool Joint::Holds(const RigidBody& body) const {
  if (!constraint || !body.Proxy()) return false;
  const btRigidBody* held = &body.Proxy()->body;
  return &constraint->getRigidBodyA() == held || &constraint->getRigidBodyB() == held;
}

void Joint::OnEnable() { GetSystem<PhysicsWorld>().joints.push_back(this); }

void Joint::OnDisable() {
  Disconnect();
  std::erase(GetSystem<PhysicsWorld>().joints, this);
}

}  // namespace coachline
