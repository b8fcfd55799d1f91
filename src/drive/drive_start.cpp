// MenuController's four start-up steps. Each topic adds its own share to them.

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/drive_settings.h"
#include "drive/frozen_frame.h"
#include "drive/map_areas.h"
#include "drive/menu_controller.h"
#include "engine/device/device.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/ui/widget.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/car_collision.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "world/game_play_manager.h"
#include "world/interactive_trigger.h"

namespace coachline {
namespace {
// Compared with a strict "less than": a device with exactly 1500 keeps its normal detail, and so
// does a smaller one outside online mode.
constexpr int kSmallMemoryMb = 1500;
constexpr float kSmallMemoryLodBias = 0.85f;

/// A drag race forces the manual gearbox; the player's own choice returns with the next drive.
void RestoreGearboxAfterDragRace() {
  // The flag is cleared before the stored choice is copied back, so the copy happens once per drag
  // race. Without this test, each start would overwrite the player's current choice with the old
  // temporary one.
  if (keys::LastDragRace.Get() != 1) return;
  keys::LastDragRace.Set(0);
  keys::CurrentGearShiftingType.Set(keys::TempCurrentGearShiftingType.Get());
}
}  // namespace

void MenuController::Awake() {
  // The first controller to wake stays the instance. It must be set before ApplyStored, which
  // writes the multiplier through Instance.
  if (!Instance) Instance = this;
  UpdateMainLabels();
  RestoreGearboxAfterDragRace();
  if (TheManager::onlineMode && TheDevice().memoryMb < kSmallMemoryMb) {
    GetSystem<RenderSystem>().quality.lodBias = kSmallMemoryLodBias;
  }
  ShowAll(watchAdsPanel, false);
}

void MenuController::AwakeCall() {
  finished = false;
  TheManager::burnedTires = false;
  faderpanel->SetActive(true);
  TheManager::GetCurrentCarValues(true);
  // The score and level points at the start are kept, so that what this drive adds can be told
  // from what was there before.
  startedScore = keys::SP.Get();
  startedLevelPoint = keys::LevelPoint.Get();
  currentScore = 0;
  // A copy of the level for uses that can't take zero: 0 becomes 1, 7 stays 7 and 12 becomes 10.
  eventLevelNoZero = std::clamp(eventLevel, 1, 10);
  // Remembers the camera's field of view before the drive changes it.
  defMinFOV = TheManager::vehicle_camera->TPSMinimumFOV;
  defMaxFOV = TheManager::vehicle_camera->TPSMaximumFOV;
  nosParent->SetActive(TheManager::currentNitroLevel > 0);
  // Runs ahead of the topics, so their OnAwakeCall already finds the unit and multipliers in
  // place.
  Topic<DriveSettings>().ApplyStored();
  for (const auto& topic : Owner().GetAll<DriveTopic>()) topic->OnAwakeCall();
}

void MenuController::Start() {
  // The HUD stays active but transparent online; EventStart::CountDownChallenge sets its alpha to
  // 1 when the course is about to begin.
  gamePlayParent->Get<Widget>()->alpha = TheManager::onlineMode ? 0 : 1;
  if (TheManager::onlineMode) BeginOnlineWait();
  if (TheManager::carObject->Get<StockCarProperties>()->CarCanSwim) ShowAll(CarSwimArea, true);
  TutorialCheck();
}

// Opens the whole map behind the loading panel: areas and the connections between them are
// switched on, and interactive triggers under the scene roots are destroyed, so none can fire
// during an online game. The frame is frozen last, after the world has been changed.
void MenuController::BeginOnlineWait() {
  TheManager::mainGamePlayCam = TheManager::vehicle_camera->camera;
  OnlineLoadingPanel->SetActive(true);
  Topic<MapAreas>().EnableAllAreas();
  ShowAll({gpm->airportOffroadConnection, gpm->portCityConnection, gpm->cityOffroadConnection,
           gpm->cityAirportConnection},
          true);
  for (const auto& root : SceneRoots()) {
    for (const auto& trigger : root->GetAllInChildren<InteractiveTrigger>()) Destroy(trigger);
  }
  Topic<FrozenFrame>().FreezeFrameOnline();
}

// The vehicle is stopped before its place is kept, so no leftover speed carries it off. The inputs
// are reset after the topics' OnStartCall, so whatever those set on the pedals or the vehicle
// doesn't outlast the start.
void MenuController::StartCall() {
  if (TheManager::headLight) defaultRange = TheManager::headLight->range;
  TheManager::carCollision->menuController = this;
  vehicleController = TheManager::vehicle_controller;
  vehicleController->mileMultiplier = TheManager::mileMultiplier;
  vehicleController->Body().Stop();
  KeepCarSamePlace();
  for (const auto& topic : Owner().GetAll<DriveTopic>()) topic->OnStartCall();
  ResetCarInputs();
}

}  // namespace coachline
