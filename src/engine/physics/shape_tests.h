#pragma once

// Exact geometry tests behind rays, overlaps and triggers. Private to this folder.

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/proxies.h"

namespace coachline {

/// Calls `visit` for each collider of a tree whose leaf, a little larger than itself, meets `box`.
template <class Visit>
void ForEachNear(const btDbvtNode* node, const btDbvtVolume& box, Visit&& visit) {
  if (!node || !Intersect(node->volume, box)) return;
  if (node->isinternal()) {
    ForEachNear(node->childs[0], box, visit);
    ForEachNear(node->childs[1], box, visit);
  } else {
    visit(*static_cast<ColliderProxy*>(node->data));
  }
}

/// Gives a hull's shape the faces of the hull of `points`.
void AddFaces(ColliderShape& shape, const std::vector<btVector3>& points);

/// Whether two shapes touch. Two triangle surfaces never do.
bool ShapesTouch(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                 const btTransform& poseB);

/// Whether a box or ball collider holds all of `box` with room to spare, so that a convex shape
/// within that box touches it: `ShapesTouch` says so too, at greater cost.
bool HoldsWithRoom(const ColliderProxy& collider, const btDbvtVolume& box);

/// Whether the core of a box or ball collider holds `point`, in the world's axes, with room to
/// spare; a shape with that point in it touches the collider.
bool HoldsPoint(const ColliderProxy& collider, const btVector3& point);

/// A point of `visitor`'s convex shape, in its own axes, that the core of the box or ball `trigger`
/// holds with room to spare, as `HoldsPoint` tells it; nothing if none of those it tries is.
std::optional<btVector3> PointWithin(const ColliderProxy& visitor, const ColliderProxy& trigger);

/// Where a ray with a unit direction enters a collider; nothing if it starts inside.
std::optional<RayHit> RayEnters(ColliderProxy& collider, const btVector3& origin,
                                const btVector3& direction, float length);

}  // namespace coachline
