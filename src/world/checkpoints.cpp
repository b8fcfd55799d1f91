/*
 * Hands an online course's start grid, path and descriptor to the scene, turns the checkpoint
 * marker to the camera, and puts spectators at a course's start and finish. The course's `Awake`
 * uses the instances of `GamePlayManager` and `MenuController`, so both must exist by then.
 * `PlacePeopleStart` has to run before `PlacePeopleFinish`, because it stores the event root in
 * which both look for their anchors.
 */
#include "world/checkpoints.h"

#include "core/the_manager.h"
#include "drive/menu_controller.h"
#include "engine/navigation/spline_path.h"
#include "engine/render/camera.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

constexpr float kStartCrowdRange = 50;  // m

}  // namespace

void CheckPointKeeper::Awake() {
  // A route's checkpoint holder has no online descriptor.
  const auto course = Owner().Get<EventPropertiesOnline>();
  if (!TheManager::onlineMode || !course) return;
  onlineCourse = this;
  GamePlayManager::Instance->carStartPositionOnline = SpawnOnline;

  GameObject& pathObject = _path->Owner();
  pathObject.SetPose(Owner().Position(), Owner().Rotation());
  std::vector<Vec3> waypoints;
  for (const auto& checkpoint : checkpoints) waypoints.push_back(checkpoint->Position());
  _path->SetWaypoints(waypoints, false);

  EventRecord& online = *MenuController::Instance->eventPropertiesOnline;
  EventRecord copy = *course;
  // The scene's record keeps its own drift mode and required distance; the course supplies the
  // other fields. The record is overwritten in place, so whoever points at it sees the change.
  copy.driftCheckpointMode = online.driftCheckpointMode;
  copy.requiredMeter = online.requiredMeter;
  online = copy;
}

void CheckpointRotator::Update() {
  if (!TheManager::mainGamePlayCam) return;
  // Takes over the camera's yaw alone, so the marker stays upright when the camera tilts.
  Owner().SetEulerAngles({0, TheManager::mainGamePlayCam->Owner().EulerAngles().y, 0});
}

Ref<GameObject> CrowdPlacement::Place(const Template& crowd, std::string_view anchorName) const {
  const Ref<GameObject> anchor = mainEvent ? mainEvent->Find(anchorName) : nullptr;
  // A course without an anchor of that name gets no crowd there, and the caller gets null.
  return anchor ? &Instantiate(crowd, *anchor) : nullptr;
}

void CrowdPlacement::PlacePeopleStart(GameObject& eventRoot) {
  mainEvent = eventRoot;
  startCrowdLeftObj = Place(startCrowdLeftPrefab, "StartCrowdLeft");
  startCrowdRightObj = Place(startCrowdRightPrefab, "StartCrowdRight");
}

void CrowdPlacement::PlacePeopleFinish() {
  Place(finishCrowdLeftPrefab, "FinishCrowdLeft");
  Place(finishCrowdRightPrefab, "FinishCrowdRight");
}

void CrowdPlacement::LateUpdate() {
  if (!TheManager::carObject) return;
  for (const auto& crowd : {startCrowdLeftObj, startCrowdRightObj}) {
    if (crowd &&
        Distance(crowd->Position(), TheManager::carObject->Position()) > kStartCrowdRange) {
      // Nothing here switches a crowd on again, so it stays hidden if the bus comes back.
      crowd->SetActive(false);
    }
  }
}

}  // namespace coachline
