#include "engine/physics/shape_tests.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace coachline {
namespace {

// Far more than rounding at the size of the map.
constexpr float kRoom = 0.01f;  // m

bool IsBox(const btCollisionShape& shape) { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE; }
bool IsBall(const btCollisionShape& shape) {
  return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

/// The tightest box round a shape in its own axes.
struct OwnBox {
  OwnBox(const btCollisionShape& shape, const btTransform& shapePose) : pose(shapePose) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    half = (high - low) / 2;
    pose.setOrigin(shapePose(low + half));
  }

  float DistanceTo(const btVector3& point) const {
    btVector3 outside = pose.invXform(point).absolute() - half;
    outside.setMax({0, 0, 0});
    return outside.length();
  }

  /// Whether one of its faces has all of the other box in front of it.
  bool Faces(const OwnBox& other) const {
    const btTransform within = pose.inverseTimes(other.pose);
    const btVector3 gap =
        within.getOrigin().absolute() - half - within.getBasis().absolute() * other.half;
    return gap[gap.maxAxis()] > 0;
  }

  btTransform pose;
  btVector3 half;
};

btVector3 SomePointOf(const btConvexShape& shape, const btTransform& pose) {
  return pose(shape.localGetSupportingVertexWithoutMargin({0, 1, 0}));
}

/// Whether a corner of `shape` lies in `ball` or in the core of `box`: either proves a touch
/// without the general test. A vehicle standing in a trigger is settled at its first corner.
bool CornerWithin(const btConvexShape& shape, const btTransform& pose, const btConvexShape& other,
                  const btTransform& otherPose) {
  if (!shape.isPolyhedral() || !(IsBox(other) || IsBall(other))) return false;
  const auto& corners = static_cast<const btPolyhedralConvexShape&>(shape);
  const btTransform within = otherPose.inverseTimes(pose);
  const btVector3 half = IsBox(other)
                             ? static_cast<const btBoxShape&>(other).getHalfExtentsWithoutMargin()
                             : btVector3(0, 0, 0);
  const float reach = IsBall(other) ? other.getMargin() : 0;
  for (int i = 0; i < corners.getNumVertices(); ++i) {
    btVector3 corner;
    corners.getVertex(i, corner);
    corner = within(corner);
    const btVector3 out = corner.absolute() - half;
    if (IsBall(other) ? corner.length2() <= reach * reach
                      : out.x() <= 0 && out.y() <= 0 && out.z() <= 0) {
      return true;
    }
  }
  return false;
}

/// Settles a ball against a hull by the hull's faces where the ball's centre is inside the hull or
/// clear of a face by more than the two margins; otherwise, or without faces, nothing.
std::optional<bool> BallByFaces(const btConvexShape& hull, const btTransform& pose,
                                const btConvexShape& ball, const btTransform& ballPose) {
  const auto* proxy = static_cast<const ColliderProxy*>(hull.getUserPointer());
  if (!proxy || proxy->shape.Faces().empty()) return {};
  const btVector3 centre = pose.invXform(ballPose.getOrigin());
  float outside = -BT_LARGE_FLOAT;
  const btVector4* nearest = nullptr;
  for (const btVector4& face : proxy->shape.Faces()) {
    if (const float height = face.dot(centre) - face.w(); height > outside) {
      outside = height;
      nearest = &face;
    }
  }
  const float slack = proxy->shape.hull->faceSlack;
  const float reach = ball.getMargin() + hull.getMargin();
  if (outside <= 0) return true;
  if (outside > reach + slack) return false;
  // Where the centre's foot on its nearest face lies within the others, that face is the hull's
  // nearest to it and `outside` its distance: a ball just below a vehicle's floor, say.
  const btVector3 foot = centre - btVector3(nearest->x(), nearest->y(), nearest->z()) * outside;
  for (const btVector4& face : proxy->shape.Faces()) {
    if (face.dot(foot) - face.w() > slack) return {};
  }
  if (outside <= reach - kRoom) return true;
  return {};
}

/// Whether a box or ball holds the whole of `box`, which then touches it: a vehicle in a district's
/// trigger, say, is settled without looking at its shape.
bool Holds(const btConvexShape& shape, const btTransform& pose, const OwnBox& box) {
  if (IsBall(shape)) {
    const btVector3 centre = box.pose.invXform(pose.getOrigin());
    return (centre.absolute() + box.half).length() <= shape.getMargin();
  }
  if (!IsBox(shape)) return false;
  const btTransform within = pose.inverseTimes(box.pose);
  const btVector3 reach = within.getOrigin().absolute() + within.getBasis().absolute() * box.half;
  const btVector3 room =
      static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin() - reach;
  return room.x() >= 0 && room.y() >= 0 && room.z() >= 0;
}

bool ConvexShapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                       const btTransform& poseB) {
  // The boxes round the shapes settle nearly every pair, far quicker than the general test.
  if (IsBall(a) && IsBall(b)) {
    return poseA.getOrigin().distance(poseB.getOrigin()) <= a.getMargin() + b.getMargin();
  }
  if (IsBall(a)) return ConvexShapesTouch(b, poseB, a, poseA);
  // A hull's faces settle a ball nearly always, and alone: the road's points under every vehicle.
  if (IsBall(b) && !IsBox(a)) {
    if (const auto settled = BallByFaces(a, poseA, b, poseB)) return *settled;
  }
  const OwnBox boxA(a, poseA);
  if (Holds(b, poseB, boxA)) return true;
  if (IsBall(b)) {
    const bool reaches = boxA.DistanceTo(poseB.getOrigin()) <= b.getMargin();
    if (!reaches || IsBox(a)) return reaches;
  } else if (const OwnBox boxB(b, poseB); boxA.Faces(boxB) || boxB.Faces(boxA)) {
    return false;
  } else if ((IsBox(a) && boxA.DistanceTo(SomePointOf(b, poseB)) == 0) ||
             (IsBox(b) && boxB.DistanceTo(SomePointOf(a, poseA)) == 0)) {
    return true;
  }
  if (CornerWithin(a, poseA, b, poseB) || CornerWithin(b, poseB, a, poseA)) return true;
  // The distance is measured between the shapes' cores, which their margins pad out.
  btGjkEpaSolver2::sResults result;
  return !btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1, 0, 0}, result) ||
         result.distance <= a.getMargin() + b.getMargin();
}

