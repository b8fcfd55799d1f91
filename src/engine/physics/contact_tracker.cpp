/*
 * Steps Bullet's world, sets how each new contact point rubs and bounces, and turns the first
 * touch of a pair into calls to listeners. During `Simulate`, Bullet calls `OnContact`, which
 * files an `Impact` for a pair not yet in `lastTouched`; `Touch` files the same for contacts that
 * Bullet does not see. `Report` then forgets pairs long apart, records the new ones and tells both
 * sides. `round` counts reports, so contacts age properly when each step is followed by one
 * `Report`.
 */
#include "engine/physics/contact_tracker.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/notify.h"
#include "engine/physics/proxies.h"

namespace coachline {
namespace {
constexpr float kTouchDistance = 0.01f;    // m
constexpr std::uint64_t kStepsToPart = 5;  // a shorter gap is still the same contact
constexpr float kFloorSlope = 0.7f;        // least upward share of a floor's normal
constexpr float kSeamDepth = 0.12f;        // m

// Stands in for the material of a collider that has none.
const PhysicsMaterial kPlainMaterial;
ContactTracker* simulating = nullptr;  // Bullet's contact callback carries no context

// A mesh hands over one triangle at a time, whose shape has no user pointer, so this climbs to the
// enclosing shapes until it meets one that names its `ColliderProxy`.
ColliderProxy& ColliderOf(const btCollisionObjectWrapper* part) {
  while (!part->getCollisionShape()->getUserPointer()) part = part->m_parent;
  return *static_cast<ColliderProxy*>(part->getCollisionShape()->getUserPointer());
}

/// Bodies touch as wholes; scenery touches collider by collider.
std::uint64_t IdOf(const btCollisionObject& object) {
  const btCollisionShape* shape = object.getCollisionShape();
  // The casts rest on a convention: an object with a compound shape points to its `BodyProxy`,
  // while for others it is the shape that points to a `ColliderProxy`.
  if (shape->isCompound()) return static_cast<const BodyProxy*>(object.getUserPointer())->id;
  return static_cast<const ColliderProxy*>(shape->getUserPointer())->id;
}

std::pair<std::uint64_t, std::uint64_t> KeyOf(const btCollisionObject* a,
                                              const btCollisionObject* b) {
  // Sorted, so that a pair has one key whichever way round Bullet gives it: 7 and 3 make (3, 7),
  // as do 3 and 7.
  return std::minmax({IdOf(*a), IdOf(*b)});
}

btVector3 VelocityAt(const ColliderProxy& collider, const btVector3& point) {
  if (!collider.body) return {0, 0, 0};
  const btRigidBody& body = collider.body->body;
  // Bullet wants the offset from the centre of mass in world axes; the result includes the body's
  // spin.
  return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

void CombineMaterials(btManifoldPoint& point, const Collider& first, const Collider& second) {
  const PhysicsMaterial& a = first.Material() ? *first.Material() : kPlainMaterial;
  const PhysicsMaterial& b = second.Material() ? *second.Material() : kPlainMaterial;
  point.m_combinedFriction = FrictionBetween(first, second);
  point.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
}

/// A shape sliding over a floor of triangles would trip on their seams, unless each pushes only
/// along its face. `side` is 1 when the floor is the contact's second shape, else -1.
void SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper& floor,
                const btCollisionObjectWrapper& slider, float side) {
  // The slider must be convex because its lowest point is found below with a support function.
  if (floor.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE ||
      !slider.getCollisionShape()->isConvex()) {
    return;
  }
  const auto& triangle = static_cast<const btTriangleShape&>(*floor.getCollisionShape());
  btVector3 face;
  triangle.calcNormal(face);
  face = floor.getWorldTransform().getBasis() * face;
  // Triangles may be wound either way, so the normal is turned to point up.
  if (face.y() < 0) face = -face;
  // 0.7 admits slopes up to about 45 degrees. Put as a negation, the test also turns away the NaN
  // normal of a triangle without area.
  if (!(face.y() > kFloorSlope)) return;
  const btTransform& pose = slider.getWorldTransform();
  // Multiplying by the basis from the right turns the world direction into the slider's own axes.
  const btVector3 lowest = pose(static_cast<const btConvexShape*>(slider.getCollisionShape())
                                    ->localGetSupportingVertex(-face * pose.getBasis()));
  // How far the slider's lowest point lies beneath the triangle's plane. At 0.05 m the normal is
  // straightened; at 0.3 m Bullet's own is kept, as it may be a blow from the side. Bullet's
  // normal points from B to A, hence `side`.
  const float depth = (floor.getWorldTransform()(triangle.getVertexPtr(0)) - lowest).dot(face);
  if (depth < kSeamDepth) point.m_normalWorldOnB = face * side;
}
}  // namespace

float FrictionBetween(const Collider& first, const Collider& second) {
  const PhysicsMaterial& a = first.Material() ? *first.Material() : kPlainMaterial;
  const PhysicsMaterial& b = second.Material() ? *second.Material() : kPlainMaterial;
  // One slippery side is enough: 0.05 against 0.9 gives 0.05, where the plain average would be
  // 0.475.
  return a.slippery || b.slippery ? std::min(a.friction, b.friction)
                                  : (a.friction + b.friction) / 2;
}

bool ContactTracker::OnContact(btManifoldPoint& point, const btCollisionObjectWrapper* partA, int,
                               int, const btCollisionObjectWrapper* partB, int, int) {
  ColliderProxy& a = ColliderOf(partA);
  ColliderProxy& b = ColliderOf(partB);
  // Done before the early returns below, since contacts already reported need their friction and
  // normals too.
  CombineMaterials(point, a.collider, b.collider);
  SmoothSeam(point, *partB, *partA, 1);
  SmoothSeam(point, *partA, *partB, -1);

  ContactTracker& self = *simulating;
  const Key key = KeyOf(partA->getCollisionObject(), partB->getCollisionObject());
  if (self.lastTouched.contains(key)) return true;
  const btVector3& where = point.getPositionWorldOnB();
  const btVector3 velocity = VelocityAt(b, where) - VelocityAt(a, where);
  // Bullet stops a body just short of a surface that it would reach within the step.
  const float closing = velocity.dot(point.m_normalWorldOnB) * self.stepSeconds;
  if (point.getDistance() > std::max(kTouchDistance, closing)) return true;

  auto impact = std::ranges::find(self.impacts, key, &Impact::key);
  if (impact == self.impacts.end()) {
    impact = self.impacts.insert(impact, {key, &a.collider, &b.collider, FromBullet(velocity), {}});
  }
  // A later point of the pair may come with its sides exchanged, and stored normals must point
  // towards `impact->a`. Bodies are compared, not colliders, because one body can touch with
  // several colliders.
  const bool swapped = impact->a->Body() != a.collider.Body();
  impact->points.push_back(
      {FromBullet(where), FromBullet(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB)});
  return true;
}

void ContactTracker::Simulate(btDiscreteDynamicsWorld& dynamics, float seconds) {
  stepSeconds = seconds;
  simulating = this;
  gContactAddedCallback = &OnContact;
  // With 0 substeps Bullet advances by exactly `seconds` in one step, which is the length that
  // `OnContact` reckons with.
  dynamics.stepSimulation(seconds, 0);

  btDispatcher& dispatcher = *dynamics.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    // A manifold can exist for two objects that are merely near each other, with no contact
    // points.
    if (manifold.getNumContacts() == 0) continue;
    const auto known = lastTouched.find(KeyOf(manifold.getBody0(), manifold.getBody1()));
    if (known != lastTouched.end()) known->second = round;
  }
}

