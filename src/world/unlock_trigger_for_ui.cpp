/*
 * Shows a locked road's level notice from the moment the bus hits the barrier until it has moved
 * away.
 */
#include "world/unlock_trigger_for_ui.h"

#include "core/layers.h"
#include "drive/world_notices.h"
#include "engine/physics/collider.h"

namespace coachline {
namespace {

constexpr float kTouchingMetres = 1.5f;

}  // namespace

void UnlockTriggerForUi::OnCollisionEnter(const Collision& collision) {
  // The bus can bounce and hit again; a running alert already covers that.
  if (collision.other.Owner().Layer() != layers::kBus || alert.Running()) return;
  alert = StartSequence(AlertWhileTouching(collision.own, collision.other));
}

// Compares bounds on every tick instead of waiting for the contact to end. A bus that is destroyed
// also ends the wait, so the notice is still taken down.
Sequence UnlockTriggerForUi::AlertWhileTouching(Ref<Collider> barrier, Ref<Collider> bus) {
  Drive<WorldNotices>().LevelLockOnTrigger(level);
  // With some slack, so that the alert outlasts the bus's bounce.
  Bounds reach = barrier->WorldBounds();
  reach.min -= kTouchingMetres;
  reach.max += kTouchingMetres;
  while (bus && reach.Overlaps(bus->WorldBounds())) co_await NextTick();
  Drive<WorldNotices>().LevelLockOffTrigger(level);
}

}  // namespace coachline
