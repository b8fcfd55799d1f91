#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/math.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace coachline {

class RigidBody;
struct ColliderProxy;
struct ColliderShape;

/// A solid or trigger volume. It belongs to the nearest `RigidBody` at or above its object, and is
/// static scenery without one. It follows its object's pose, scale and layer.
class Collider : public Component {
 public:
  static constexpr bool kCloneable = true;

  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  bool IsTrigger() const { return isTrigger; }
  Collider& SetTrigger(bool trigger = true);
  const PhysicsMaterial* Material() const { return material; }
  Collider& SetMaterial(const PhysicsMaterial* newMaterial);
  Vec3 Center() const { return center; }
  Collider& SetCenter(Vec3 localCenter);

  /// The body that carries this collider, or null.
  RigidBody* Body() const;
  /// The object that answers for this collider: its body's, or else its own.
  GameObject& Carrier() const;
  /// The world-space box around the collider; empty while it is off.
  Bounds WorldBounds() const;

  /// The geometry at a world scale. For the physics layer's own use, as is `Proxy`.
  virtual ColliderShape BuildShape(Vec3 scale) const = 0;
  ColliderProxy* Proxy() const { return proxy.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnLayerChanged() override;

 protected:
  void ShapeChanged();

 private:
  std::unique_ptr<ColliderProxy> proxy;
  const PhysicsMaterial* material = nullptr;
  Vec3 center{0};
  bool isTrigger = false;
};

/// A box around `Center()`.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = Vec3(0));
  Vec3 Size() const { return size; }
  BoxCollider& SetSize(Vec3 newSize);
  ColliderShape BuildShape(Vec3 scale) const override;

 private:
  Vec3 size;
};

/// A ball around `Center()`, sized by the largest axis of its object's scale.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = Vec3(0));
  float Radius() const { return radius; }
  SphereCollider& SetRadius(float newRadius);
  ColliderShape BuildShape(Vec3 scale) const override;

 private:
  float radius;
};

/// An upright capsule around `Center()`; its height includes both caps.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2,
                           Vec3 capsuleCenter = Vec3(0));
  ColliderShape BuildShape(Vec3 scale) const override;

 private:
  float radius;
  float height;
};

/// The convex hull of some points: the only free-form shape that a moving body can carry.
class ConvexCollider : public Collider {
 public:
  explicit ConvexCollider(std::vector<Vec3> hullPoints) : points(std::move(hullPoints)) {}
  ColliderShape BuildShape(Vec3 scale) const override;

 private:
  std::vector<Vec3> points;
};

/// Triangles for a `MeshCollider`, three indices each. Both sides are solid.
struct CollisionMesh {
  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
};

/// A triangle surface for static or kinematic scenery such as roads and ramps.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const CollisionMesh> triangles)
      : mesh(std::move(triangles)) {}
  MeshCollider(std::vector<Vec3> positions, std::vector<std::uint32_t> indices);
  const CollisionMesh& Triangles() const { return *mesh; }
  ColliderShape BuildShape(Vec3 scale) const override;

 private:
  std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace coachline
