// The half of PhysicsWorld that mirrors changes in the scene.

#include <algorithm>
#include <utility>

#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {
constexpr float kTolerance = 1e-4f;
constexpr float kTreeSlack = 1;       // m that a collider may move before its leaf is refiled
constexpr float kLongestGlide = 2;    // m; a kinematic body moved further has been teleported
constexpr float kSleepSpeed = 0.08f;  // m/s and rad/s
constexpr int kLeavesToRebalance = 1500;
constexpr int kLeafCluster = 8;
constexpr std::size_t kLoggedTriggerChanges = 512;

constexpr int kSceneryGroup = btBroadphaseProxy::StaticFilter;
constexpr int kSceneryMask = btBroadphaseProxy::AllFilter ^ kSceneryGroup;

bool Differ(Vec3 a, Vec3 b) { return glm::length(a - b) > kTolerance; }

// The rotations are compared as matrix rows, so two quaternions of opposite sign that mean the
// same turn do not count as different.
bool Differ(const btTransform& a, const btTransform& b) {
  for (int row = 0; row < 3; ++row) {
    if (a.getBasis()[row].distance(b.getBasis()[row]) > kTolerance) return true;
  }
  return a.getOrigin().distance(b.getOrigin()) > kTolerance;
}

/// Goes through local poses only, so the result does not wobble as the body travels.
btTransform PoseWithin(const GameObject& root, const GameObject& object, Vec3 localPoint) {
  // `root` must be the object itself or one of its ancestors, since the walk up the parents ends
  // there. The scale of `root` is applied at the end because a body's pose has a place and a turn
  // but no scale: a child at local x = 3 under a root scaled by 2 ends up at x = 6.
  Quat rotation(1, 0, 0, 0);
  for (const GameObject* link = &object; link != &root; link = link->Parent().Get()) {
    localPoint = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * localPoint);
    rotation = link->LocalRotation() * rotation;
  }
  return btTransform(ToBullet(rotation), ToBullet(localPoint * root.WorldScale()));
}

// `xFlag` is the bit for x, and the next two bits stand for y and z. With `xFlag` 2 and `frozen` 4
// the result is (1, 0, 1), so y is held. Bullet multiplies motion by these factors.
btVector3 FreeAxes(unsigned frozen, unsigned xFlag) {
  return {frozen & xFlag ? 0.0f : 1.0f, frozen & xFlag << 1 ? 0.0f : 1.0f,
          frozen & xFlag << 2 ? 0.0f : 1.0f};
}

// Averages the middles of the solids' boxes in the body's space, each with equal weight whatever
// its size: boxes centred at x = 0 and x = 4 give x = 2. Triggers do not count, and a body without
// solids gets its own origin.
btVector3 MiddleOfSolids(const BodyProxy& body) {
  btVector3 sum(0, 0, 0);
  float count = 0;
  for (const ColliderProxy* collider : body.colliders) {
    if (collider->collider.IsTrigger()) continue;
    btVector3 low, high;
    collider->Geometry().getAabb(collider->onBody->inBody, low, high);
    sum += (low + high) / 2;
    ++count;
  }
  return count > 0 ? sum / count : sum;
}
}  // namespace

// Here the collider is just numbered and queued; `Sync` gives it its place. Colliders and bodies
// draw ids from one counter, so a trigger tracker key that holds a body's id cannot equal one that
// holds two triggers' ids.
void PhysicsWorld::Add(ColliderProxy& collider) {
  collider.id = nextId++;
  collider.layer = collider.collider.Owner().Layer();
  Unsettle(collider);
  Queue(collider);
}

// The queue, the unsettled list, the trees and the body all hold bare pointers to the proxy, so it
// has to leave each of them before it goes.
void PhysicsWorld::Remove(ColliderProxy& collider) {
  if (collider.queued) std::erase(queuedColliders, &collider);
  if (collider.unsettled) std::erase(unsettledColliders, &collider);
  Detach(collider);
  Unfile(collider);
  Unindex(collider);
  overlapsStale = true;
}

void PhysicsWorld::Moved(ColliderProxy& collider) {
  if (!showingPoses) Queue(collider);
}

// The flag stands for membership of the list: it keeps a collider from being listed twice, and
// `Remove` relies on it to know whether to search the list.
void PhysicsWorld::Unsettle(ColliderProxy& collider) {
  if (!std::exchange(collider.unsettled, true)) unsettledColliders.push_back(&collider);
}

