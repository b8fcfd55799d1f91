/*
 * Turns collider components into Bullet geometry and keeps the physics world told of their
 * changes. Enabling a collider makes its `ColliderProxy` and adds it to the `PhysicsWorld`; while
 * that proxy exists, moves, layer changes and new sizes are passed on through it, and without one
 * the setters merely store values. `BuildShape` in each subclass makes the geometry at a given
 * world scale, reading the trigger flag where shapes can be shared. `Body` finds who carries a
 * collider by walking up the scene tree.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <map>
#include <type_traits>

#include "engine/physics/physics_world.h"
#include "engine/physics/shape_tests.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {
constexpr float kThinnest = 0.001f;   // m; flat shapes upset the contact maths
constexpr float kHullMargin = 0.01f;  // m

ColliderShape ShapeOf(std::unique_ptr<btCollisionShape> geometry) {
  ColliderShape shape;
  shape.Own(std::move(geometry));
  return shape;
}

/// Triggers stay out of Bullet's world and nothing changes their shapes, so those of one kind and
/// size share one: the map has thousands, most of a few sizes. They are kept for good.
template <class Shape>
ColliderShape SharedShapeOf(const btVector3& size) {
  // One map for each `Shape` type, keyed by exact float sizes. It is never deleted, so the raw
  // pointers handed out stay valid to the end of the program.
  static auto* const shared = new std::map<std::array<float, 3>, std::unique_ptr<Shape>>;
  std::unique_ptr<Shape>& kept = (*shared)[{size.x(), size.y(), size.z()}];
  if (!kept) {
    // A sphere is built from a radius, and its caller passes that radius three times, so x is
    // enough.
    if constexpr (std::is_same_v<Shape, btSphereShape>) {
      kept = std::make_unique<btSphereShape>(size.x());
    } else {
      kept = std::make_unique<Shape>(size);
    }
  }
  ColliderShape shape;
  // Set directly and not through `Own`, because the map goes on owning the geometry.
  shape.geometry = kept.get();
  return shape;
}
}  // namespace

Collider::Collider() = default;
// The copy starts with no proxy, even if the source is live; its own `OnEnable` makes one.
Collider::Collider(const Collider& other)
    : Component(other),
      material(other.material),
      center(other.center),
      isTrigger(other.isTrigger) {}
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger) return *this;
  // Changing kind ends every overlap silently, as hiding does.
  const bool live = proxy != nullptr;
  // The proxy leaves the world while the flag still has its old value and a fresh one joins after
  // the change, so the flag must be set between the two calls.
  if (live) Collider::OnDisable();
  isTrigger = trigger;
  if (live) Collider::OnEnable();
  return *this;
}

// Keeps the pointer alone, so the material must outlive its use here. No rebuild is needed: the
// contact callback reads the material when a contact point is added.
Collider& Collider::SetMaterial(const PhysicsMaterial* newMaterial) {
  material = newMaterial;
  return *this;
}

// The `BuildShape` methods here do not read the centre, so the geometry stays as it is.
// Constructors call this before a proxy exists, when it just stores the value.
Collider& Collider::SetCenter(Vec3 localCenter) {
  center = localCenter;
  Collider::OnMoved();
  return *this;
}

RigidBody* Collider::Body() const {
  // A shown collider's world knows which objects carry a shown body; the others have none.
  const auto* carriers = proxy ? &GetSystem<PhysicsWorld>().bodyCarriers : nullptr;
  for (GameObject* object = &Owner(); object; object = object->Parent().Get()) {
    if (carriers && !carriers->contains(object)) continue;
    // A body without a proxy is passed over, and the search goes on to the objects above it.
    if (auto* body = object->Get<RigidBody>().Get(); body && body->Proxy()) return body;
  }
  return nullptr;
}

GameObject& Collider::Carrier() const {
  RigidBody* body = Body();
  return body ? body->Owner() : Owner();
}

Bounds Collider::WorldBounds() const {
  Bounds bounds;
  if (!proxy) return bounds;
  GetSystem<PhysicsWorld>().Sync();
  bounds.Add(FromBullet(proxy->box.Mins()));
  bounds.Add(FromBullet(proxy->box.Maxs()));
  return bounds;
}

void Collider::OnEnable() {
  proxy = std::make_unique<ColliderProxy>(*this);
  GetSystem<PhysicsWorld>().Add(*proxy);
}

void Collider::OnDisable() {
  // The world is given a reference to the proxy, so it must let go before the proxy is freed.
  if (proxy) GetSystem<PhysicsWorld>().Remove(*proxy);
  proxy.reset();
}

void Collider::OnMoved() {
  if (proxy) GetSystem<PhysicsWorld>().Moved(*proxy);
}

void Collider::OnLayerChanged() {
  if (proxy) GetSystem<PhysicsWorld>().LayerChanged(*proxy);
}

void Collider::ShapeChanged() {
  // No geometry is built here; the flag asks for it, and is set before the world hears of the
  // move.
  if (proxy) proxy->needsRebuild = true;
  Collider::OnMoved();
}

BoxCollider::BoxCollider(Vec3 boxSize, Vec3 boxCenter) : size(boxSize) { SetCenter(boxCenter); }

BoxCollider& BoxCollider::SetSize(Vec3 newSize) {
  size = newSize;
  ShapeChanged();
  return *this;
}

ColliderShape BoxCollider::BuildShape(Vec3 scale) const {
  // Bullet wants half extents, and a mirrored scale must not make them negative. Size (2, 0, 4) at
  // scale (1, 1, -1) gives (1, 0.001, 2).
  const Vec3 half = glm::max(glm::abs(size * scale) / 2.0f, Vec3(kThinnest));
  if (IsTrigger()) return SharedShapeOf<btBoxShape>(ToBullet(half));
  return ShapeOf(std::make_unique<btBoxShape>(ToBullet(half)));
}

SphereCollider::SphereCollider(float sphereRadius, Vec3 sphereCenter) : radius(sphereRadius) {
  SetCenter(sphereCenter);
}

SphereCollider& SphereCollider::SetRadius(float newRadius) {
  radius = newRadius;
  ShapeChanged();
  return *this;
}

ColliderShape SphereCollider::BuildShape(Vec3 scale) const {
  scale = glm::abs(scale);
  // A ball cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, -3) gives 1.5.
  const float scaled = radius * std::max({scale.x, scale.y, scale.z});
  const float radius = std::max(scaled, kThinnest);
  if (IsTrigger()) return SharedShapeOf<btSphereShape>({radius, radius, radius});
  return ShapeOf(std::make_unique<btSphereShape>(radius));
}

CapsuleCollider::CapsuleCollider(float capsuleRadius, float capsuleHeight, Vec3 capsuleCenter)
    : radius(capsuleRadius), height(capsuleHeight) {
  SetCenter(capsuleCenter);
}

ColliderShape CapsuleCollider::BuildShape(Vec3 scale) const {
  scale = glm::abs(scale);
  const float scaled = std::max(radius * std::max(scale.x, scale.z), kThinnest);
  // Bullet's capsule height runs between the cap centres, so both radii come off: height 2 with
  // radius 0.5 leaves 1. A capsule shorter than its caps gets 0 and becomes a ball.
  return ShapeOf(
      std::make_unique<btCapsuleShape>(scaled, std::max(height * scale.y - 2 * scaled, 0.0f)));
}

ColliderShape ConvexCollider::BuildShape(Vec3 scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  std::vector<btVector3> corners;
  for (const Vec3& point : points) corners.push_back(ToBullet(point * scale));
  // `false` puts off the bounding box, which is then worked out once for the whole hull, with the
  // margin set above.
  for (const btVector3& corner : corners) hull->addPoint(corner, false);
  hull->recalcLocalAabb();
  ColliderShape shape = ShapeOf(std::move(hull));
  AddFaces(shape, corners);
  return shape;
}

MeshCollider::MeshCollider(std::vector<Vec3> positions, std::vector<std::uint32_t> indices)
    : mesh(std::make_shared<CollisionMesh>(
          CollisionMesh{std::move(positions), std::move(indices)})) {}

ColliderShape MeshCollider::BuildShape(Vec3 scale) const {
  // With no whole triangle there is no tree to build, so a tiny ball stands in.
  if (mesh->indices.size() < 3) return ShapeOf(std::make_unique<btSphereShape>(kThinnest));
  ColliderShape shape;
  shape.mesh = std::make_unique<MeshTriangles>();
  const Vec3* positions = mesh->positions.data();
  if (scale != Vec3(1)) {
    std::vector<Vec3>& scaled = shape.mesh->scaledPositions;
    for (const Vec3& position : mesh->positions) scaled.push_back(position * scale);
    // Taken after the loop, since `push_back` may move the storage. Bullet keeps this pointer
    // without copying, so the scaled positions live in the shape; unscaled ones stay in the
    // collider's shared mesh.
    positions = scaled.data();
  }
  btIndexedMesh part;
  // Whole triangles only: 8 indices give 2, and the last two are ignored.
  part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  part.m_numVertices = static_cast<int>(mesh->positions.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions);
  part.m_vertexStride = sizeof(Vec3);
  auto triangles = std::make_unique<btTriangleIndexVertexArray>();
  triangles->addIndexedMesh(part);
  // `true` asks for a quantized tree, without which `MeshColumns::Of` returns null. The shape
  // holds a bare pointer to `triangles`, so the array is moved into `shape.mesh` to live on at the
  // same address.
  shape.Own(std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true));
  shape.mesh->triangles = std::move(triangles);
  return shape;
}

}  // namespace coachline
