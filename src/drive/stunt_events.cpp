/*
 * Runs three challenges as coroutines: box smashing, drifting and the drag race. Each start waits
 * for its board to open, resets its points, loads the course, places the bus and waits for the
 * countdown. Smash and drift points then arrive through StreetShowPointUp and AddDriftPoints,
 * which refresh the board and can win the challenge. The starts share requiredPointsToComplete,
 * and CleanUpAfterFinish takes back the modes and controls that a start switched on.
 */
#include "drive/stunt_events.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/checkpoint_course.h"
#include "drive/drive_settings.h"
#include "drive/driving_controls.h"
#include "drive/free_roam_score.h"
#include "drive/gear_controls.h"
#include "drive/pedals.h"
#include "drive/stunt_meter.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_properties.h"

namespace coachline {
namespace {
constexpr Color kDriftTint{0, 1, 0.1f, 0.2f};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr float kSmashSumSeconds = 2;
constexpr float kDoubleDriftSeconds = 10;

void SetDriftStyle(bool on) {
  // StuntMeter measures no drift while driftMode is off, so this also decides whether drifting
  // scores.
  TheManager::driftMode = TheManager::driftExtremeMode = on;
  TheManager::vehicle_controller->ApplyDrivingStyle();
}
}  // namespace

Sequence StuntEvents::StartStreetShow() {
  auto& setup = Topic<ChallengeSetup>();
  // Stays off until the countdown is over, so boxes hit before then earn nothing.
  smashing = false;
  co_await setup.Open(&streetShow, false);
  smashPoints = tempSmashPoints = 0;
  requiredPointsToComplete = setup.Event().requiredPointsToComplete;
  streetShow.ShowPoints(0, requiredPointsToComplete);
  smashPointParent->SetActive(false);
  setup.LoadCourse("StreetShows");
  setup.PlaceBus(Topic<CheckpointCourse>().checkpoints.at(0)->WorldPose());
  co_await setup.CountDown(true);
  smashing = true;
}

void StuntEvents::StreetShowPointUp(int points) {
  if (!smashing) return;
  // The total decides the challenge, the other sum only feeds the pop-up. StreetShowPointDown
  // passes a negative amount, so both can fall, even below zero.
  smashPoints += points;
  tempSmashPoints += points;
  // A negative sum brings its own minus sign: 30 up and then 50 down shows -20 in red.
  smashPointLabel->text =
      (tempSmashPoints > 0 ? "Smash:  +" : "Smash:  ") + std::to_string(tempSmashPoints);
  smashPointLabel->color = tempSmashPoints > 0 ? kGreen : kRed;
  smashPointParent->SetActive(true);
  // Each hit restarts the two seconds, so hits that follow closely add up in one pop-up: 10 and
  // then 20 show +30.
  smashCo.Cancel();
  smashCo = Invoke(kSmashSumSeconds, [this] {
    smashPointParent->SetActive(false);
    tempSmashPoints = 0;
  });
  streetShow.ShowPoints(static_cast<float>(smashPoints), requiredPointsToComplete);
  if (smashPoints >= requiredPointsToComplete) Topic<ChallengeSetup>().Win();
}

Sequence StuntEvents::StartDriftExtreme(bool) {
  auto& setup = Topic<ChallengeSetup>();
  auto& meter = Topic<StuntMeter>();
  auto& course = Topic<CheckpointCourse>();
  // Off before the first wait, so a repeated event gives no wrong-way warning until its countdown
  // has ended.
  meter.driftEventMode = meter.activateWrongWay = false;
  EndDoubleDrift();
  co_await setup.Open(&drift, true);
  setup.LoadCourse("DriftExtremes");
  // A timed event is won the moment the points are reached; one with checkpoints is judged at the
  // last of them.
  const bool timed = !setup.Event().driftCheckpointMode;
  currentDriftPoints = meter.scoreToShow = 0;
  requiredPointsToComplete = setup.Event().requiredPointsToComplete;
  drift.ShowPoints(0, requiredPointsToComplete);
  drift.timeParent->SetActive(timed);
  drift.checkpointParent->SetActive(!timed);
  ResetWrongWay();
  setup.PlaceBus(timed ? course.checkpoints.at(0)->WorldPose() : setup.MarkerPose());
  if (!timed) course.UseMarker("Events/DriftCheckpoint", kDriftTint, drift);
  co_await setup.CountDown(timed);
  meter.driftEventMode = true;
  meter.activateWrongWay = !timed;
  SetDriftStyle(true);
}

void StuntEvents::AddDriftPoints(float points) {
  currentDriftPoints += points;
  drift.ShowPoints(currentDriftPoints, requiredPointsToComplete);
  const auto& setup = Topic<ChallengeSetup>();
  if (setup.Undecided() && !setup.Event().driftCheckpointMode &&
      currentDriftPoints >= static_cast<float>(requiredPointsToComplete)) {
    setup.Win();
  }
}

void StuntEvents::DoubleDrift() {
  if (!Topic<ChallengeSetup>().PayForBoost()) return;
  // The factor applies to distance as it is measured, so a running drift doubles only from here
  // on: 5 m before and 5 m after make 5 + 10 = 15.
  Topic<StuntMeter>().driftMultiplier = 2;
  drift.boostButton->SetActive(false);
  doubleDriftParent->SetActive(true);
  doubleDriftSliderDecrease->Refill(kDoubleDriftSeconds);
  // The handle lets EndDoubleDrift cancel this call when the event ends early; left alone, it
  // would cut a later boost short.
  doubleDriftCo = Invoke(kDoubleDriftSeconds, &StuntEvents::EndDoubleDrift);
}

// Reached from the timer, from a new start and from the clean-up, so it restores everything
// whether or not a boost is running.
void StuntEvents::EndDoubleDrift() {
  doubleDriftCo.Cancel();
  Topic<StuntMeter>().driftMultiplier = 1;
  drift.boostButton->SetActive(true);
  doubleDriftParent->SetActive(false);
}

void StuntEvents::ResetWrongWay() const {
  auto& meter = Topic<StuntMeter>();
  // With this start value the next measured distance becomes the closest, and a distance from an
  // earlier run cannot raise a warning.
  meter.closestDistance = StuntMeter::kFarAway;
  meter.wrongWay = meter.wrongWayStarted = false;
  meter.wrongWayParent->SetActive(false);
}

void StuntEvents::JudgeAtLastCheckpoint() {
  // Must come before the comparison, which would miss points credited afterwards. Reaching the
  // required number exactly is a win.
  Topic<FreeRoamScore>().FinishedScore();
  Topic<StuntMeter>().activateWrongWay = false;
  const auto& setup = Topic<ChallengeSetup>();
  currentDriftPoints >= static_cast<float>(requiredPointsToComplete) ? setup.Win() : setup.Fail();
}

Sequence StuntEvents::StartDragRace(bool) {
  auto& setup = Topic<ChallengeSetup>();
  auto& gears = Topic<GearControls>();
  co_await setup.Open(&drag, false);
  setup.LoadCourse("DragRace");
  currentDriftPoints = 0;
  requiredPointsToComplete = setup.Event().requiredPointsToComplete;
  Topic<CheckpointCourse>().UseMarker("Events/DriftCheckpoint", kDriftTint, drag);
  ShowAll({gears.ShiftingParent, gears.ShiftingBar->Owner(), gears.DragNosParent}, true);
  Topic<DrivingControls>().handBrakeButton->Owner().SetActive(false);
  Topic<DrivingControls>().UseDragGas(true);

  // The next drive gives the player's own choice of gearbox back.
  if (keys::LastDragRace.Get() != 1) {
    keys::TempCurrentGearShiftingType.Set(keys::CurrentGearShiftingType.Get());
  }
  keys::LastDragRace.Set(1);
  Topic<DriveSettings>().ManualShiftingButton();
  setup.PlaceBus(setup.MarkerPose());
  co_await setup.CountDown(false);
}

// Finishing and cancelling both end here. An event type not named below only has its smashing
// stopped.
void StuntEvents::CleanUpAfterFinish(const std::string& eventType) {
  smashing = false;
  if (eventType == "DragRace") EndDragRace();
  if (eventType != "DriftExtreme") return;
  auto& meter = Topic<StuntMeter>();
  meter.driftEventMode = meter.activateWrongWay = false;
  ResetWrongWay();
  EndDoubleDrift();
  SetDriftStyle(false);
}

void StuntEvents::EndDragRace() const {
  // The shift bar holds the gas down while it shows, and the handbrake is for the road again.
  auto& gears = Topic<GearControls>();
  ShowAll({gears.ShiftingParent, gears.ShiftingBar->Owner(), gears.DragNosParent}, false);
  Topic<DrivingControls>().handBrakeButton->Owner().SetActive(true);
  Topic<DrivingControls>().UseDragGas(false);
  ResetWrongWay();
}

void SliderDecreaseValueOverTime::Update() {
  left -= Time::Delta();
  // Four seconds after Refill(10) the bar stands at 6 / 10 = 0.6. The initial time of 1 keeps the
  // division defined before the first refill.
  Owner().Get<ProgressBar>()->SetValue(left / time);
}

}  // namespace coachline
