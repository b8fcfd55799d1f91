/*
 * Turns the bus's movement into a running score and a wrong-way sign at every update. Jumps and
 * drifts share scoreToShow and scoreType, so neither begins while the other's flag is up.
 * FreeRoamScore hears of a score as it starts, grows and ends, and its pop-ups are updated last,
 * after the frame's measuring.
 */
#include "drive/stunt_meter.h"

#include "core/the_manager.h"
#include "drive/free_roam_score.h"
#include "drive/passing_events.h"
#include "online/online_manager.h"
#include "vehicle/car_collision.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kWrongWayAngle = 75;     // degrees
constexpr float kWrongWayDistance = 12;  // m
constexpr float kPopupScore = 3;
}  // namespace

void StuntMeter::Update() {
  WarnOnline();
  MeasureJump();
  MeasureDrift();
  if (activateWrongWay) WarnInDriftEvent();
  Topic<FreeRoamScore>().UpdatePopups();
}

void StuntMeter::BusPlaced(Vec3 at) { jumpedPoint = prevDriftPoint = at; }

void StuntMeter::WarnOnline() const {
  const auto checkpoint = Menu().checkpointCollider;
  if (!TheManager::onlineMode || TheManager::eventTypeOnline == EventTypeOnline::FreeRoam ||
      !checkpoint) {
    return;
  }
  const GameObject& bus = *TheManager::carObject;
  // Goes by heading alone: the sign shows while the checkpoint lies 75 degrees or more off the
  // bus's forward direction.
  wrongWayParent->SetActive(Angle(bus.Forward(), checkpoint->Position() - bus.Position()) >=
                            kWrongWayAngle);
}

void StuntMeter::MeasureJump() {
  auto& score = Topic<FreeRoamScore>();
  const CarCollision& router = *TheManager::carCollision;
  if (!router.grounded && router.firstTimeGrounded && !router.touched && !driftActivated &&
      !Menu().resetingCar && !Menu().restartingCar) {
    // The straight line from the take-off point, set anew each frame and not summed as a drift is.
    scoreToShow = Distance(jumpedPoint, TheManager::carObject->Position());
    if (!TheManager::onlineMode ||
        (OnlineManager::Instance && OnlineManager::Instance->gameStarted)) {
      // The exchange yields the old flag, so TookOff is called only in a jump's first counted
      // frame.
      if (!std::exchange(jumpActivated, true)) Topic<PassingEvents>().TookOff();
      scoreType = "jump";
      if (scoreToShow > kPopupScore) score.StartedScore();
      score.JumpedScore();
    }
  }
  if (!driftActivated && router.grounded && std::exchange(jumpActivated, false)) {
    score.FinishedJumpScore();
  }
}

void StuntMeter::MeasureDrift() {
  auto& score = Topic<FreeRoamScore>();
  if (!TheManager::vehicle_controller->driftingNow) {
    if (driftActivated) score.FinalizeDrifting();
    return;
  }
  if (jumpActivated || !TheManager::driftMode) return;
  const Vec3 position = TheManager::carObject->Position();
  // A drift's first frame starts from the present position and so adds nothing.
  if (!std::exchange(driftActivated, true)) prevDriftPoint = position;
  // Sums the path driven, so curves count in full: a frame of 0.4 m at multiplier 2 adds 0.8.
  scoreToShow += Distance(std::exchange(prevDriftPoint, position), position) * driftMultiplier;
  if (driftEventMode && wrongWay) {
    // Cleared in each frame of drifting the wrong way, so nothing builds up until the bus beats
    // its closest distance again.
    scoreToShow = 0;
  } else if (scoreToShow > kPopupScore && !score.PopupShown()) {
    score.StartedScore();
    scoreType = "drift";
  }
  score.DriftingScore();
}

void StuntMeter::WarnInDriftEvent() {
  if (!Menu().checkpointCollider) return;
  const Vec3 position = TheManager::carObject->Position();
  const float distance = Distance(Menu().checkpointCollider->Position(), position);
  // Say the closest was 40 m. At 41 m the present position is marked, and the warning comes once
  // the bus is more than 12 m from that mark; at 39 m both are dropped.
  if (distance < closestDistance) {
    closestDistance = distance;
    wrongWay = wrongWayStarted = false;
    wrongWayParent->SetActive(false);
  } else if (distance > closestDistance && !wrongWayStarted) {
    wrongWayStarted = true;
    wrongWayStartedPosition = position;
  }
  if (!wrongWayStarted || Distance(wrongWayStartedPosition, position) <= kWrongWayDistance) return;
  Topic<FreeRoamScore>().FinishedScore();
  Topic<FreeRoamScore>().DisableScorePopup();
  wrongWay = true;
  wrongWayParent->SetActive(true);
}

}  // namespace coachline
