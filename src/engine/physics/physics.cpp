#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/physics_world.h"
#include "engine/physics/shape_tests.h"
#include "engine/scene/game_object.h"

namespace coachline::physics {
namespace {

constexpr int kFewLayers = 4;

PhysicsWorld& SyncedWorld() {
  auto& world = GetSystem<PhysicsWorld>();
  world.Sync();
  return world;
}

bool OnLayers(const ColliderProxy& proxy, std::uint32_t mask) {
  return (mask >> proxy.layer & 1) != 0;
}

/// Walks query trees for the nearest collider that a ray enters.
class RayWalk {
 public:
  RayWalk(Vec3 from, Vec3 along, float maxDistance)
      : origin(ToBullet(from)), direction(ToBullet(along)), reach(maxDistance) {
    if (direction.fuzzyZero()) reach = -1;
    direction.safeNormalize();
    btVector3 inverse(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
      inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    }
    originLanes = LanesOf(origin);
    inverseLanes = LanesOf(inverse);
    Bound();
  }

  /// Visits the colliders of a tree whose boxes the ray crosses as far as it reaches, the first
  /// child before the second, as a recursive walk would; each box is tested as it comes up, with
  /// the reach of that moment. The stack lives in this frame, so rays on several threads at once
  /// share nothing.
  template <class Filter>
  void Walk(const btDbvtNode* root, const Filter& wanted) {
    constexpr int kDeepest = 64;  // Bullet's trees stay far shallower; deeper ones recurse
    const btDbvtNode* stack[kDeepest];
    int depth = 0;
    if (root) stack[depth++] = root;
    while (depth > 0) {
      const btDbvtNode* node = stack[--depth];
      // Most boxes of a tree lie off the ray's own box, which settles them quicker than the ray.
      if (!Intersect(node->volume, bounds) || !Crosses(node->volume)) continue;
      if (node->isinternal()) {
        if (depth + 2 > kDeepest) {
          Walk(node->childs[0], wanted);
          Walk(node->childs[1], wanted);
          continue;
        }
        stack[depth++] = node->childs[1];
        stack[depth++] = node->childs[0];
        continue;
      }
      Meet(*static_cast<ColliderProxy*>(node->data), wanted);
    }
  }

  /// The same for a tree's leaf alone.
  template <class Filter>
  void Visit(const btDbvtNode& leaf, const Filter& wanted) {
    if (Intersect(leaf.volume, bounds) && Crosses(leaf.volume)) {
      Meet(*static_cast<ColliderProxy*>(leaf.data), wanted);
    }
  }

  /// Whether the ray, as far as it reaches, lies in `box`.
  bool Within(const btDbvtVolume& box) const { return box.Contain(bounds); }
  /// The box round the ray as far as it reaches now.
  const btDbvtVolume& Bounds() const { return bounds; }

  std::optional<RayHit> nearest;

 private:
  static constexpr float kPad = 0.01f;  // m; rays along a seam must find both sides

  template <class Filter>
  void Meet(ColliderProxy& collider, const Filter& wanted) {
    if (!wanted(collider)) return;
    if (const auto hit = RayEnters(collider, origin, direction, reach)) {
      nearest = hit;
      reach = hit->distance;
      Bound();
    }
  }

  /// The box round the ray as far as it reaches now, padded as the boxes that it crosses are.
  void Bound() {
    btVector3 low, high;
    for (int axis = 0; axis < 3; ++axis) {
      const float end =
          direction[axis] == 0 || reach < 0 ? origin[axis] : origin[axis] + direction[axis] * reach;
      low[axis] = std::min(origin[axis], end) - kPad;
      high[axis] = std::max(origin[axis], end) + kPad;
    }
    bounds = btDbvtVolume::FromMM(low, high);
  }

  /// Four floats side by side; the fourth is left out of every answer.
  using Lanes = float __attribute__((vector_size(16)));

  static Lanes LanesOf(const btVector3& v) {
    Lanes lanes;
    std::memcpy(&lanes, v.m_floats, sizeof lanes);
    return lanes;
  }

