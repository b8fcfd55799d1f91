#include "engine/physics/trigger_tracker.h"

#include <algorithm>
#include <bit>

#include "engine/physics/notify.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_tests.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {
constexpr float kSearchMargin = 4;  // m
// How far a collider's box may move before a static trigger that holds it is tested again: a
// vehicle at 50 km/h goes a quarter of a metre a tick.
constexpr std::array<float, 2> kHeldReach = {1.0f, 0.25f};  // m
constexpr std::uint64_t kRoundsToRetry = 8;
constexpr float kSmallestToKeepAPoint = 1;  // m across

/// The tree is searched with a margin, and again only once the collider has used that up, a
/// layer has changed or a static trigger has changed within it. Triggers on layers that the
/// collider ignores are left out of the list.
const std::vector<ColliderProxy*>& StaticTriggersNear(ColliderProxy& visitor,
                                                      const PhysicsWorld& world) {
  const int layer = visitor.layer;
  OnBody& search = visitor.Carried();
  if (search.searchedLayer != layer || !search.searched.Contain(visitor.box) ||
      world.TriggersChangedIn(search.searched, search.searchedAt)) {
    search.searchedAt = world.triggerChanges;
    search.searchedLayer = layer;
    search.searched = visitor.box;
    search.searched.Expand({kSearchMargin, kSearchMargin, kSearchMargin});
    search.nearTriggers.clear();
    search.kept.clear();
    ForEachNear(world.triggers.m_root, search.searched, [&](ColliderProxy& trigger) {
      if (world.LayersMeet(layer, trigger.layer)) {
        search.nearTriggers.push_back(&trigger);
      }
    });
  }
  search.searchedAt = world.triggerChanges;
  return search.nearTriggers;
}

void TellBoth(Collider& a, Collider& b, void (ContactListener::*event)(Collider&)) {
  NotifyListeners(a, [&](ContactListener& listener) { (listener.*event)(b); });
  NotifyListeners(b, [&](ContactListener& listener) { (listener.*event)(a); });
}

}  // namespace

TriggerTracker::Key TriggerTracker::KeyOf(const ColliderProxy& trigger,
                                          const ColliderProxy& visitor) {
  if (visitor.collider.IsTrigger()) return std::minmax(trigger.id, visitor.id);
  return {trigger.id, visitor.body ? visitor.body->id : 0};
}

bool TriggerTracker::BothStillShown(const Key& key, const Visit& visit) {
  return visit.trigger && visit.visitor && visit.trigger->Proxy() && visit.visitor->Proxy() &&
         KeyOf(*visit.trigger->Proxy(), *visit.visitor->Proxy()) == key;
}

bool TriggerTracker::Unsettled(const ColliderProxy& collider) const {
  return retestAll || collider.unsettled || (collider.body && collider.body->unsettled);
}

bool TriggerTracker::Alive(const KeptTouch& kept) const {
  return kept.visit < slots.size() && slots[kept.visit].generation == kept.visitGeneration;
}

bool TriggerTracker::StillTouches(const ColliderProxy& visitor, const ColliderProxy& trigger,
                                  const KeptTouch& kept, const Key& key) const {
  if (kept.reason == KeptTouch::Reason::kNone || retestAll || !Alive(kept) ||
      slots[kept.visit].key != key || kept.ownShape != visitor.shape.serial ||
      kept.triggerShape != trigger.shape.serial) {
    return false;
  }
  if (kept.reason == KeptTouch::Reason::kHeld) {
    return !trigger.unsettled && kept.within.Contain(visitor.box);
  }
  return HoldsPoint(trigger, visitor.Pose()(kept.point));
}

