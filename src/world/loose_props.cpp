/*
 * Gives a struck prop a rigid body if it has none, so repeated hits don't add a second.
 */
#include "world/loose_props.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace coachline {

void propcollision::OnCollisionEnter(const Collision& collision) {
  GameObject& other = collision.other.Owner();
  if (other.tag == "prop" && !other.Get<RigidBody>()) other.Add<RigidBody>();
}

}  // namespace coachline
