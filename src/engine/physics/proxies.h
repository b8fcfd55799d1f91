#pragma once

// What the physics layer keeps for each collider and body. Private to this folder.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/mesh_columns.h"
#include "engine/physics/rigid_body.h"

namespace coachline {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Counts the proxies that have gone, so that whoever keeps pointers to them knows when they may
/// have.
inline std::atomic<std::uint64_t> proxiesGone{0};

inline std::uint64_t NewShapeSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

/// What a hull keeps besides Bullet's shape.
struct HullFaces {
  // Its faces as planes in its own axes, the normal outwards and `w` the offset: inside is where
  // the normal's dot product is at most `w` for all of them.
  std::vector<btVector4> faces;
  float faceSlack = 0;            // m that a corner of the hull may stand in front of a face
  btVector3 cornersLow{0, 0, 0};  // the box round the hull's corners, in its own axes
  btVector3 cornersHigh{0, 0, 0};
};

/// What Bullet's shape of a triangle mesh reads, and what rays up and down it use.
struct MeshTriangles {
  std::vector<Vec3> scaledPositions;  // a scaled mesh's own copy
  std::unique_ptr<btStridingMeshInterface> triangles;
  // Its leaves by column, made when a ray first runs up or down it.
  std::unique_ptr<MeshColumns> columns;
  bool columnsMade = false;
};

/// A collider's geometry. Most of the map's are boxes and balls, so what only hulls and meshes
/// need is kept apart.
struct ColliderShape {
  ColliderShape() = default;
  ColliderShape(ColliderShape&& other) noexcept
      : serial(other.serial),
        mesh(std::move(other.mesh)),
        geometry(std::exchange(other.geometry, nullptr)),
        offset(other.offset),
        ownsGeometry(std::exchange(other.ownsGeometry, false)),
        hull(std::move(other.hull)) {}
  ColliderShape& operator=(ColliderShape&& other) noexcept {
    if (this == &other) return *this;
    Release();  // before the triangles it reads
    serial = other.serial;
    mesh = std::move(other.mesh);
    geometry = std::exchange(other.geometry, nullptr);
    offset = other.offset;
    ownsGeometry = std::exchange(other.ownsGeometry, false);
    hull = std::move(other.hull);
    return *this;
  }
  ~ColliderShape() { Release(); }

  /// Gives the collider a shape of its own.
  void Own(std::unique_ptr<btCollisionShape> shape) {
    Release();
    geometry = shape.release();
    ownsGeometry = true;
  }
  bool OwnsGeometry() const { return ownsGeometry; }
  const std::vector<btVector4>& Faces() const { return hull ? hull->faces : kNoFaces; }
  static inline const std::vector<btVector4> kNoFaces;

  std::uint64_t serial = NewShapeSerial();  // new with every shape built
  std::unique_ptr<MeshTriangles> mesh;      // a mesh's
  // Bullet's shape: the collider's own, pointing back at its record, or one that triggers of a
  // size share, which carries no user pointer.
  btCollisionShape* geometry = nullptr;
  Vec3 offset{0};  // of the geometry's origin from the collider's centre

 private:
  bool ownsGeometry = false;  // beside `offset`, in the room it leaves

 public:
  std::unique_ptr<HullFaces> hull;  // a hull's, once `AddFaces` has worked them out

 private:
  void Release() {
    if (std::exchange(ownsGeometry, false)) delete geometry;
    geometry = nullptr;
  }
};

struct ColliderProxy;

/// A trigger that a collider touches, and why it still does without the general test while it
/// moves a little: while the collider's box stays within `within`, a static trigger that held that
/// box with room still holds it; and `point`, a point of the collider's shape in its own axes, is
/// inside the trigger while the trigger's core holds it with room. See `TriggerTracker`.
struct KeptTouch {
  enum class Reason : std::uint8_t { kNone, kHeld, kPoint };

  const ColliderProxy* trigger = nullptr;  // compared only, with `triggerId`
  std::uint64_t triggerId = 0;
  std::uint64_t triggerShape = 0;  // the serials of both shapes
  std::uint64_t ownShape = 0;
  std::uint32_t visit = 0;  // the tracker's, while its generation is this one
  std::uint32_t visitGeneration = 0;
  Reason reason = Reason::kNone;
  std::uint64_t retryRound = 0;  // for a reason, while there is none
  btDbvtVolume within;
  btVector3 point{0, 0, 0};
};

/// What only a collider that a body carries needs: its pose on the body, and what it keeps of the
/// static triggers that it looks for (the colliders of bodies are the only ones that look). The
/// map's own colliders, most of them, never make one.
struct OnBody {
  btTransform inBody = btTransform::getIdentity();  // relative to the body's object
  // The static triggers within `searched` whose layers meet `searchedLayer`, as of `searchedAt`,
  // and why it still touches some; see `TriggerTracker`. Game thread only.
  std::vector<ColliderProxy*> nearTriggers;
  btDbvtVolume searched;
  std::uint64_t searchedAt = 0;
  int searchedLayer = -1;
  std::vector<KeptTouch> kept;
};

/// A collider that is switched on.
struct ColliderProxy {
  explicit ColliderProxy(Collider& owner)
      : collider(owner),
        object(owner.IsTrigger() ? nullptr : std::make_unique<btCollisionObject>()) {}
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;
  ~ColliderProxy() { proxiesGone.fetch_add(1, std::memory_order_relaxed); }

