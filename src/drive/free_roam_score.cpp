/*
 * Turns the distance that `StuntMeter` keeps in `scoreToShow` into pop-ups, nitro, records and a
 * cash bonus. While a stunt runs, DriftingScore or JumpedScore picks the words for the label, and
 * UpdatePopups hides a tiny score and works out the bonus. A drift ends by way of
 * FinalizeDrifting, EndDriftIfOver and FinishedScore, a jump by way of FinishedJumpScore. Both
 * endings take the score out of the meter and leave zero there, so the same distance is not
 * rewarded twice.
 */
#include "drive/free_roam_score.h"

#include <span>

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/drive_distances.h"
#include "drive/passing_events.h"
#include "drive/stunt_events.h"
#include "drive/stunt_meter.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kDriftGraceSeconds = 1;
constexpr float kLeastShownScore = 2;
constexpr float kGoodJump = 10;  // m
constexpr float kNitroPerMetre = 0.5f;
constexpr float kChallengePopupScale = 1.2f;
constexpr float kAttemptPopupScale = 1.4f;  // a jump from a ramp

constexpr Color kYellow{1, 0.9215686f, 0.0156863f, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};

struct Rating {
  float above;  // m
  const char* text;
  Color color;
};
// Rows stand in rising order, since Rate stops at the first one not exceeded. The -1 row matches
// even a score of zero, so the label is given a text.
constexpr Rating kDriftRatings[] = {{-1, "DRIFT", kWhite},
                                    {20, "GOOD DRIFT!", kYellow},
                                    {50, "AWESOME DRIFT!", kGreen},
                                    {100, "AMAZING DRIFT!", kRed},
                                    {200, "INSANE DRIFT!", kMagenta},
                                    {500, "OUTRAGEOUS DRIFT!", kCyan},
                                    {1000, "WOW!!!", kRed}};
constexpr Rating kJumpRatings[] = {{-1, "JUMP", kWhite},
                                   {kGoodJump, "GOOD JUMP!", kYellow},
                                   {20, "AWESOME JUMP!", kGreen},
                                   {50, "AMAZING JUMP!", kRed},
                                   {100, "INSANE JUMP!", kMagenta},
                                   {200, "OUTRAGEOUS JUMP!", kCyan},
                                   {300, "YOU ARE FLYING!", kGray}};

void Rate(const FreeRoamScore& popup, std::span<const Rating> ratings, float score) {
  // Each row that is passed overwrites the one before, so the last one wins: a drift of 60 m
  // passes -1, 20 and 50, stops at 100 and reads "AWESOME DRIFT!". A score of exactly 20 is still
  // a plain "DRIFT".
  for (const Rating& rating : ratings) {
    if (score <= rating.above) break;
    popup.scoreTypeLabel->text = rating.text;
    popup.scoreTypeLabel->color = rating.color;
  }
  popup.scoreLabel->text = FormatNumber(score, "n0") + " m";
  popup.scoreLabel->color = kWhite;
}
}  // namespace

void FreeRoamScore::Awake() {
  Menu().Expose("CashBonusAreaEnter", [this] { CashBonusAreaEnter(); });
  Menu().Expose("CashBonusAreaExit", [this] { CashBonusAreaExit(); });
  Menu().Expose("CollidedCar", [this] { CollidedCar(); });
}

void FreeRoamScore::OnStartCall() {
  bestDriftScore = keys::BestDrift(TheManager::currentCarID).Get();
}

void FreeRoamScore::StartedScore() const {
  const auto& meter = Topic<StuntMeter>();
  const float scale = meter.driftEventMode                  ? kChallengePopupScale
                      : Topic<PassingEvents>().Attempting() ? kAttemptPopupScale
                                                            : 1;
  scorePopupParentScale->SetLocalScale(Vec3(scale));
  scorePopupParent->SetActive(true);
}

void FreeRoamScore::DriftingScore() const {
  Rate(*this, kDriftRatings, Topic<StuntMeter>().scoreToShow);
}

void FreeRoamScore::JumpedScore() {
  const float score = Topic<StuntMeter>().scoreToShow;
  Rate(*this, kJumpRatings, score);
  // Only the first call past 10 m starts the bonus; starting it again would move
  // `bonusStartedScore`.
  if (score > kGoodJump && !cashBonusActive) CashBonusAreaEnter();
}