void PhysicsWorld::LayerChanged(ColliderProxy& collider) {
  collider.layer = collider.collider.Owner().Layer();
  Unsettle(collider);
  if (collider.tree == &triggers) {
    // Colliders keep lists of nearby triggers that leave out ignored layers. Logging the leaf's
    // box makes those around it search again, or a trigger that has just become relevant would
    // stay unseen.
    NoteTriggerChange(collider.leaf->volume);
    FileByLayer(collider);
  }
  if (collider.body && collider.collider.IsTrigger() && collider.tree) {
    Place(collider, collider.Pose());  // into the tree of its new layer
  } else if (collider.tree) {
    Index(collider);
  }
}

// Moves one collider from the layer in `counted` to `layer`, where -1 means none. Going from 3 to
// 5 takes one off layer 3, clears bit 3 if that was the last, adds one to layer 5 and sets bit 5.
// Equal layers must return early, or both passes would add.
void PhysicsWorld::LayerCensus::Count(int& counted, int layer) {
  if (layer == counted) return;
  for (const int change : {counted, layer}) {
    if (change < 0) continue;
    onLayer.at(change) += change == layer ? 1 : -1;
    const std::uint32_t bit = 1u << change;
    layers = onLayer[change] > 0 ? layers | bit : layers & ~bit;
  }
  counted = layer;
}

void PhysicsWorld::Add(BodyProxy& body) {
  body.id = nextId++;
  body.unsettled = true;
  // Bullet sets the world's gravity on a free body whenever it is added to the world, which each
  // rebuild does; this flag prevents that.
  body.body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  body.body.setUserPointer(&body);
  body.body.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
  bodies.push_back(&body);
  ++bodyCarriers[&body.owner.Owner()];
  bodiesChanged = true;
  // Colliders that are already there may now belong to this body, so `Sync` has to look up their
  // carrier again.
  for (const auto& collider : body.owner.Owner().GetAllInChildren<Collider>()) {
    if (collider->Proxy()) Queue(*collider->Proxy());
  }
}

void PhysicsWorld::Remove(BodyProxy& body) {
  for (Joint* joint : joints) {
    if (joint->Holds(body.owner)) joint->Disconnect();
  }
  if (body.body.isInWorld()) Dynamics().removeRigidBody(&body.body);
  for (ColliderProxy* collider : body.colliders) {
    // Cleared here and not through `Detach`, which would erase from the list being walked. Once
    // queued, the collider becomes scenery or joins another body at the next `Sync`.
    collider->body = nullptr;
    Queue(*collider);
  }
  std::erase(bodies, &body);
  if (const auto carrier = bodyCarriers.find(&body.owner.Owner());
      carrier != bodyCarriers.end() && --carrier->second == 0) {
    bodyCarriers.erase(carrier);
  }
}

void PhysicsWorld::Moved(BodyProxy& body) {
  if (showingPoses && !body.owner.IsKinematic()) {
    // Only its parent has been moved, and a free body does not ride along.
    body.needsShowing = true;
    return;
  }
  body.moved = true;
  bodiesChanged = true;
}

void PhysicsWorld::Rebuild(BodyProxy& body) {
  body.needsRebuild = true;
  bodiesChanged = true;
}

void PhysicsWorld::Queue(ColliderProxy& collider) {
  if (!std::exchange(collider.queued, true)) queuedColliders.push_back(&collider);
}

void PhysicsWorld::Sync() {
  if (queuedColliders.empty() && !bodiesChanged) return;
  // Colliders go first, because syncing them may change a body's list and ask for its rebuild.
  // That sets `bodiesChanged`, which is therefore read after this loop.
  for (ColliderProxy* collider : queuedColliders) SyncCollider(*collider);
  queuedColliders.clear();
  if (std::exchange(bodiesChanged, false)) {
    for (BodyProxy* body : bodies) {
      if (!body->moved && !body->needsRebuild) continue;
      // The order matters: the rebuild starts from the body's pose, so a moved object's pose is
      // taken first, and the colliders are placed last, from the final pose.
      if (std::exchange(body->moved, false)) TakePoseFromObject(*body);
      if (std::exchange(body->needsRebuild, false)) RebuildNow(*body);
      PlaceColliders(*body);
    }
  }
  overlapsStale = true;
  // A scene's colliders arrive in order along its roads, which grows lopsided trees.
  if (leavesSinceBalancing < kLeavesToRebalance) return;
  leavesSinceBalancing = 0;
  // Rebalancing replaces the inner nodes and keeps the leaves, so the `leaf` pointers in the
  // proxies stay valid.
  for (btDbvt* tree : {&solids, &triggers}) tree->optimizeTopDown(kLeafCluster);
}

