/*
 * Sells fuel and toll passes for saved currency, and hands guidance back to the route afterwards.
 * A purchase checks the purse, takes the price and then serves the bus; a purse that is too small
 * leads to the market instead. Refuelling and the end of fuel guidance both finish in
 * ResumeGuidance, which aims NavController and PathFinder at the running event's parking target or
 * switches both off.
 */
#include "drive/road_services.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/challenge_setup.h"
#include "drive/rewarded_boosts.h"
#include "engine/physics/rigid_body.h"
#include "services/game_analytics.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/path_finder.h"
#include "vehicle/vehicle_controller.h"
#include "world/toll_pass.h"

namespace coachline {
namespace {
constexpr float kStationRestSeconds = 15;  // before a station makes its offer again
}

void RoadServices::Start() {
  // The saved amount counts only once GiveFuel is 1; before that the tank starts at
  // gasolineMaxTime. The key must be read before the next line sets it.
  gasolineTime = keys::GiveFuel.Get() == 1 ? keys::GasolineTime.Get() : gasolineMaxTime;
  keys::GiveFuel.Set(1);
  InvokeRepeating(1, 20, &RoadServices::setGasolineTime);
}

// Driving burns no fuel.
void RoadServices::Update() { gasolineTime = gasolineMaxTime = 1; }

void RoadServices::setGasolineTime() { keys::GasolineTime.Set(gasolineTime); }

void RoadServices::GasolineFill() {
  gasolineTime = gasolineMaxTime;
  DisablefuelLowPanel();
}

void RoadServices::RefuelCash() {
  NavController& nav = *NavController::Instance;
  nav.setNav(false);
  if (keys::Cash.Get() < RefuelCost) return Topic<RewardedBoosts>().OpenMarket();
  keys::Cash.Add(-RefuelCost);
  // Cleared by hand, because this method resumes guidance itself; a later EndFuelGuidance then
  // finds nothing to end.
  nav.NavForOilStation = false;
  gasolineTime = gasolineMaxTime;
  HideRefuelPanel();
  // With a trigger the bus is already at a station, whose offer now rests. Without one, the bus is
  // moved to the nearest station.
  if (refuelTrigger) {
    StartSequence(enableRefuelTrigger());
  } else {
    MoveToNearestStation();
  }
  ShowAll({alertFullFuel, Menu().gamePlayParent, navigateToOilStationButton}, true);
  ResumeGuidance();
}

void RoadServices::EndFuelGuidance() {
  // The exchange tests and clears the flag in one step, so a second call returns here and leaves
  // the route's guidance alone.
  if (!std::exchange(NavController::Instance->NavForOilStation, false)) return;
  ShowIfPresent(navigateToOilStationButton, true);
  ResumeGuidance();
}

Sequence RoadServices::enableRefuelTrigger() {
  // The local copy holds on to this station during the wait, as refuelTrigger may name another one
  // by the time it ends.
  const Ref<GameObject> trigger = refuelTrigger;
  trigger->SetActive(false);
  co_await GameSeconds(kStationRestSeconds);
  ShowIfPresent(trigger, true);
}

void RoadServices::MoveToNearestStation() {
  GameObject& bus = *TheManager::carObject;
  // OilStations must hold at least one station, since the nearest is dereferenced.
  const GameObject& station = *NearestOf(NavController::Instance->OilStations, bus.Position());
  // The bus is turned a quarter round from the station: a station at 30 degrees puts it at 120.
  TeleportBus({station.Position(), Euler(station.EulerAngles() + Vec3(0, 90, 0))});
  Invoke(1, &RoadServices::HideRefuelPanel);
}

void RoadServices::ResumeGuidance() {
  NavController& nav = *NavController::Instance;
  PathFinder& finder = *PathFinder::Instance;
  const Ref<GameObject> goal = Menu().eventCargaParkOBJ;
  // A challenge is an event too, but has no parking target to be led to.
  if (!Menu().eventProperties || !goal) {
    ShowAll(NavForceTargetTrigger, false);
    nav.setNav(false);
    finder.StopNavigate();
    return;
  }
  // Outside a station's yard, the gate on record is that of the yard that the bus left long ago.
  const Ref<GameObject> gate = finder.ForceToTarget ? finder.startToNavCityPoint : nullptr;
  const bool near =
      Distance(TheManager::carObject->Position(), goal->Position()) < CityOilStationNearLimit;
  // A goal within the limit takes precedence over the gate. With neither, nav is switched off, but
  // the path to the goal is still restarted.
  nav.setNav(near || gate, near ? goal : gate);
  finder.RestartNavigation(*goal, nullptr, gate);
}

void RoadServices::HideRefuelPanel() {
  ShowAll({refuelGasPanel, cashFillFuelPanel, fuelLowPanel}, false);
}

void RoadServices::TollPass() {
  GameAnalytics::Clicked("AskTrollPassPass");
  if (!TrollPassTrigger) return;
  auto& gate = *TrollPassTrigger->Get<class TollPass>();
  // PayWithGold decides purse, price and panel alike: by default 1 diamond, otherwise 250 cash.
  const IntKey& purse = gate.PayWithGold ? keys::Diamond : keys::Cash;
  const int price = gate.PayWithGold ? TrollPassGoldCost : TrollPassCost;
  // The exact price is enough: 250 cash pays a toll of 250 and leaves 0.
  if (purse.Get() < price) {
    Topic<RewardedBoosts>().OpenMarket();
  } else {
    purse.Add(-price);
    ShowIfPresent(gate.PayWithGold ? TrollPassGoldPanel : TrollPassPanel, false);
    Menu().gamePlayParent->SetActive(true);
    gate.OpenToll(true, TrollPassReserverControl->isReverse, false);
    clickDate = WallClock::Now();
  }
  Menu().UpdateMainLabels();
}

void RoadServices::DisablefuelLowPanel() { ShowIfPresent(fuelLowPanel, false); }

void RoadServices::DisableDamagedPanel() { ShowIfPresent(fuelDamagedPanel, false); }

void RoadServices::DisableUnlockLevelPanel() { ShowIfPresent(LevelUnlockUi, false); }

void RoadServices::DisableFillPanel() { ShowIfPresent(fuelFullPanel, false); }

}  // namespace coachline
