#include "drive/free_roam_score.h"

#include "core/the_manager.h"
#include "drive/hud_tools.h"
#include "drive/stunt_meter.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kDriftGraceSeconds = 1;
constexpr float kLeastShownScore = 2;
}  // namespace

void FreeRoamScore::OnStartCall() {
  TheManager::vehicle_controller->onCrash = [this](float intensity) { CrashedCar(intensity); };
  // TODO: load the bus's best drift and jump, the crash voices, the tyre time and the durability.
}

void FreeRoamScore::StartedScore() {
  // TODO: show and size the score pop-up.
}

void FreeRoamScore::DriftingScore() {
  // TODO: write the drift's rating and length into the pop-up.
}

void FreeRoamScore::FinalizeDrifting() {
  Invoke(kDriftGraceSeconds, &FreeRoamScore::EndDriftIfOver);
}

void FreeRoamScore::EndDriftIfOver() {
  auto& meter = Topic<StuntMeter>();
  if (TheManager::vehicle_controller->driftingNow || !meter.driftActivated) return;
  FinishedScore();
  meter.driftActivated = false;
  if (TheManager::driftExtremeMode) return;
  TheManager::driftMode = false;
  TheManager::vehicle_controller->ApplyDrivingStyle();
}

void FreeRoamScore::FinishedScore() {
  // TODO: end the cash bonus, add the drift to the totals and records, and grant the nitro.
  Topic<StuntMeter>().scoreToShow = 0;
}

void FreeRoamScore::DisableScorePopup() { ShowIfPresent(scorePopupParent, false); }

void FreeRoamScore::UpdatePopups() {
  if (!collidedDrifting && Topic<StuntMeter>().scoreToShow < kLeastShownScore) DisableScorePopup();
  // TODO: while a cash bonus runs, show its panel and count it.
}

void FreeRoamScore::GeneralCash(int) {
  // TODO: grant and show the cash.
}

void FreeRoamScore::GeneralItem(const std::string&, const std::string&) {
  // TODO: store the item, and announce a map piece.
}

void FreeRoamScore::DiamondCollect(const std::string&) {
  // TODO: grant, store and show the diamond.
}

void FreeRoamScore::CrashedCar(float) {
  // TODO: play a voice from "Audios/CrashHuman/".
}

}  // namespace coachline
