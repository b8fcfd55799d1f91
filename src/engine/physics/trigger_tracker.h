#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/scene/ref.h"

namespace coachline {

class Collider;
class PhysicsWorld;
struct ColliderProxy;

/// Remembers who is inside which trigger and reports each entry and exit once. Only pairs with a
/// side that moved, changed shape or layer since the last report are tested again: the others
/// touch as they did.
class TriggerTracker {
 public:
  void Report(const PhysicsWorld& world);

 private:
  /// A trigger's id and its visitor's: a body for all its solid colliders, or another trigger.
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  struct Visit {
    Ref<Collider> trigger;
    Ref<Collider> visitor;
    std::uint64_t lastSeen = 0;
  };

  static Key KeyOf(const ColliderProxy& trigger, const ColliderProxy& visitor);
  static bool BothStillShown(const Key& key, const Visit& visit);
  bool Unsettled(const ColliderProxy& collider) const;

  std::map<Key, Visit> visits;
  std::uint64_t round = 0;
  std::array<std::uint32_t, 32> ignoredLayers{};  // as last tested
  bool retestAll = true;
};

}  // namespace coachline
