#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

struct btDbvtAabbMm;
struct btDbvtNode;

namespace coachline {

class Collider;
class RigidBody;

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// Questions about the colliders of the scene. All see moves and layer changes at once.
namespace physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kEveryLayer = ~0u;
inline constexpr std::uint32_t kDefaultRayLayers = ~(1u << kIgnoreRaycastLayer);

/// The nearest collider along a ray, triggers included, but never one that the ray starts inside.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                              std::uint32_t layerMask = kDefaultRayLayers);

/// Rays cast one after another inside one box, with nothing moved between them, as a driver's looks
/// ahead are. The colliders whose boxes meet the box are found once, and each ray visits only
/// those, in the order that `Raycast` would, so it finds what `Raycast` finds. A ray that leaves
/// the box is cast by `Raycast` itself.
class RaysWithin {
 public:
  RaysWithin(Vec3 low, Vec3 high, std::uint32_t layerMask = kDefaultRayLayers);

  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

 private:
  void Gather(const btDbvtNode* root, const btDbvtAabbMm& box);

  std::uint32_t layerMask;
  Vec3 low, high;
  std::vector<const btDbvtNode*> leaves;  // of every tree that the ray would walk, in its order
};

/// The same for what `body` could bump into: solid colliders that are not its own.
std::optional<RayHit> RaycastSolid(const RigidBody& body, Vec3 origin, Vec3 direction,
                                   float maxDistance);

struct RayQuery {
  Vec3 origin{0};
  Vec3 direction{0};
  float maxDistance = kUnlimited;
};

/// `RaycastSolid` for rays cast together, with nothing moved between them, as a camera's sight
/// lines are. The solid colliders whose boxes meet the box round them all are found once, and
/// each ray visits those in the order that its own walk would, so it finds what it finds alone.
void RaycastSolid(const RigidBody& body, std::span<const RayQuery> rays,
                  std::span<std::optional<RayHit>> hits);

/// The colliders on `layerMask` that touch a sphere: nearest centre first, at most `limit`.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                     std::uint32_t layerMask = kEveryLayer,
                                     std::size_t limit = std::numeric_limits<std::size_t>::max());

/// Stops (or allows again) contacts and trigger reports between two layers.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

/// Runs `solve` in every step, once forces have changed the velocities and before contacts do.
void AddVelocitySolver(std::function<void(float seconds)> solve);

/// A digest of every body's pose, for telling whether two runs went the same way.
std::uint64_t PoseHash();

}  // namespace physics
}  // namespace coachline
