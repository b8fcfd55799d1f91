/*
 * Runs the two events that the bus completes in passing: speed cameras and ramp jumps. SpeedCamera
 * compares the bus's speed with the marker's and either shows a notice or hands over to Capture,
 * which stops time, saves the win and shows a still until DisableCapturedSpeed brings the drive
 * back. A jump takes three calls in order: JumpX remembers the ramp and opens a short window,
 * TookOff accepts a take-off within it, and Landed judges the distance. Both stay out of the way
 * while another event is started.
 */
#include "drive/passing_events.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/camera_views.h"
#include "drive/challenge_setup.h"
#include "drive/event_finish.h"
#include "drive/event_offer.h"
#include "drive/event_start.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "services/game_analytics.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_markers.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {
constexpr float kSlowestAttempt = 30;  // km/h
constexpr float kTakeOffSeconds = 1.5f;

void Replay(const Ref<GameObject>& notice) {
  notice->SetActive(true);
  TheManager::AlphaTweener(notice);
}
}  // namespace

void PassingEvents::Flash() const {
  Menu().effectAudioSource->PlayOneShot(LoadClip("Audios/SpeedCaptured"));
  Replay(flash);
}

void PassingEvents::SpeedCamera(GameObject& marker) {
  const float speed = TheManager::vehicle_controller->speed;
  const float required = marker.Get<SpeedCameraKeeper>()->requiredSpeed;
  // The next level's camera appears on the spot, with the bus still under it.
  if (speedCapturedParent->ActiveSelf()) return;
  // Slower passes are no attempt and leave no failure. With 80 required, 25 is ignored and 50
  // fails; with 20 required, the limit drops to 20, so that the camera can still be won.
  if (Topic<EventStart>().IsStarted() || speed < std::min(kSlowestAttempt, required)) return;
  ShowIfPresent(Topic<EventOffer>().fastEventInfoParent, false);
  Flash();
  if (speed >= required) return Capture(marker, speed);

  const EventProperties& event = *marker.Get<EventProperties>();
  GameAnalytics::EventFailed(event.eventType, event.eventNo, FormatShortest(speed));
  tooSlowRequiredSpeedLabel->text = FormatNumber(Round(required * Menu().mileMultiplier), "#");
  // Rounded down, so that with a multiplier of 1 a failed 79.7 shows as 79 and not as the 80 it
  // missed.
  tooSlowCapturedSpeedLabel->text = FormatNumber(std::floor(speed * Menu().mileMultiplier), "#");
  Replay(tooSlowParent);
}

void PassingEvents::Capture(GameObject& marker, float speed) {
  MenuController& menu = Menu();
  const auto event = marker.Get<EventProperties>();
  GameAnalytics::EventStarted(event->eventType, event->eventNo);
  speedCamCapturedCashLabel->text = FormatNumber(event->cashReward, "n0");
  // Rounded up, so the speed shown is never below the requirement as the notice rounds it.
  speedCapturedSpeedLabel->text = FormatNumber(std::ceil(speed * menu.mileMultiplier), "#");

  // The still is the camera's own photograph: the bus from the front.
  viewBeforeCapture = Topic<CameraViews>().currentCameraModeNumber;
  Topic<CameraViews>().UseTPSCamera();
  VehicleCamera& rig = *TheManager::vehicle_camera;
  rig.shaking = false;
  rig.Owner().SetEulerAngles({0, TheManager::carObject->EulerAngles().y - 160, 0});
  rig.pivot->SetLocalPosition({0, -0.5f, 0.7f});
  // Time stands still until DisableCapturedSpeed sets the scale back to 1.
  Time::SetScale(0);

  // Set only for the saving and the league check, then cleared below; left set, the free drive
  // would pass for a running event.
  menu.eventProperties = event;
  GameObject& markers = *menu.gpm->eventsParent;
  const int before = markers.ChildCount();
  Topic<EventFinish>().SaveEvent();
  // The next level's camera stands on the spot at once, but its floating sign would hang over
  // the photograph of this one.
  nextCameraSign = nullptr;
  // Only a higher count proves that the last child is new. Without the check, the sign of some
  // other marker would be hidden when no next level was added.
  if (markers.ChildCount() > before) {
    const auto spawner = markers.Child(markers.ChildCount() - 1).GetInChildren<EventIconSpawner>();
    if (spawner && spawner->go) nextCameraSign = spawner->go;
  }
  if (nextCameraSign) nextCameraSign->SetActive(false);
  Topic<EventFinish>().CheckForNextLeague();
  menu.eventProperties = nullptr;
  marker.SetActive(false);
  keys::TotalWin.Add(1);
  menu.EnableCarSounds(false);
  menu.gamePlayParent->SetActive(false);
  menu.ResetCarInputs();
  speedCapturedParent->SetActive(true);
}

// Reverses what Capture did to time, sound, the HUD, the next sign and the camera rig.
void PassingEvents::DisableCapturedSpeed() {
  GameAnalytics::Clicked("CapturedSpeedContinue");
  Time::SetScale(1);
  speedCapturedParent->SetActive(false);
  if (nextCameraSign) nextCameraSign->SetActive(true);
  Menu().gamePlayParent->SetActive(true);
  Menu().EnableCarSounds(true);
  VehicleCamera& rig = *TheManager::vehicle_camera;
  rig.pivot->SetLocalPosition(kZero);
  rig.Owner().SetRotation(TheManager::carObject->Rotation());
  rig.TPSMinimumFOV = MenuController::defMinFOV;
  rig.TPSMaximumFOV = MenuController::defMaxFOV;
  // Views numbered below kInside need no switch back; for the others the saved number is restored
  // before the camera is changed.
  if (viewBeforeCapture < CameraViews::kInside) return;
  Topic<CameraViews>().currentCameraModeNumber = viewBeforeCapture;
  Topic<CameraViews>().ChangeCamera(true);
}

// Passing a ramp again replaces the remembered one and restarts the window of 1.5 real seconds.
void PassingEvents::JumpX(EventProperties& marker) {
  if (TheManager::vehicle_controller->speed < kSlowestAttempt) return;
  Flash();
  ramp = marker;
  windowEnds = Time::RealNow() + kTakeOffSeconds;
}

// A take-off 1.4 s after the ramp counts, one after 1.6 s is an ordinary hop; the notice follows
// the result.
void PassingEvents::TookOff() {
  jumpXStarted = ramp && Time::RealNow() < windowEnds;
  jumpXStartedParent->SetActive(jumpXStarted);
}

void PassingEvents::Landed(float metres) {
  jumpXStartedParent->SetActive(false);
  auto& start = Topic<EventStart>();
  // The exchange clears the jump whatever the other checks say, so one take-off is judged at most
  // once.
  if (!std::exchange(jumpXStarted, false) || !ramp || start.IsStarted()) return;
  // Closes the window, so a bounce after landing cannot count as a second jump from the same pass.
  windowEnds = 0;
  // Exactly the required distance still fails: with 20 required, 20 loses and 20.1 wins.
  if (metres <= ramp->requiredMeter) {
    GameAnalytics::EventFailed(ramp->eventType, ramp->eventNo, FormatShortest(metres));
    return Replay(jumpXFailedParent);
  }
  GameAnalytics::EventCompleted(ramp->eventType, ramp->eventNo, true);
  // It starts and ends in one go; the finish takes back the loss that a start counts.
  Menu().eventProperties = ramp;
  start.KeepDescriptor();
  start.eventStartedTime = WallClock::Now();
  start.eventFinished = false;
  keys::TotalLose.Add(1);
  Topic<ChallengeSetup>().Win();
}

}  // namespace coachline