bool TouchesTriangles(const btConvexShape& convex, const btTransform& inSurface,
                      const btConcaveShape& surface) {
  struct Finder : btTriangleCallback {
    Finder(const btConvexShape& shape, const btTransform& shapePose)
        : convex(shape), pose(shapePose) {}
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0);
      found = found || ConvexShapesTouch(convex, pose, triangle, btTransform::getIdentity());
    }
    const btConvexShape& convex;
    const btTransform& pose;
    bool found = false;
  } finder(convex, inSurface);
  btVector3 low, high;
  convex.getAabb(inSurface, low, high);
  surface.processAllTriangles(&finder, low, high);
  return finder.found;
}

// Wheels stand on boxes, and Bullet's general convex ray is too rough for them.
std::optional<RayHit> RayEntersBox(ColliderProxy& collider, const btVector3& origin,
                                   const btVector3& direction, float length) {
  const btVector3 half =
      static_cast<const btBoxShape&>(collider.Geometry()).getHalfExtentsWithMargin();
  const btVector3 from = collider.Pose().invXform(origin);
  const btVector3 along = direction * collider.Pose().getBasis();
  float enter = -physics::kUnlimited;
  float leave = length;
  btVector3 normal(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(along[axis]) < SIMD_EPSILON) {
      if (std::abs(from[axis]) > half[axis]) return {};
      continue;
    }
    const float side = along[axis] > 0 ? -1.0f : 1.0f;
    const float nearFace = (side * half[axis] - from[axis]) / along[axis];
    if (nearFace > enter) {
      enter = nearFace;
      normal.setZero();
      normal[axis] = side;
    }
    leave = std::min(leave, (-side * half[axis] - from[axis]) / along[axis]);
  }
  if (enter < 0 || enter > leave) return {};
  return RayHit{&collider.collider, FromBullet(origin + direction * enter),
                FromBullet(collider.Pose().getBasis() * normal), enter};
}

/// Whether a ray from `from` along `along` for `length` passes wide of the box from `low` to
/// `high`, in the same axes.
bool MissesBox(const btVector3& from, const btVector3& along, float length, const btVector3& low,
               const btVector3& high) {
  float enter = 0;
  float leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(along[axis]) < SIMD_EPSILON) {
      if (from[axis] < low[axis] || from[axis] > high[axis]) return true;
      continue;
    }
    const float a = (low[axis] - from[axis]) / along[axis];
    const float b = (high[axis] - from[axis]) / along[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    if (enter > leave) return true;
  }
  return false;
}