std::uint32_t TriggerTracker::Touch(const Key& key, const ColliderProxy& trigger,
                                    const ColliderProxy& visitor, std::vector<Key>& entered) {
  const auto [found, isNew] = visits.try_emplace(key, 0);
  if (isNew) {
    if (freeSlots.empty()) {
      found->second = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    } else {
      found->second = freeSlots.back();
      freeSlots.pop_back();
    }
    Visit& visit = slots[found->second];
    visit.key = key;
    visit.trigger = &trigger.collider;
    visit.visitor = &visitor.collider;
    visit.triggerProxy = &trigger;
    visit.visitorProxy = &visitor;
    visit.used = true;
    entered.push_back(key);
  }
  slots[found->second].lastSeen = round;
  return found->second;
}

bool TriggerTracker::Untouched(const Visit& visit) const {
  const ColliderProxy* trigger = visit.triggerProxy;
  const ColliderProxy* visitor = visit.visitorProxy;
  return trigger && visitor && KeyOf(*trigger, *visitor) == visit.key && !Unsettled(*trigger) &&
         !Unsettled(*visitor);
}

void TriggerTracker::Keep(ColliderProxy& visitor, const ColliderProxy& trigger, bool held,
                          std::uint32_t visit, KeptTouch& kept) const {
  kept = KeptTouch{.trigger = &trigger,
                   .triggerId = trigger.id,
                   .triggerShape = trigger.shape.serial,
                   .ownShape = visitor.shape.serial,
                   .visit = visit,
                   .visitGeneration = slots[visit].generation,
                   .retryRound = round + kRoundsToRetry};
  // A static trigger that holds the box grown all round holds the box wherever it goes in that.
  if (held && !trigger.body) {
    for (const float reach : kHeldReach) {
      kept.within = visitor.box;
      kept.within.Expand({reach, reach, reach});
      if (HoldsWithRoom(trigger, kept.within)) {
        kept.reason = KeptTouch::Reason::kHeld;
        return;
      }
    }
  }
  // A trigger too small to hold a point for a few steps, as the road's points that guide traffic,
  // is not worth the search.
  if (const btVector3 size = trigger.box.Lengths(); size[size.minAxis()] < kSmallestToKeepAPoint) {
    return;
  }
  if (const auto point = PointWithin(visitor, trigger)) {
    kept.reason = KeptTouch::Reason::kPoint;
    kept.point = *point;
  }
}

