/*
 * Raises and lowers a toll barrier as vehicles reach it. A TollPassTrigger sorts out who has come:
 * traffic calls toll directly, while the player's bus goes through MeetPlayer, which offers
 * passengers, opens for free or shows a pay panel. TollPass swings the arm and switches its
 * collider between solid and passable. The flag paidFor links the two: OpenToll sets it, toll
 * obeys it, and the trigger clears it when the bus leaves.
 */
#include "world/toll_pass.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/road_services.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"

namespace coachline {
namespace {

constexpr float kSwingSeconds = 1.5f;
constexpr float kStaysOpenSeconds = 60;
constexpr double kPaidGraceSeconds = 2;

bool IsPlayersBus(const Collider& collider) {
  return &collider.Carrier() == TheManager::carObject.Get();
}

}  // namespace

// The arm's resting angle, to which closing returns it.
void TollPass::Start() { startRotate = TargetBarrier->LocalEulerAngles(); }

void TollPass::OpenToll(bool open, bool reverse, bool isTrafficCar) {
  // Cleared first, since toll does nothing while it is set; set again only after the swing has
  // begun.
  paidFor = false;
  if (!open || _TollState == TollState::close) toll(open, reverse, isTrafficCar);
  paidFor = open;
}

void TollPass::toll(bool open, bool isReverse, bool trafficCar) {
  if (paidFor) return;
  float angle = startRotate.z;
  // A pending return to solid would otherwise block the way under an arm that has been raised
  // again.
  turnSolid.Cancel();
  if (open && _TollState == TollState::close) {
    _TollState = TollState::open;
    // Passable as soon as the arm starts to rise, but solid again only when it has come down, 1.5
    // s after closing begins.
    TargetBarrier->Get<BoxCollider>()->SetTrigger(true);
    angle = isReverse ? 90 : -90;
  } else {
    _TollState = TollState::close;
    turnSolid = Invoke(kSwingSeconds, &TollPass::BarrierTriggerActive);
    const auto& services = Drive<RoadServices>();
    // Closing for the player also takes away both pay panels; a traffic car leaves them alone.
    if (!trafficCar) ShowAll({services.TrollPassPanel, services.TrollPassGoldPanel}, false);
  }
  Tween(TargetBarrier).RotateLocal({0, 0, angle}, kSwingSeconds, Tween::kZ).Ease(Ease::InOutCubic);
}

void TollPass::BarrierTriggerActive() { TargetBarrier->Get<BoxCollider>()->SetTrigger(false); }

void TollPassTrigger::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == "TrafficCar") {
    ParentPass->toll(true, false, true);
  } else if (IsPlayersBus(other) && !other.IsTrigger()) {
    MeetPlayer();
  }
}

void TollPassTrigger::MeetPlayer() {
  // The closing left over from an earlier visit would take the panel away from a waiting bus.
  closing.Cancel();
  auto& services = Drive<RoadServices>();
  // Within two seconds of clickDate the bus is not asked again.
  if (WallClock::Now().SecondsSince(services.clickDate) < kPaidGraceSeconds) return;
  services.TrollPassCost = ParentPass->Price;
  services.TrollPassGoldCost = ParentPass->GoldPrice;
  const bool emptyAtStation = isStationToll && !MenuController::Instance->eventProperties;
  // At a station barrier with no eventProperties, the offer of passengers comes before the free
  // opening, but only if StartWithMission is 1 and the trigger is not one that opens by itself.
  if (emptyAtStation && !TriggerToOpen && keys::StartWithMission.Get() == 1) {
    services.PickupPassengerUi->SetActive(true);
  } else if (emptyAtStation || (isStationToll && TriggerToOpen)) {
    // Held up like a paid barrier: a car that raised it first must not have it lowered onto the
    // bus.
    ParentPass->OpenToll(true, isReverse, false);
  } else if (ShouldPay) {
    openPayUi();
  }
}

void TollPassTrigger::OnTriggerExit(Collider& other) {
  if (!IsPlayersBus(other) || other.IsTrigger()) return;
  // Must be cleared before the delayed closing, which toll would otherwise refuse.
  ParentPass->paidFor = false;
  // Station barriers and triggers that open by themselves plan no closing here.
  if (!TriggerToOpen && !isStationToll)
    closing = Invoke(kStaysOpenSeconds, &TollPassTrigger::PassInvokeClose);
  ShowIfPresent(Drive<RoadServices>().PickupPassengerUi, false);
}

// Leaves this trigger and its barrier in RoadServices and shows the panel for gold or for money.
// The costs stored there come from MeetPlayer, just before.
void TollPassTrigger::openPayUi() {
  auto& services = Drive<RoadServices>();
  services.TrollPassReserverControl = this;
  services.TrollPassTrigger = ParentPass->Owner();
  for (const auto& label : services.TollPassCostText) {
    label->text = std::to_string(ParentPass->Price);
  }
  (ParentPass->PayWithGold ? services.TrollPassGoldPanel : services.TrollPassPanel)
      ->SetActive(true);
}

void TollPassTrigger::PassInvokeClose() { ParentPass->toll(false, isReverse, false); }

}  // namespace coachline