  /// Whether the ray crosses `box`, padded, within its reach: the three axes at once, each by the
  /// same operations in the same order as one at a time, so the answer is the same to the bit.
  bool Crosses(const btDbvtVolume& box) const {
    const Lanes a = (LanesOf(box.Mins()) - kPad - originLanes) * inverseLanes;
    const Lanes b = (LanesOf(box.Maxs()) + kPad - originLanes) * inverseLanes;
#if defined(__SSE2__)
    // `minps` and `maxps` choose as `a < b ? a : b` and `b > a ? b : a` do, in one step each.
    const __m128 nearer = _mm_min_ps(a, b);
    const __m128 farther = _mm_max_ps(b, a);
    // The fourth lane stands for the start of the ray and the end of its reach.
    const __m128 axes = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    __m128 enter = _mm_and_ps(nearer, axes);
    __m128 leave = _mm_or_ps(_mm_and_ps(farther, axes), _mm_andnot_ps(axes, _mm_set1_ps(reach)));
    enter = _mm_max_ps(enter, _mm_movehl_ps(enter, enter));
    enter = _mm_max_ss(enter, _mm_shuffle_ps(enter, enter, 1));
    leave = _mm_min_ps(leave, _mm_movehl_ps(leave, leave));
    leave = _mm_min_ss(leave, _mm_shuffle_ps(leave, leave, 1));
    return _mm_cvtss_f32(enter) <= _mm_cvtss_f32(leave);
#else
    const Lanes nearer = a < b ? a : b;
    const Lanes farther = a < b ? b : a;
    const float enter = std::max({0.0f, nearer[0], nearer[1], nearer[2]});
    const float leave = std::min({reach, farther[0], farther[1], farther[2]});
    return enter <= leave;
#endif
  }

  btVector3 origin;
  btVector3 direction;
  Lanes originLanes{};
  Lanes inverseLanes{};
  float reach;
  btDbvtVolume bounds;
};

/// The roots of the trees that a ray on `layerMask` walks, in the order that it walks them.
template <class Visit>
void ForEachRayTree(const PhysicsWorld& world, std::uint32_t layerMask, Visit&& visit) {
  const bool meetsScenery = (layerMask & world.SceneryLayers()) != 0;
  visit((meetsScenery ? world.solids : world.bodySolids).m_root);
  // A ray for a few layers walks their own trees, which leave out the thousands of others.
  if (std::popcount(layerMask) <= kFewLayers) {
    for (std::uint32_t mask = layerMask; mask; mask &= mask - 1) {
      visit(world.triggersOnLayer[std::countr_zero(mask)].m_root);
    }
  } else {
    visit(world.triggers.m_root);
  }
  for (std::uint32_t mask = layerMask & world.CarriedTriggerLayers(); mask; mask &= mask - 1) {
    visit(world.carriedOnLayer[std::countr_zero(mask)].m_root);
  }
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                              std::uint32_t layerMask) {
  const PhysicsWorld& world = SyncedWorld();
  RayWalk ray(origin, direction, maxDistance);
  const auto wanted = [&](const ColliderProxy& collider) { return OnLayers(collider, layerMask); };
  ForEachRayTree(world, layerMask, [&](const btDbvtNode* root) { ray.Walk(root, wanted); });
  return ray.nearest;
}

// A leaf that a ray's walk reaches has a box that meets the ray's own, and so this box, and every
// box above it holds its box; so it is among these leaves, in the walk's order. A leaf among them
// that meets the ray's box and that the ray crosses, at the reach of that moment, lies in boxes
// above it that the walk tested at a reach as long or longer, and passed, so the walk reaches it.
RaysWithin::RaysWithin(Vec3 low, Vec3 high, std::uint32_t layerMask)
    : layerMask(layerMask), low(low), high(high) {
  const PhysicsWorld& world = SyncedWorld();
  const btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(low), ToBullet(high));
  constexpr std::size_t kMostLeaves = 64;  // a driver's sight seldom holds more
  leaves.reserve(kMostLeaves);
  ForEachRayTree(world, layerMask, [&](const btDbvtNode* root) { Gather(root, box); });
}

void RaysWithin::Gather(const btDbvtNode* root, const btDbvtVolume& box) {
  constexpr int kDeepest = 64;  // as a ray's own walk
  const btDbvtNode* stack[kDeepest];
  int depth = 0;
  if (root) stack[depth++] = root;
  while (depth > 0) {
    const btDbvtNode* node = stack[--depth];
    if (!Intersect(node->volume, box)) continue;
    if (!node->isinternal()) {
      leaves.push_back(node);
    } else if (depth + 2 > kDeepest) {
      Gather(node->childs[0], box);
      Gather(node->childs[1], box);
    } else {
      stack[depth++] = node->childs[1];
      stack[depth++] = node->childs[0];
    }
  }
}

std::optional<RayHit> RaysWithin::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  RayWalk ray(origin, direction, maxDistance);
  if (!ray.Within(btDbvtVolume::FromMM(ToBullet(low), ToBullet(high)))) {
    return physics::Raycast(origin, direction, maxDistance, layerMask);
  }
  const auto wanted = [&](const ColliderProxy& collider) { return OnLayers(collider, layerMask); };
  for (const btDbvtNode* leaf : leaves) ray.Visit(*leaf, wanted);
  return ray.nearest;
}