// Bullet's general convex ray closes in on a hull by repeated support searches. The hull's own
// faces, pushed out by its margin, give where a ray enters at once, except near an edge, where
// the margin rounds the hull off and the planes reach past it: there, and for a hull without
// faces, this gives no answer.
std::optional<std::optional<RayHit>> RayEntersHull(ColliderProxy& collider, const btVector3& origin,
                                                   const btVector3& direction, float length) {
  const std::vector<btVector4>& faces = collider.shape.Faces();
  if (faces.empty()) return {};
  const HullFaces& hull = *collider.shape.hull;
  const float margin = collider.Geometry().getMargin();
  const btVector3 from = collider.Pose().invXform(origin);
  const btVector3 along = direction * collider.Pose().getBasis();
  const std::optional<RayHit> miss;
  // Most rays that reach a hull's leaf pass beside it: the leaf's box, in the world's axes, holds
  // much more than a turned hull. Whatever meets the hull, here or in the general cast, lies
  // within its margin and the faces' slack of its corners, so a ray that misses that box by a
  // centimetre more meets nothing.
  const float pad = margin + hull.faceSlack + kRoom;
  const btVector3 room(pad, pad, pad);
  if (MissesBox(from, along, length, hull.cornersLow - room, hull.cornersHigh + room)) {
    return miss;
  }
  float enter = 0;
  float leave = length;
  const btVector4* entry = nullptr;
  float outside = -BT_LARGE_FLOAT;  // how far the ray starts out of the hull's core, at most
  for (const btVector4& face : faces) {
    const float height = face.dot(from) - face.w() - margin;
    const float closing = face.dot(along);
    outside = std::max(outside, height + margin);
    if (std::abs(closing) < SIMD_EPSILON) {
      if (height > 0) return miss;
      continue;
    }
    const float at = -height / closing;
    if (closing < 0 && at >= enter) {
      enter = at;
      entry = &face;
    } else if (closing > 0) {
      leave = std::min(leave, at);
    }
    if (enter > leave) return miss;
  }
  if (outside <= 0) return miss;
  if (outside <= margin) return {};  // maybe in the rounding, maybe inside
  if (!entry) return miss;
  const btVector3 normal(entry->x(), entry->y(), entry->z());
  const btVector3 foot = from + along * enter - normal * margin;
  for (const btVector4& face : faces) {
    if (face.dot(foot) - face.w() > hull.faceSlack) return {};
  }
  return RayHit{&collider.collider, FromBullet(origin + direction * enter),
                FromBullet(collider.Pose().getBasis() * normal), enter};
}

/// A ray into a mesh through its columns, where it runs up or down it; false otherwise.
bool RayTestColumns(ColliderProxy& collider, const btTransform& from, const btTransform& to,
                    btCollisionWorld::RayResultCallback& result) {
  const btCollisionShape& shape = collider.Geometry();
  if (shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
  if (!collider.shape.mesh) return false;
  MeshTriangles& own = *collider.shape.mesh;
  const btVector3 along = to.getOrigin() - from.getOrigin();
  // Columns are made only for what rides it or looks down at it.
  if (!own.columnsMade && std::abs(along.y()) > along.length() * 0.99f) {
    own.columns = MeshColumns::Of(static_cast<const btBvhTriangleMeshShape&>(shape));
    own.columnsMade = true;
  }
  return own.columns && own.columns->RayTest(from, to, collider.Object(), collider.Pose(), result);
}

}  // namespace

void AddFaces(ColliderShape& shape, const std::vector<btVector3>& points) {
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 high = -low;
  for (const btVector3& point : points) {
    low.setMin(point);
    high.setMax(point);
  }
  const float size = std::max((high - low).length(), 1.0f);
  const float slack = size * 1e-4f;
  shape.hull = std::make_unique<HullFaces>();
  std::vector<btVector4>& faces = shape.hull->faces;
  // Each face has three corners that no other corner stands in front of; the hulls are small.
  const auto add = [&](const btVector3& normal, float offset) {
    const bool known = std::ranges::any_of(faces, [&](const btVector4& face) {
      return face.dot(normal) > 1 - 1e-6f && std::abs(face.w() - offset) < slack;
    });
    if (!known) faces.emplace_back(normal.x(), normal.y(), normal.z(), offset);
  };
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      for (std::size_t k = j + 1; k < count; ++k) {
        btVector3 normal = (points[j] - points[i]).cross(points[k] - points[i]);
        if (normal.length() < slack * slack) continue;
        normal.normalize();
        const float offset = normal.dot(points[i]);
        bool front = false;
        bool back = false;
        for (const btVector3& point : points) {
          const float height = normal.dot(point) - offset;
          front = front || height > slack;
          back = back || height < -slack;
        }
        if (front && back) continue;
        if (!front) add(normal, offset);
        if (!back) add(-normal, -offset);
      }
    }
  }
  shape.hull->faceSlack = slack;
  shape.hull->cornersLow = low;
  shape.hull->cornersHigh = high;
}