void PhysicsWorld::SyncCollider(ColliderProxy& proxy) {
  proxy.queued = false;
  const Collider& collider = proxy.collider;
  const GameObject& object = collider.Owner();
  const RigidBody* carrier = collider.Body();
  BodyProxy* body = carrier ? carrier->Proxy() : nullptr;

  const Vec3 scale = object.WorldScale();
  const bool rebuild = std::exchange(proxy.needsRebuild, false) || Differ(scale, proxy.builtScale);
  // The old geometry is still in use by the body's compound or by the Bullet world, so the
  // collider is detached before `BuildShape` replaces it.
  if (rebuild || body != proxy.body) Detach(proxy);
  if (rebuild) {
    proxy.shape = collider.BuildShape(scale);
    if (proxy.shape.OwnsGeometry()) proxy.shape.geometry->setUserPointer(&proxy);
    if (proxy.object) proxy.object->setCollisionShape(proxy.shape.geometry);
    proxy.builtScale = scale;
    Unsettle(proxy);
  }

  const Vec3 center = collider.Center() + proxy.shape.offset;
  if (body) {
    const btTransform inBody = PoseWithin(carrier->Owner(), object, center);
    // The body's own travel does not alter `inBody`, so an unchanged offset needs no rebuild.
    // After a new shape `proxy.body` is null, because `Detach` cleared it, and this return is not
    // taken.
    if (proxy.body && !Differ(inBody, proxy.Carried().inBody)) return;
    if (!proxy.body) body->colliders.push_back(&proxy);
    proxy.body = body;
    proxy.Carried().inBody = inBody;
    Rebuild(*body);
    return;
  }

  Place(proxy, btTransform(ToBullet(object.Rotation()), ToBullet(object.TransformPoint(center))));
  // Static triggers are found through the trees alone and do not enter the Bullet world.
  if (collider.IsTrigger()) return;
  btCollisionObject& solid = *proxy.object;
  if (solid.getBroadphaseHandle()) {
    Dynamics().updateSingleAabb(&solid);
  } else {
    solid.setActivationState(ISLAND_SLEEPING);
    AddScenery(solid, kSceneryGroup, kSceneryMask);
  }
}

void PhysicsWorld::Detach(ColliderProxy& collider) {
  if (collider.object && collider.object->getBroadphaseHandle()) {
    RemoveScenery(*collider.object);
    sceneryRemoved = true;
  }
  if (BodyProxy* body = std::exchange(collider.body, nullptr)) {
    // Bullet's cached contacts point at the shape, so they must go before it does.
    if (body->body.isInWorld()) Dynamics().removeRigidBody(&body->body);
    // Bullet takes out every child with this geometry, including that of a sibling which shares
    // it. The rebuild requested below fills the compound again and puts the body back into the
    // world.
    body->compound.removeChildShape(collider.shape.geometry);
    body->ownBox.reset();
    std::erase(body->colliders, &collider);
    Rebuild(*body);
  }
}

void PhysicsWorld::Place(ColliderProxy& collider, const btTransform& pose) {
  // An unchanged pose leaves the collider settled, which lets the trigger tracker skip pairs at
  // rest.
  if (!(collider.pose == pose)) Unsettle(collider);
  collider.pose = pose;
  if (collider.object) collider.object->setWorldTransform(pose);
  btVector3 low, high;
  collider.Geometry().getAabb(pose, low, high);
  collider.box = btDbvtVolume::FromMM(low, high);
  Index(collider);
  // A copy, because `update` grows the volume it is given by the slack when it refiles the leaf.
  btDbvtVolume filed = collider.box;
  btDbvt* tree = !collider.collider.IsTrigger() ? &solids
                 : collider.body                ? &carriedOnLayer.at(collider.layer)
                                                : &triggers;
  btDbvtVolume changed = filed;
  if (collider.tree == tree) {
    changed = collider.leaf->volume;
    // False means that the leaf still holds the box. A box at 0..2 m that moves to 0.5..2.5 is
    // refiled as -0.5..3.5, and moving on to 1..3 then costs nothing.
    if (!tree->update(collider.leaf, filed, kTreeSlack)) return;
  } else {
    Unfile(collider);
    Unsettle(collider);
    collider.tree = tree;
    collider.leaf = tree->insert(filed, &collider);
    ++leavesSinceBalancing;
  }
  if (tree != &triggers) return;
  // The logged box covers both the old and the new leaf, so colliders near the place that the
  // trigger left search again as well as those near its new one.
  Merge(changed, collider.leaf->volume, changed);
  NoteTriggerChange(changed);
  FileByLayer(collider);
}