  const btCollisionShape& Geometry() const { return *shape.geometry; }
  const btTransform& Pose() const { return pose; }
  /// Bullet's object for this collider, which a solid keeps. Triggers stay out of Bullet's world
  /// and have one only once a ray has been tested against them, set to their shape and pose.
  btCollisionObject& Object() {
    if (!object) object = std::make_unique<btCollisionObject>();
    if (collider.IsTrigger()) {
      object->setCollisionShape(shape.geometry);
      object->setWorldTransform(pose);
    }
    return *object;
  }
  OnBody& Carried() {
    if (!onBody) onBody = std::make_unique<OnBody>();
    return *onBody;
  }

  // Laid out widest first, as the map has thousands.
  btTransform pose = btTransform::getIdentity();
  btDbvtVolume box;
  Collider& collider;
  std::uint64_t id = 0;  // new each time the collider is shown
  ColliderShape shape;
  // A solid's joins the dynamics world as scenery, or its body's shape; kept at `pose`.
  std::unique_ptr<btCollisionObject> object;
  btDbvt* tree = nullptr;
  btDbvtNode* leaf = nullptr;
  btDbvtNode* bodyLeaf = nullptr;   // in `PhysicsWorld::bodySolids`
  btDbvtNode* layerLeaf = nullptr;  // in `PhysicsWorld::triggersOnLayer[layerLeafOn]`
  BodyProxy* body = nullptr;
  std::unique_ptr<OnBody> onBody;  // made when a body first carries it
  Vec3 builtScale{0};
  int layer = 0;  // its object's, kept at hand for the queries
  int layerLeafOn = -1;
  int sceneryLayer = -1;  // as counted in `PhysicsWorld::scenery`
  int carriedLayer = -1;  // as counted in `PhysicsWorld::carried`
  // Moved, reshaped, refiled or relayered since triggers were last tested; see `TriggerTracker`.
  bool unsettled = false;
  bool listedAsGround = false;  // in `PhysicsWorld::ground`
  bool queued = false;
  bool needsRebuild = true;
};

/// A rigid body that is shown.
struct BodyProxy {
  explicit BodyProxy(RigidBody& rigidBody) : owner(rigidBody), body(1, nullptr, &compound) {}
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;
  ~BodyProxy() { proxiesGone.fetch_add(1, std::memory_order_relaxed); }

  /// The pose of the body's object; Bullet itself tracks the centre of mass.
  btTransform Pose() const {
    // Bullet's identity is what a turn by the identity quaternion makes, bit for bit, without
    // working it out at every call.
    return body.getWorldTransform() * btTransform(btMatrix3x3::getIdentity(), -centerOfMass);
  }

  RigidBody& owner;
  std::uint64_t id = 0;
  btCompoundShape compound{false};
  btRigidBody body;
  std::vector<ColliderProxy*> colliders;
  btVector3 centerOfMass{0, 0, 0};
  // The box round `compound` in its own axes, as its `getAabb` gives it, until a child comes or
  // goes.
  std::optional<std::pair<btVector3, btVector3>> ownBox;
  btVector3 force{0, 0, 0};
  btVector3 torque{0, 0, 0};
  btTransform previousPose = btTransform::getIdentity();
  // What the object was last given, to tell which half of its pose the game has changed: kept as
  // what its world pose is worked out from, so that showing a pose works out no world matrix that
  // nobody asks for.
  struct Shown {
    bool parented = false;
    Mat4 parentMatrix{1};
    Quat parentRotation{1, 0, 0, 0};
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
  } shown;
  /// Keeps where `object` now stands, as `shown`.
  void NoteShown(const GameObject& object);
  /// Where the object stood when it was last noted, to the bit as it worked that out itself.
  coachline::Pose ShownPose() const;
  bool placed = false;
  bool moved = true;
  bool unsettled = true;  // as for a collider: this body's triggers must be tested afresh
  bool needsRebuild = true;
  bool needsShowing = false;
  bool hadGravity = true;
  // Meets the ground through its own ray this step, and Bullet leaves its pairs with the ground
  // out.
  bool riding = false;
  Ref<Collider> ground;         // that it stood on in the last step while riding
  int stepsSinceHit = 1 << 20;  // since a contact with anything but the ground
};

}  // namespace coachline
