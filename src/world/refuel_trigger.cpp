/*
 * Shows the fuel panel when the player's bus enters and hides it when the bus leaves, which also
 * ends the fuel guidance and brings the driving controls back. Trigger colliders of the bus are
 * ignored both ways.
 */
#include "world/refuel_trigger.h"

#include "core/the_manager.h"
#include "drive/road_services.h"
#include "engine/physics/collider.h"

namespace coachline {
namespace {

constexpr float kPumpRestSeconds = 1;

bool IsPlayersBus(const Collider& collider) {
  return &collider.Carrier() == TheManager::carObject.Get();
}

}  // namespace

void RefuelTrigger::OnTriggerEnter(Collider& other) {
  auto& services = Drive<RoadServices>();
  // While the panel is up, another entry is ignored, so refuelTrigger keeps naming the pumps that
  // opened it.
  if (!IsPlayersBus(other) || other.IsTrigger() || services.refuelGasPanel->ActiveSelf()) return;
  services.refuelGasPanel->SetActive(true);
  services.refuelTrigger = Owner();
}

void RefuelTrigger::OnTriggerExit(Collider& other) {
  if (!IsPlayersBus(other) || other.IsTrigger()) return;
  Drive<RoadServices>().refuelGasPanel->SetActive(false);
  Drive<RoadServices>().EndFuelGuidance();
  MenuController::Instance->gamePlayParent->SetActive(true);
  const Ref<BoxCollider> box = Owner().Get<BoxCollider>();
  // With its box off for a second, the pump cannot offer fuel again at once to a bus on its edge.
  box->SetEnabled(false);
  Invoke(kPumpRestSeconds, [box] { box->SetEnabled(true); });
}

}  // namespace coachline