void FreeRoamScore::FinalizeDrifting() {
  Invoke(kDriftGraceSeconds, &FreeRoamScore::EndDriftIfOver);
}

void FreeRoamScore::EndDriftIfOver() {
  auto& meter = Topic<StuntMeter>();
  // A slide that has resumed keeps the drift alive. Several calls may be pending, and clearing
  // `driftActivated` lets just one of them finish it.
  if (TheManager::vehicle_controller->driftingNow || !meter.driftActivated) return;
  meter.driftActivated = false;
  FinishedScore();
  if (TheManager::driftExtremeMode) return;
  TheManager::driftMode = false;
  TheManager::vehicle_controller->ApplyDrivingStyle();
}

void FreeRoamScore::FinishedScore() {
  auto& meter = Topic<StuntMeter>();
  const float score = std::exchange(meter.scoreToShow, 0);
  CashBonusAreaExit();
  ExtraNos(score);
  // Nitro is given for any score type, but the distance, the record and the event points below are
  // for drifts.
  if (meter.scoreType != "drift") return;
  Topic<DriveDistances>().driftKM += score / 1000;
  if (score > bestDriftScore) {
    bestDriftScore = score;
    keys::BestDrift(TheManager::currentCarID).Set(score);
    bestScoreLabel->text = FormatNumber(score, "n0");
    bestScoreParent->SetActive(true);
    TheManager::AlphaTweener(bestScoreParent);
  }
  if (meter.driftEventMode) Topic<StuntEvents>().AddDriftPoints(score);
}

void FreeRoamScore::FinishedJumpScore() {
  const float score = std::exchange(Topic<StuntMeter>().scoreToShow, 0);
  totalJumpScore += Round(score);
  CashBonusAreaExit();
  Topic<DriveDistances>().jumpKM += score / 1000;
  ExtraNos(score);
  Topic<PassingEvents>().Landed(score);
}

void FreeRoamScore::ExtraNos(float score) const {
  VehicleController& bus = *TheManager::vehicle_controller;
  // Half a unit per metre, capped by the room in the tank: 30 m is worth 15, but only 10 if that
  // is all that fits.
  const float reward = std::min(score * kNitroPerMetre, TheManager::maxNosTank - bus.NoS);
  if (score < 1 || reward <= 0) return;
  bus.NoS += reward;
  extraNosLabel->text = "+" + FormatNumber(reward, "n0");
  extraNosLabel->Owner().SetActive(true);
  TheManager::AlphaTweener(extraNosLabel->Owner());
}

void FreeRoamScore::CollidedCar() {
  Menu().effectAudioSource->PlayOneShot(LoadClip("Audios/Vehicle/Crash0"), 0.5f);
  scoreTypeLabel->text = "LOST!";
  scoreTypeLabel->color = scoreLabel->color = kRed;
  Topic<StuntMeter>().scoreToShow = 0;
  // Holds the pop-up open for a second so "LOST!" can be read; with the score at zero UpdatePopups
  // would hide it at once.
  collidedDrifting = true;
  Invoke(1, [this] { collidedDrifting = false; });
}

void FreeRoamScore::UpdatePopups() {
  const auto& meter = Topic<StuntMeter>();
  if (!collidedDrifting && meter.scoreToShow < kLeastShownScore) DisableScorePopup();
  if (!cashBonusActive) return;
  ShowIfPresent(cashBonusParent, true);
  // A drift counts 2 for each metre since the bonus began, a jump 10 for each metre in all: going
  // from 40 m to 65 m of drift gives 50, a 12 m jump 120.
  bonusCashTemp =
      RoundToInt(meter.scoreType == "drift" ? (meter.scoreToShow - bonusStartedScore) * 2
                                            : meter.scoreToShow * 10);
}

void FreeRoamScore::CashBonusAreaEnter() {
  cashBonusActive = true;
  bonusStartedScore = Topic<StuntMeter>().scoreToShow;
}

void FreeRoamScore::CashBonusAreaExit() {
  // A second exit does nothing. The panel stays a second longer, and if a new bonus starts
  // meanwhile UpdatePopups shows it again on its next run.
  if (!std::exchange(cashBonusActive, false)) return;
  bonusCashTemp = 0;
  Invoke(1, [this] { ShowIfPresent(cashBonusParent, false); });
}

}  // namespace coachline