void TriggerTracker::Report(const PhysicsWorld& world) {
  ++round;
  retestAll = std::exchange(ignoredLayers, world.ignoredLayers) != world.ignoredLayers;

  // Only bodies look for triggers, so thousands of static ones cost nothing while alone. Those
  // that bodies carry are filed by layer, and each collider looks only among those of the layers
  // that meet its own.
  const std::uint32_t carriedLayers = world.CarriedTriggerLayers();
  std::vector<Key> entered;
  for (const BodyProxy* body : world.bodies) {
    const bool bodyUnsettled = retestAll || body->unsettled;
    for (ColliderProxy* visitor : body->colliders) {
      const int layer = visitor->layer;
      OnBody& search = visitor->Carried();
      if (bodyUnsettled && !search.kept.empty()) {
        std::erase_if(search.kept, [&](const KeptTouch& kept) { return !Alive(kept); });
      }
      std::size_t keptCursor = 0;
      const auto test = [&](ColliderProxy& trigger) {
        if (!Intersect(trigger.box, visitor->box) || trigger.body == body ||
            !world.LayersMeet(layer, trigger.layer)) {
          return;
        }
        const Key key = KeyOf(trigger, *visitor);
        // A trigger has one kept touch at most. They were kept in the order that the triggers
        // are met, so the search starts after the last one found.
        std::vector<KeptTouch>& keptTouches = search.kept;
        auto kept = keptTouches.end();
        const std::size_t count = keptTouches.size();
        for (std::size_t i = 0, at = std::min(keptCursor, count); i < count; ++i, ++at) {
          if (at == count) at = 0;
          if (keptTouches[at].trigger == &trigger && keptTouches[at].triggerId == trigger.id) {
            kept = keptTouches.begin() + static_cast<std::ptrdiff_t>(at);
            keptCursor = at + 1;
            break;
          }
        }
        if (kept != keptTouches.end() && StillTouches(*visitor, trigger, *kept, key)) {
          slots[kept->visit].lastSeen = round;
          return;
        }
        // A vehicle inside a district's or a road's trigger is settled by its box alone.
        const bool held = visitor->Geometry().isConvex() && HoldsWithRoom(trigger, visitor->box);
        if (!held && !ShapesTouch(visitor->Geometry(), visitor->Pose(), trigger.Geometry(),
                                  trigger.Pose())) {
          if (kept != search.kept.end()) search.kept.erase(kept);
          return;
        }
        // The visit that the kept touch knows is this pair's while its slot is as it was.
        const bool known = kept != search.kept.end() && Alive(*kept) && slots[kept->visit].used &&
                           slots[kept->visit].key == key;
        const std::uint32_t visit = known ? kept->visit : Touch(key, trigger, *visitor, entered);
        slots[visit].lastSeen = round;
        if (kept == search.kept.end()) {
          kept = search.kept.insert(search.kept.end(), KeptTouch{});
        } else if (kept->reason == KeptTouch::Reason::kNone && round < kept->retryRound) {
          // Finding no reason was dear: look again only now and then.
          kept->visit = visit;
          kept->visitGeneration = slots[visit].generation;
          return;
        }
        Keep(*visitor, trigger, held, visit, *kept);
      };
      for (ColliderProxy* trigger : StaticTriggersNear(*visitor, world)) {
        if (bodyUnsettled || trigger->unsettled) test(*trigger);
      }
      for (std::uint32_t mask = carriedLayers & ~world.ignoredLayers[layer]; mask;
           mask &= mask - 1) {
        ForEachNear(world.carriedOnLayer[std::countr_zero(mask)].m_root, visitor->box,
                    [&](ColliderProxy& trigger) {
                      if (bodyUnsettled || Unsettled(trigger)) test(trigger);
                    });
      }
    }
  }

  // A pair that was not tested touches as it did, if neither side has changed. The rest have
  // parted; listeners may hide things, so each is checked again just before it is reported.
  // The slots are walked rather than the visits' tree, and those that parted put in the order of
  // their keys, as the tree has them.
  const bool noneGone = proxiesGone.load(std::memory_order_relaxed) == goneBefore;
  std::vector<std::pair<Key, Visit>> left;
  for (std::uint32_t slot = 0; slot < slots.size(); ++slot) {
    Visit& visit = slots[slot];
    if (!visit.used) continue;
    // With no proxy gone, those the visit knows are still its sides' own.
    if (!noneGone) {
      visit.triggerProxy = visit.trigger ? visit.trigger->Proxy() : nullptr;
      visit.visitorProxy = visit.visitor ? visit.visitor->Proxy() : nullptr;
    }
    if (visit.lastSeen == round) continue;
    if (Untouched(visit)) {
      visit.lastSeen = round;
      continue;
    }
    left.emplace_back(visit.key, visit);
    visits.erase(visit.key);
    visit = Visit{.generation = visit.generation + 1};
    freeSlots.push_back(slot);
  }
  std::ranges::sort(left, {}, &std::pair<Key, Visit>::first);
  // The proxies the visits know are their own now; listeners may take some away.
  goneBefore = proxiesGone.load(std::memory_order_relaxed);
  for (const auto& [key, visit] : left) {
    if (BothStillShown(key, visit)) {
      TellBoth(*visit.trigger, *visit.visitor, &ContactListener::OnTriggerExit);
    }
  }
  std::ranges::sort(entered);
  for (const Key& key : entered) {
    const Visit& visit = slots[visits.at(key)];
    if (BothStillShown(key, visit)) {
      TellBoth(*visit.trigger, *visit.visitor, &ContactListener::OnTriggerEnter);
    }
  }
}

}  // namespace coachline
