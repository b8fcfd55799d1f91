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

/// The tree is searched with a margin, and again only once the collider has used that up, a
/// layer has changed or a static trigger has changed within it. Triggers on layers that the
/// collider ignores are left out of the list.
const std::vector<ColliderProxy*>& StaticTriggersNear(ColliderProxy& visitor,
                                                      const PhysicsWorld& world) {
  const int layer = visitor.layer;
  if (visitor.searchedLayer != layer || !visitor.searched.Contain(visitor.box) ||
      world.TriggersChangedIn(visitor.searched, visitor.searchedAt)) {
    visitor.searchedAt = world.triggerChanges;
    visitor.searchedLayer = layer;
    visitor.searched = visitor.box;
    visitor.searched.Expand({kSearchMargin, kSearchMargin, kSearchMargin});
    visitor.nearTriggers.clear();
    ForEachNear(world.triggers.m_root, visitor.searched, [&](ColliderProxy& trigger) {
      if (world.LayersMeet(layer, trigger.layer)) {
        visitor.nearTriggers.push_back(&trigger);
      }
    });
  }
  visitor.searchedAt = world.triggerChanges;
  return visitor.nearTriggers;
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
      const auto test = [&](ColliderProxy& trigger) {
        if (!Intersect(trigger.box, visitor->box) || trigger.body == body ||
            !world.LayersMeet(layer, trigger.layer)) {
          return;
        }
        // A vehicle inside a district's or a road's trigger is settled by its box alone.
        if (!(visitor->Geometry().isConvex() && HoldsWithRoom(trigger, visitor->box)) &&
            !ShapesTouch(visitor->Geometry(), visitor->Pose(), trigger.Geometry(),
                         trigger.Pose())) {
          return;
        }
        const auto [visit, isNew] = visits.try_emplace(
            KeyOf(trigger, *visitor), Visit{&trigger.collider, &visitor->collider});
        visit->second.lastSeen = round;
        if (isNew) entered.push_back(visit->first);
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
  std::vector<std::pair<Key, Visit>> left;
  for (auto next = visits.begin(); next != visits.end();) {
    const auto current = next++;
    auto& [key, visit] = *current;
    if (visit.lastSeen == round) continue;
    if (BothStillShown(key, visit) && !Unsettled(*visit.trigger->Proxy()) &&
        !Unsettled(*visit.visitor->Proxy())) {
      visit.lastSeen = round;
      continue;
    }
    left.emplace_back(*current);
    visits.erase(current);
  }
  for (const auto& [key, visit] : left) {
    if (BothStillShown(key, visit)) {
      TellBoth(*visit.trigger, *visit.visitor, &ContactListener::OnTriggerExit);
    }
  }
  std::ranges::sort(entered);
  for (const Key& key : entered) {
    const Visit& visit = visits.at(key);
    if (BothStillShown(key, visit)) {
      TellBoth(*visit.trigger, *visit.visitor, &ContactListener::OnTriggerEnter);
    }
  }
}

}  // namespace coachline