bool HoldsWithRoom(const ColliderProxy& collider, const btDbvtVolume& box) {
  const btCollisionShape& shape = collider.Geometry();
  const btVector3 centre = collider.Pose().invXform(box.Center());
  const btVector3 half = box.Extents();
  if (IsBall(shape)) return (centre.absolute() + half).length() <= shape.getMargin() - kRoom;
  if (!IsBox(shape)) return false;
  const btVector3 reach =
      centre.absolute() + collider.Pose().getBasis().absolute().transpose() * half;
  const btVector3 room =
      static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin() - reach;
  return room.x() >= kRoom && room.y() >= kRoom && room.z() >= kRoom;
}

bool HoldsPoint(const ColliderProxy& collider, const btVector3& point) {
  const btCollisionShape& shape = collider.Geometry();
  const btVector3 local = collider.Pose().invXform(point);
  if (IsBall(shape)) return local.length() <= shape.getMargin() - kRoom;
  if (!IsBox(shape)) return false;
  const btVector3 room =
      static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin() - local.absolute();
  return room.x() >= kRoom && room.y() >= kRoom && room.z() >= kRoom;
}

std::optional<btVector3> PointWithin(const ColliderProxy& visitor, const ColliderProxy& trigger) {
  const btCollisionShape& shape = visitor.Geometry();
  const btCollisionShape& other = trigger.Geometry();
  if (!(IsBall(other) || IsBox(other)) || !(IsBall(shape) || shape.isPolyhedral())) return {};
  const btTransform& pose = visitor.Pose();
  const auto within = [&](const btVector3& local) { return HoldsPoint(trigger, pose(local)); };
  if (IsBall(shape)) {
    if (within({0, 0, 0})) return btVector3(0, 0, 0);
    return {};
  }
  // The mean of the corners lies inside the hull, and deeper in the trigger than most of them.
  const auto& corners = static_cast<const btPolyhedralConvexShape&>(shape);
  btVector3 mean(0, 0, 0);
  for (int i = 0; i < corners.getNumVertices(); ++i) {
    btVector3 corner;
    corners.getVertex(i, corner);
    mean += corner;
  }
  if (corners.getNumVertices() > 0) {
    mean /= static_cast<float>(corners.getNumVertices());
    if (within(mean)) return mean;
  }
  for (int i = 0; i < corners.getNumVertices(); ++i) {
    btVector3 corner;
    corners.getVertex(i, corner);
    if (within(corner)) return corner;
  }
  return {};
}

bool ShapesTouch(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                 const btTransform& poseB) {
  if (!a.isConvex()) return b.isConvex() && ShapesTouch(b, poseB, a, poseA);
  const auto& convex = static_cast<const btConvexShape&>(a);
  if (b.isConvex()) {
    return ConvexShapesTouch(convex, poseA, static_cast<const btConvexShape&>(b), poseB);
  }
  return TouchesTriangles(convex, poseB.inverseTimes(poseA), static_cast<const btConcaveShape&>(b));
}

std::optional<RayHit> RayEnters(ColliderProxy& collider, const btVector3& origin,
                                const btVector3& direction, float length) {
  const btCollisionShape& shape = collider.Geometry();
  if (IsBox(shape)) {
    return RayEntersBox(collider, origin, direction, length);
  }
  if (auto settled = RayEntersHull(collider, origin, direction, length)) return *settled;
  // The identity matrix is what the identity quaternion turns into, bit for bit, at less cost.
  const btTransform from(btMatrix3x3::getIdentity(), origin);
  if (shape.isConvex() && ShapesTouch(btSphereShape(0), from, shape, collider.Pose())) return {};

  // A needlessly long ray loses precision.
  length =
      std::min(length, origin.distance(collider.box.Center()) + collider.box.Lengths().length());
  const btTransform to(btMatrix3x3::getIdentity(), origin + direction * length);
  btCollisionWorld::ClosestRayResultCallback result(origin, to.getOrigin());
  if (shape.getShapeType() == TERRAIN_SHAPE_PROXYTYPE &&
      (result.m_flags & btTriangleRaycastCallback::kF_DisableHeightfieldAccelerator) == 0) {
    RayTestTerrain(static_cast<const btHeightfieldTerrainShape&>(shape), from, to,
                   collider.Object(), collider.Pose(), result);
  } else if (!RayTestColumns(collider, from, to, result)) {
    btCollisionWorld::rayTestSingle(from, to, &collider.Object(), &shape, collider.Pose(), result);
  }
  if (!result.hasHit()) return {};
  return RayHit{&collider.collider, FromBullet(result.m_hitPointWorld),
                FromBullet(result.m_hitNormalWorld.normalized()),
                result.m_closestHitFraction * length};
}

}  // namespace coachline
