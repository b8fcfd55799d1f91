#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/ref.h"

namespace coachline {

class Collider;
class PhysicsWorld;
struct ColliderProxy;
struct KeptTouch;

/// Remembers who is inside which trigger and reports each entry and exit once. Only pairs with a
/// side that moved, changed shape or layer since the last report are tested again: the others
/// touch as they did. A collider keeps, for each trigger that it touches, a reason that still
/// holds while it moves a little, so that most pairs of a moving body are settled without the
/// shape tests: see `KeptTouch`.
class TriggerTracker {
 public:
  void Report(const PhysicsWorld& world);

 private:
  /// A trigger's id and its visitor's: a body for all its solid colliders, or another trigger.
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  struct Visit {
    Key key;
    Ref<Collider> trigger;
    Ref<Collider> visitor;
    // Their proxies, as of the last report's walk over the visits, if none has gone since.
    const ColliderProxy* triggerProxy = nullptr;
    const ColliderProxy* visitorProxy = nullptr;
    std::uint64_t lastSeen = 0;
    std::uint32_t generation = 0;  // counts the pairs that have had this slot
    bool used = false;
  };

  static Key KeyOf(const ColliderProxy& trigger, const ColliderProxy& visitor);
  static bool BothStillShown(const Key& key, const Visit& visit);
  bool Unsettled(const ColliderProxy& collider) const;
  bool Alive(const KeptTouch& kept) const;
  bool StillTouches(const ColliderProxy& visitor, const ColliderProxy& trigger,
                    const KeptTouch& kept, const Key& key) const;
  /// The slot of the visit for `key`, new if the pair has just met.
  std::uint32_t Touch(const Key& key, const ColliderProxy& trigger, const ColliderProxy& visitor,
                      std::vector<Key>& entered);
  /// Whether a visit that no test saw this round still touches: both sides shown, as they were.
  bool Untouched(const Visit& visit) const;
  void Keep(ColliderProxy& visitor, const ColliderProxy& trigger, bool held, std::uint32_t visit,
            KeptTouch& kept) const;

  std::map<Key, std::uint32_t> visits;  // by slot, in the order their exits are reported
  std::vector<Visit> slots;
  std::vector<std::uint32_t> freeSlots;
  std::uint64_t goneBefore = 0;  // `proxiesGone` when the last report's walk ended
  std::uint64_t round = 0;
  std::array<std::uint32_t, 32> ignoredLayers{};  // as last tested
  bool retestAll = true;
};

}  // namespace coachline