void ContactTracker::Touch(std::uint64_t idOfA, Collider& a, std::uint64_t idOfB, Collider& b,
                           Vec3 point, Vec3 normal, Vec3 velocityOfB) {
  // The ids must be those that `IdOf` would give, or a pair that Bullet also sees would be
  // reported twice.
  const Key key = std::minmax(idOfA, idOfB);
  if (const auto known = lastTouched.find(key); known != lastTouched.end()) {
    known->second = round;
    return;
  }
  if (std::ranges::find(impacts, key, &Impact::key) != impacts.end()) return;
  impacts.push_back({key, &a, &b, velocityOfB, {{point, normal}}});
}

void ContactTracker::Report() {
  // With `round` at 15, a pair last touched in round 10 is kept; at 16 it is dropped, and its next
  // touch is a new contact.
  std::erase_if(lastTouched, [&](const auto& pair) { return round - pair.second > kStepsToPart; });
  ++round;
  // The list is emptied before listeners run, so a touch filed by one of them waits for the next
  // report.
  for (Impact& impact : std::exchange(impacts, {})) {
    lastTouched[impact.key] = round;
    if (!impact.a || !impact.b) continue;
    const Collision forA{*impact.a, *impact.b, impact.velocityOfB, impact.points};
    // `forA` already has its own copy of the points, so turning these round changes what `forB`
    // gets and nothing else.
    for (ContactPoint& contact : impact.points) contact.normal = -contact.normal;
    const Collision forB{*impact.b, *impact.a, -impact.velocityOfB, impact.points};
    for (const Collision* collision : {&forA, &forB}) {
      NotifyListeners(collision->own,
                      [&](ContactListener& listener) { listener.OnCollisionEnter(*collision); });
    }
  }
}

}  // namespace coachline
