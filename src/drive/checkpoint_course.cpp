/*
 * Leads the bus along a course by moving one marker from checkpoint to checkpoint. A start
 * sequence opens the dashboard, loads the course, puts the bus down, places the marker and counts
 * down; loading must precede UseMarker, which reads the first checkpoint. From then on
 * MoveCheckpointCollider takes each arrival and advances, ends a lap or seeks a verdict. The
 * menu's currentCheckpointNumber is the index being aimed for, and lastCheckpointPosition is where
 * ReturnParkour puts the bus back.
 */
#include "drive/checkpoint_course.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/event_start.h"
#include "drive/gravity_zones.h"
#include "drive/stunt_events.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "world/checkpoints.h"
#include "world/event_properties.h"

namespace coachline {
namespace {
constexpr Color kTimeTrialTint{0, 1, 1, 0.2f};
constexpr Color kParkourTint{0.3f, 0, 1, 0.2f};
constexpr Color kLastTint{1, 0, 0, 0.1f};
constexpr float kOnlineMarkerScale = 1.5f;
constexpr float kReturnHeight = 3;   // m
constexpr float kCourseLingers = 4;  // s after a win
}  // namespace

void CheckpointCourse::Awake() {
  Menu().Expose("FalledFromParkour", [this] { FalledFromParkour(); });
  Menu().Expose("ActivateReturnParkourAdvisor", [this] { ActivateReturnParkourAdvisor(); });
}

Sequence CheckpointCourse::StartTimeTrial(bool) {
  auto& setup = Topic<ChallengeSetup>();
  co_await setup.Open(&timeTrial, true);
  setup.LoadCourse("TimeTrials");
  setup.PlaceBus(setup.MarkerPose());
  UseMarker("Events/CheckpointCollider", kTimeTrialTint, timeTrial);
  currentLap = 0;
  // An event with lap 0 hides the lap panel and is won on the first arrival at its last
  // checkpoint, since EndLap then compares 1 with 0.
  timeTrial.lapParent->SetActive(setup.Event().lap != 0);
  timeTrial.lap->text = "0";
  timeTrial.totalLaps->text = std::to_string(setup.Event().lap);
  co_await setup.CountDown(true);
}

Sequence CheckpointCourse::StartParkour() {
  auto& setup = Topic<ChallengeSetup>();
  co_await setup.Open(&parkour, false);
  setup.LoadCourse("Parkours");
  setup.PlaceBus(setup.MarkerPose());
  UseMarker("Events/CheckpointColliderParkour", kParkourTint, parkour);
  // Comes after UseMarker, which clears this; a fall before the first checkpoint then leads back
  // to the start.
  lastCheckpointPosition = Topic<EventStart>().marker->Owner();
  restartCarButton->SetActive(false);
  returnParkourButton->SetActive(true);
  TheManager::dontApplyDownforce = true;
  co_await setup.CountDown(false);
}

void CheckpointCourse::UseMarker(const char* path, Color tint, const ChallengeBoard& dashboard) {
  // A route leaves a marker of its own kind behind, so each course makes a fresh one.
  Ref<GameObject>& marker = Menu().checkpointCollider;
  DestroyImmediate(marker);
  const bool online = TheManager::onlineMode;
  marker =
      Instantiate(Resources::RequireTemplate(online ? "EventsOnline/CheckpointCollider" : path),
                  checkpoints.at(0)->Position());
  if (online) marker->SetLocalScale(Vec3(kOnlineMarkerScale));
  board = &dashboard;
  board->totalCheckpoints->text = std::to_string(checkpoints.size());
  lastCheckpointPosition = nullptr;
  Tint(tint);
  // Comes last, because on a course of one checkpoint GoTo must replace the tint just set with the
  // red one.
  GoTo(0);
}

void CheckpointCourse::Tint(Color tint) const {
  Menu().checkpointCollider->Get<CheckpointRotator>()->mainSprite->color = tint;
}

void CheckpointCourse::GoTo(int checkpoint) {
  Menu().currentCheckpointNumber = checkpoint;
  Menu().checkpointCollider->SetPosition(checkpoints.at(checkpoint)->Position());
  board->checkpoint->text = std::to_string(checkpoint);
  // Of 5 checkpoints, index 3 returns here (4 < 5), while index 4 goes on to the red tint and the
  // finishing crowd.
  if (checkpoint + 1 < std::ssize(checkpoints)) return;
  Tint(kLastTint);
  CrowdPlacement::instance->PlacePeopleFinish();
}

void CheckpointCourse::MoveCheckpointCollider() {
  auto& setup = Topic<ChallengeSetup>();
  int& reached = Menu().currentCheckpointNumber;
  if (!setup.Undecided() || reached >= std::ssize(checkpoints)) return;
  lastCheckpointPosition = checkpoints[reached];
  const bool last = reached + 1 == std::ssize(checkpoints);
  const std::string type = setup.Event().eventType;
  // A cargo route counts the arrival but leaves the marker where it is; once the count equals the
  // number of checkpoints, the test above turns further calls away.
  if (type == "Cargo") {
    ++reached;
    if (last) setup.Win();
    return;
  }

  Menu().effectAudioSource->PlayOneShot(LoadClip("Audios/Checkpoint"));
  GameObject& panel = *Menu().checkpointCollider->Get<CheckpointRotator>()->panelObject;
  panel.SetLocalScale(Vec3(0.2f));
  Tween(panel).Scale(kOne, 0.4f).Ease(Ease::OutCubic);
  const bool drifting = type == "DriftExtreme" || type == "DragRace";
  if (drifting) Topic<StuntEvents>().ResetWrongWay();

  if (!last) {
    GoTo(reached + 1);
  } else if (drifting) {
    Topic<StuntEvents>().JudgeAtLastCheckpoint();
  } else if (type == "Parkour") {
    setup.Win();
  } else if (Topic<EventStart>().Timer().time > 0) {
    EndLap();
  }
}

// With 3 laps, the first two arrivals at the end send the marker back to checkpoint 0 and the
// third wins. The tint is restored here because GoTo sets no colour but the last one's.
void CheckpointCourse::EndLap() {
  timeTrial.lap->text = std::to_string(++currentLap);
  if (currentLap >= Topic<ChallengeSetup>().Event().lap) return Topic<ChallengeSetup>().Win();
  Tint(kTimeTrialTint);
  GoTo(0);
}

void CheckpointCourse::FailedEvent() const { Topic<ChallengeSetup>().Fail(); }

void CheckpointCourse::ReturnParkour() {
  if (!lastCheckpointPosition) return;
  Menu().resetingCar = true;
  // TeleportBus looks for ground from 2.5 m above this pose to 8 m below it, so with the 3 m lift
  // from 5.5 m above the checkpoint to 5 m below. Finding none, it leaves the bus at the lifted
  // height.
  TeleportBus({lastCheckpointPosition->Position() + kUp * kReturnHeight,
               lastCheckpointPosition->Rotation()});
  DisableReturnParkourAdvisor();
}

void CheckpointCourse::NextParkourCheckpoint() {
  auto& setup = Topic<ChallengeSetup>();
  // The verdict is asked first, so that no diamonds are taken once the event is decided.
  if (!setup.Undecided() || !setup.PayForBoost()) return;
  // Must precede ReturnParkour: it stores the checkpoint being aimed for, which is where the bus
  // is then put.
  MoveCheckpointCollider();
  ReturnParkour();
  setup.Announce("MOVED TO THE NEXT CHECKPOINT!");
}

void CheckpointCourse::FalledFromParkour() const { TheManager::ScaleTweener(returnParkourButton); }

void CheckpointCourse::ActivateReturnParkourAdvisor() const {
  returnParkourAdvisorParent->SetActive(true);
}

void CheckpointCourse::DisableReturnParkourAdvisor() const {
  returnParkourAdvisorParent->SetActive(false);
}

void CheckpointCourse::EndParkour() const {
  returnParkourButton->SetActive(false);
  restartCarButton->SetActive(true);
  DisableReturnParkourAdvisor();
}

void CheckpointCourse::CleanUpAfterFinish(const std::string& eventType) {
  if (eventType == "Parkour") EndParkour();
  Topic<ChallengeSetup>().Close(kCourseLingers);
}

void CheckpointCourse::CleanUpAfterCancel(const std::string& eventType) {
  if (eventType == "Parkour") {
    EndParkour();
    Topic<GravityZones>().ExitNoGravityZone();
  }
  // Zero switches the course off at once; after a finish it stays for kCourseLingers.
  Topic<ChallengeSetup>().Close(0);
}

}  // namespace coachline
