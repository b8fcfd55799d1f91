/*
 * Brings the bus back by one of two routes. In online events other than free roam it is teleported
 * to the last checkpoint; otherwise it is set upright where it stands, and offline a respawn
 * sequence is also started. That sequence fades the screen, brakes the body with the engine off,
 * then moves the bus to the nearest restart point and resumes guidance. The sequence handle stops
 * two respawns from overlapping.
 */
#include "drive/bus_recovery.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/cabin_controls.h"
#include "drive/camera_views.h"
#include "drive/challenge_setup.h"
#include "drive/checkpoint_course.h"
#include "drive/road_services.h"
#include "drive/scene_exits.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widget_tween.h"
#include "services/game_analytics.h"
#include "traffic/guidance/path_finder.h"
#include "vehicle/car_collision.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_properties.h"
#include "world/restart_car_positions.h"

namespace coachline {
namespace {
constexpr float kFadeSeconds = 3;
// Divides the velocity per axis on each of four braking steps, so 24 m/s sideways falls to 24 /
// 7^4, about 0.01.
constexpr Vec3 kDamping{7, 15, 7};
constexpr float kStuckSpeed = 1;  // km/h

// Compares the points of all zones by distance to the bus; on a tie the earlier point wins, and
// with no points the result is null.
Ref<GameObject> NearestRestartPoint(const MenuController& menu, Vec3 bus) {
  Ref<GameObject> nearest;
  for (const auto& zone : menu.RestartZones) {
    for (const auto& point : zone->Get<RestartCarPositions>()->points) {
      if (!nearest || Distance(point->Position(), bus) < Distance(nearest->Position(), bus)) {
        nearest = point;
      }
    }
  }
  return nearest;
}
}  // namespace

void BusRecovery::ResetCar() {
  GameAnalytics::Clicked("GamePlayReset");
  MenuController& menu = Menu();
  CarCollision& router = *TheManager::carCollision;
  GameObject& bus = *TheManager::carObject;
  if (!ResetOnlineRacer()) {
    // Not in mid-air; but a bus that hangs still on something can't be left there.
    const bool flying = !router.touched && !router.grounded;
    // At 0.5 km/h a hanging bus passes this test and is reset; at 30 km/h in the air the press
    // ends here, before any event failure is reported.
    if (flying && TheManager::vehicle_controller->speed > kStuckSpeed) return;
    if (!TheManager::onlineMode) RestartZone();
    menu.resetingCar = true;
    // Keeps the yaw and drops pitch and roll, so a bus on its side still faces the way it was
    // heading.
    const Pose upright{bus.Position(), Euler(0, bus.EulerAngles().y, 0)};
    bus.SetPose(TheManager::onlineMode ? OnGround(upright) : upright);
    TheManager::vehicle_controller->Body().SetAngularVelocity(kZero);
  }
  router.touched = false;
  const auto event = menu.eventProperties;
  if (event && (event->eventType == "TimeTrial" || event->eventType == "Parkour")) {
    GameAnalytics::EventFailed(event->eventType, event->eventNo,
                               std::to_string(menu.currentCheckpointNumber));
  }
}

// Returns false when the checkpoint route doesn't apply, including before both a last and a next
// checkpoint are known; the caller then uses the ordinary reset.
bool BusRecovery::ResetOnlineRacer() const {
  const auto last = Topic<CheckpointCourse>().lastCheckpointPosition;
  const auto next = Menu().checkpointCollider;
  if (!TheManager::onlineMode || TheManager::eventTypeOnline == EventTypeOnline::FreeRoam ||
      !last || !next) {
    return false;
  }
  Menu().resetingCar = true;
  TeleportBus({last->Position(), Euler(0, Heading(next->Position() - last->Position()), 0)});
  return true;
}

void BusRecovery::RestartZone() {
  if (!respawn.Running()) respawn = StartSequence(RestartZoneCar());
}

Sequence BusRecovery::RestartZoneCar() {
  MenuController& menu = Menu();
  auto& exits = Topic<SceneExits>();
  AlphaTween& fade = *menu.faderEvent->Get<AlphaTween>();
  // An earlier respawn may have left the fade long; that is not its usual length.
  if (fade.duration != kFadeSeconds) exits.fadertimeBuffer = fade.duration;
  fade.duration = kFadeSeconds;
  exits.changeFaderTime(kFadeSeconds);
  ShowAll({menu.faderpanel, menu.faderEvent}, true);
  TheManager::AlphaTweener(menu.faderEvent);

  auto& cabin = Topic<CabinControls>();
  RigidBody& body = TheManager::vehicle_controller->Body();
  cabin.FirstStartCondition();
  // Gravity stays off through the 0.45 s of pauses so that it can't build up speed again between
  // the braking steps.
  body.useGravity = false;
  static constexpr float kPauses[] = {0.1f, 0.1f, 0.1f, 0.15f};
  for (const float pause : kPauses) {
    body.SetVelocity(body.Velocity() / kDamping);
    co_await GameSeconds(pause);
  }
  body.useGravity = true;
  Topic<CameraViews>().UseTPSCamera();
  // FirstStartCondition set started, which means the engine is stopped, so this press starts it.
  // If the player has started it during the pauses, started is false and a press would kill it
  // again.
  if (cabin.started) cabin.StartStopButton();
  menu.restartingCar = true;
  const Pose point = NearestRestartPoint(menu, body.Position())->WorldPose();
  TeleportBus({point.position, point.rotation});

  Topic<RoadServices>().EndFuelGuidance();
  PathFinder& finder = *PathFinder::Instance;
  if (menu.eventProperties && menu.eventCargaParkOBJ && !finder.IsInEventTriggerArea) {
    finder.StopNavigate();
    finder.RestartNavigation(*menu.eventCargaParkOBJ, nullptr, nullptr);
  }
}

}  // namespace coachline