// Numbers are consecutive, which lets `TriggersChangedIn` tell whether entries are missing. A full
// log drops its older half, 256 entries.
void PhysicsWorld::NoteTriggerChange(const btDbvtVolume& box) {
  ++triggerChanges;
  if (triggerChangeLog.size() >= kLoggedTriggerChanges) {
    triggerChangeLog.erase(triggerChangeLog.begin(),
                           triggerChangeLog.begin() + kLoggedTriggerChanges / 2);
  }
  triggerChangeLog.push_back({triggerChanges, box});
}

void PhysicsWorld::NoteTriggerChangeEverywhere() {
  NoteTriggerChange(
      btDbvtVolume::FromMM(btVector3(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT),
                           btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT)));
}

bool PhysicsWorld::TriggersChangedIn(const btDbvtVolume& volume, std::uint64_t since) const {
  if (since == triggerChanges) return false;
  // If the entry after `since` has been dropped, the answer has to be yes. With 300 as the oldest
  // entry, a caller at 299 can be answered from the log, but one at 298 has missed 299.
  if (triggerChangeLog.empty() || triggerChangeLog.front().number > since + 1) return true;
  for (auto change = triggerChangeLog.rbegin();
       change != triggerChangeLog.rend() && change->number > since; ++change) {
    if (Intersect(change->box, volume)) return true;
  }
  return false;
}

void PhysicsWorld::FileByLayer(ColliderProxy& trigger) {
  const int layer = trigger.collider.Owner().Layer();
  btDbvtVolume filed = trigger.box;
  if (trigger.layerLeaf && trigger.layerLeafOn == layer) {
    triggersOnLayer[layer].update(trigger.layerLeaf, filed, kTreeSlack);
    return;
  }
  UnfileByLayer(trigger);
  trigger.layerLeaf = triggersOnLayer.at(layer).insert(filed, &trigger);
  trigger.layerLeafOn = layer;
}

void PhysicsWorld::UnfileByLayer(ColliderProxy& trigger) {
  if (!trigger.layerLeaf) return;
  triggersOnLayer[trigger.layerLeafOn].remove(std::exchange(trigger.layerLeaf, nullptr));
  trigger.layerLeafOn = -1;
}

void PhysicsWorld::Unfile(ColliderProxy& collider) {
  UnfileByLayer(collider);
  if (!collider.tree) return;
  // Logged before the removal, which frees the leaf. `collider.leaf` is not reset afterwards, so
  // it may be read only while `collider.tree` is set.
  if (collider.tree == &triggers) NoteTriggerChange(collider.leaf->volume);
  std::exchange(collider.tree, nullptr)->remove(collider.leaf);
}

/// Files a body's solid in `bodySolids` too, and counts the layers of solid scenery.
void PhysicsWorld::Index(ColliderProxy& collider) {
  const bool solid = !collider.collider.IsTrigger();
  btDbvtVolume filed = collider.box;
  if (solid && collider.body && collider.bodyLeaf) {
    bodySolids.update(collider.bodyLeaf, filed, kTreeSlack);
  } else if (solid && collider.body) {
    collider.bodyLeaf = bodySolids.insert(filed, &collider);
  } else if (collider.bodyLeaf) {
    bodySolids.remove(std::exchange(collider.bodyLeaf, nullptr));
  }
  // Here -1 takes the collider out of the census. Solids without a body count as scenery, triggers
  // on a body as carried, and other colliders in neither.
  const int layer = solid && !collider.body ? collider.collider.Owner().Layer() : -1;
  const bool isGround = layer >= 0 && collider.Geometry().isConcave();
  // Bodies move every step, and their colliders are never ground: the list is searched only
  // when a collider joins or leaves it.
  if (isGround != collider.listedAsGround) {
    if (isGround) {
      ground.push_back(&collider);
    } else {
      std::erase(ground, &collider);
    }
    collider.listedAsGround = isGround;
  }
  scenery.Count(collider.sceneryLayer, layer);
  carried.Count(collider.carriedLayer, !solid && collider.body ? collider.layer : -1);
}

void PhysicsWorld::Unindex(ColliderProxy& collider) {
  if (std::exchange(collider.listedAsGround, false)) std::erase(ground, &collider);
  if (collider.bodyLeaf) bodySolids.remove(std::exchange(collider.bodyLeaf, nullptr));
  scenery.Count(collider.sceneryLayer, -1);
  carried.Count(collider.carriedLayer, -1);
}