std::optional<RayHit> RaycastSolid(const RigidBody& body, Vec3 origin, Vec3 direction,
                                   float maxDistance) {
  const PhysicsWorld& world = SyncedWorld();
  const int layer = body.Owner().Layer();
  RayWalk ray(origin, direction, maxDistance);
  ray.Walk(world.solids.m_root, [&](const ColliderProxy& collider) {
    return (!collider.body || collider.body != body.Proxy()) &&
           world.LayersMeet(layer, collider.layer);
  });
  return ray.nearest;
}

// Every ray's box lies in the box round them all, so each finds its walk's leaves among those
// gathered, as `RaysWithin` does.
void RaycastSolid(const RigidBody& body, std::span<const RayQuery> rays,
                  std::span<std::optional<RayHit>> hits) {
  const PhysicsWorld& world = SyncedWorld();
  const int layer = body.Owner().Layer();
  const auto wanted = [&](const ColliderProxy& collider) {
    return (!collider.body || collider.body != body.Proxy()) &&
           world.LayersMeet(layer, collider.layer);
  };
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 high = -low;
  for (const RayQuery& query : rays) {
    const RayWalk ray(query.origin, query.direction, query.maxDistance);
    low.setMin(ray.Bounds().Mins());
    high.setMax(ray.Bounds().Maxs());
  }
  constexpr int kDeepest = 64;             // as a ray's own walk
  constexpr std::size_t kMostLeaves = 32;  // a camera's sight seldom holds more
  std::vector<const btDbvtNode*> leaves;
  leaves.reserve(kMostLeaves);
  const btDbvtVolume all = btDbvtVolume::FromMM(low, high);
  const btDbvtNode* stack[kDeepest];
  int depth = 0;
  if (!rays.empty() && world.solids.m_root) stack[depth++] = world.solids.m_root;
  while (depth > 0) {
    const btDbvtNode* node = stack[--depth];
    if (!Intersect(node->volume, all)) continue;
    if (!node->isinternal()) {
      leaves.push_back(node);
    } else if (depth + 2 > kDeepest) {
      // Bullet's trees stay far shallower; should one not, each ray walks it as alone.
      for (std::size_t i = 0; i < rays.size(); ++i) {
        hits[i] = RaycastSolid(body, rays[i].origin, rays[i].direction, rays[i].maxDistance);
      }
      return;
    } else {
      stack[depth++] = node->childs[1];
      stack[depth++] = node->childs[0];
    }
  }
  for (std::size_t i = 0; i < rays.size(); ++i) {
    RayWalk ray(rays[i].origin, rays[i].direction, rays[i].maxDistance);
    for (const btDbvtNode* leaf : leaves) ray.Visit(*leaf, wanted);
    hits[i] = ray.nearest;
  }
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                                     std::size_t limit) {
  const PhysicsWorld& world = SyncedWorld();
  const btSphereShape sphere(radius);
  const btTransform pose(btQuaternion::getIdentity(), ToBullet(center));
  std::vector<const ColliderProxy*> found;
  std::vector<const btDbvt*> trees{&world.solids, &world.triggers};
  for (std::uint32_t mask = layerMask & world.CarriedTriggerLayers(); mask; mask &= mask - 1) {
    trees.push_back(&world.carriedOnLayer[std::countr_zero(mask)]);
  }
  for (const btDbvt* tree : trees) {
    ForEachNear(tree->m_root, btDbvtVolume::FromCR(pose.getOrigin(), radius),
                [&](const ColliderProxy& collider) {
                  if (OnLayers(collider, layerMask) &&
                      ShapesTouch(sphere, pose, collider.Geometry(), collider.Pose())) {
                    found.push_back(&collider);
                  }
                });
  }
  std::ranges::sort(found, {}, [&](const ColliderProxy* collider) {
    return std::pair(collider->box.Center().distance2(pose.getOrigin()), collider->id);
  });
  found.resize(std::min(found.size(), limit));
  std::vector<Collider*> colliders;
  colliders.reserve(found.size());
  for (const ColliderProxy* proxy : found) colliders.push_back(&proxy->collider);
  return colliders;
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld& world = GetSystem<PhysicsWorld>();
  world.NoteTriggerChangeEverywhere();  // the lists of triggers near each collider go by layer
  auto& ignored = world.ignoredLayers;
  for (const auto& [row, column] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
    const std::uint32_t bit = 1u << column;
    ignored.at(row) = ignore ? ignored.at(row) | bit : ignored.at(row) & ~bit;
  }
}

void AddVelocitySolver(std::function<void(float)> solve) {
  GetSystem<PhysicsWorld>().velocitySolvers.push_back(std::move(solve));
}

std::uint64_t PoseHash() {
  constexpr std::uint64_t kFnvPrime = 0x100000001b3;
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const BodyProxy* body : SyncedWorld().bodies) {
    const Vec3 p = body->owner.Position();
    const Quat q = body->owner.Rotation();
    for (float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
      hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * kFnvPrime;
    }
  }
  return hash;
}

}  // namespace coachline::physics