void PhysicsWorld::PlaceColliders(BodyProxy& body) {
  const btTransform pose = body.Pose();
  for (ColliderProxy* collider : body.colliders) Place(*collider, pose * collider->onBody->inBody);
}

void PhysicsWorld::TakePoseFromObject(BodyProxy& body) {
  const GameObject& object = body.owner.Owner();
  // The first call takes the whole pose, as there is no shown pose yet to compare with. The
  // exchange stands on the left so that `placed` is set for kinematic bodies too.
  const bool takeAll = !std::exchange(body.placed, true) || body.owner.IsKinematic();
  const btTransform before = body.Pose();
  btTransform pose = before;
  // The object lags behind the body, so a script that only turns it must not also pull it back.
  const Pose shown = body.ShownPose();
  if (takeAll || object.Position() != shown.position) {
    pose.setOrigin(ToBullet(object.Position()));
    body.previousPose.setOrigin(pose.getOrigin());
  }
  if (takeAll || object.Rotation() != shown.rotation) {
    pose.setRotation(ToBullet(object.Rotation()));
    body.previousPose.setBasis(pose.getBasis());
  }
  body.NoteShown(object);
  body.ground = {};

  // Bullet places a body by its centre of mass, while the object's pose refers to its origin.
  const btTransform centered = pose * btTransform(btQuaternion::getIdentity(), body.centerOfMass);
  body.body.setWorldTransform(centered);
  const bool glides =
      body.owner.IsKinematic() && pose.getOrigin().distance(before.getOrigin()) < kLongestGlide;
  // Bullet derives a kinematic body's speed from the gap between its interpolation and world
  // transforms. A move of 0.5 m leaves the gap and so gives a speed; one of 3 m closes it, so a
  // teleport does not fling what it touches.
  if (!glides) body.body.setInterpolationWorldTransform(centered);
  body.body.updateInertiaTensor();
  body.body.activate();
}

void PhysicsWorld::RebuildNow(BodyProxy& proxy) {
  const RigidBody& owner = proxy.owner;
  btRigidBody& body = proxy.body;
  proxy.unsettled = true;
  // Bullet sorts bodies into free and unmovable ones when they are added, so the body has to leave
  // before its mass and flags change and come back after.
  if (body.isInWorld()) Dynamics().removeRigidBody(&body);
  if (owner.IsKinematic()) TakePoseFromObject(proxy);
  // Bullet gives a kinematic body the speeds of its last moves, and a turn on the spot there is a
  // spin: released, the body starts at rest, as `SetKinematic` leaves it.
  if (body.isKinematicObject() && !owner.IsKinematic()) {
    // The collision flags are still those of the last rebuild here, which is how a release from
    // kinematic is noticed.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }

  const btTransform pose = proxy.Pose();
  const auto& chosen = owner.ChosenCenterOfMass();
  proxy.centerOfMass = chosen ? ToBullet(*chosen) : MiddleOfSolids(proxy);
  const btTransform shift(btQuaternion::getIdentity(), proxy.centerOfMass);
  btCompoundShape& compound = proxy.compound;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
  for (ColliderProxy* collider : proxy.colliders) {
    if (collider->collider.IsTrigger()) continue;
    // Children are placed relative to the centre of mass: with the centre at x = 1, a collider at
    // x = 3 becomes a child at x = 2.
    compound.addChildShape(shift.inverseTimes(collider->onBody->inBody), collider->shape.geometry);
  }
  compound.recalculateLocalAabb();
  proxy.ownBox.reset();

  const float mass = owner.IsKinematic() ? 0 : owner.Mass();
  // Used as it stands when there are no solids, since an empty compound has no proper box to work
  // out an inertia from.
  btVector3 inertia(mass, mass, mass);
  if (compound.getNumChildShapes() > 0) compound.calculateLocalInertia(mass, inertia);
  body.setMassProps(mass, inertia);
  body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                         (owner.IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
  body.setLinearFactor(FreeAxes(owner.Constraints(), kFreezePositionX));
  body.setAngularFactor(FreeAxes(owner.Constraints(), kFreezeRotationX));
  body.setWorldTransform(pose * shift);
  body.setInterpolationWorldTransform(pose * shift);
  body.updateInertiaTensor();
  // Forced, because Bullet's plain setter does not leave `DISABLE_DEACTIVATION`, and a released
  // body would never sleep.
  body.forceActivationState(owner.IsKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0);
  Dynamics().addRigidBody(&body);
}

}  // namespace coachline
