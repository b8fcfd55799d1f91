/*
 * Takes a bus route from the stop to the open road, and clears up when it is restarted, left or
 * finished. StartCargo sets the order: close the doors, board the passengers, move the bus to its
 * departure point, then hand over control. The flag `boarded` tells a retry whether boarding can
 * be skipped, and a cancel whether the bus still stands at the stop. MoveToDeparture has to come
 * before SetOff, which guides the bus to the parking target made there.
 */
#include "drive/route_mission.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/cabin_controls.h"
#include "drive/camera_views.h"
#include "drive/challenge_setup.h"
#include "drive/checkpoint_course.h"
#include "drive/drive_distances.h"
#include "drive/driving_controls.h"
#include "drive/event_start.h"
#include "drive/frozen_frame.h"
#include "drive/passenger_comfort.h"
#include "drive/pedals.h"
#include "drive/road_services.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/path_finder.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/bus_door_system.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "world/bus_inside_points.h"
#include "world/bus_station_system.h"
#include "world/bus_stations.h"
#include "world/bus_text_anim.h"
#include "world/checkpoints.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {

constexpr float kSkipTimeScale = 5;
constexpr float kDimmedResetAlpha = 0.1f;
constexpr float kBoardingSwing = 45;  // degrees round from behind, towards the doors

BusDoorSystem& BusDoors() { return *TheManager::carObject->Get<BusDoorSystem>(); }

}  // namespace

Sequence RouteMission::StartCargo(bool retry) {
  AllowReset(false);
  ShowAll(Topic<RoadServices>().NavForceTargetTrigger, true);
  co_await EndOfFrame();
  CloseDoors();
  co_await RealSeconds(1);
  // A retry boards again only if the earlier boarding was not completed; a fresh start does so in
  // any case.
  if (!retry || !boarded) co_await Board();
  MoveToDeparture();
  co_await EndOfFrame();
  SetOff();
}

// Dimmed to a trace while the passengers board, and then no finger reaches it.
void RouteMission::AllowReset(bool allowed) const {
  const Ref<GameObject> button = Topic<CheckpointCourse>().restartCarButton;
  if (button) button->Get<Widget>()->alpha = allowed ? 1 : kDimmedResetAlpha;
}

void RouteMission::CloseDoors() const {
  const auto& cabin = Topic<CabinControls>();
  // A door is closed only if its flag says it is open. Clearing both flags also makes Board wait
  // until the doors are opened afresh.
  if (std::exchange(BusDoors().isDoorOpen, false)) BusDoors().CloseAllDoors();
  if (std::exchange(BusDoors().isLuggageDoorOpen, false)) BusDoors().CloseLuggageDoors();
  cabin.door.Show(false);
  cabin.luggage.Show(false);
}

void RouteMission::ShowViewAfter(int view) const {
  auto& views = Topic<CameraViews>();
  views.currentCameraModeNumber = view;
  views.ChangeCamera(false);
  // A bus heading 90 degrees puts the camera at 45, and one heading 10 puts it at -35.
  views.rotationYAxis = TheManager::carObject->EulerAngles().y - kBoardingSwing;
}

Sequence RouteMission::Board() {
  MenuController& menu = Menu();
  const Ref<BusStationSystem> bus = TheManager::carObject->Get<BusStationSystem>();
  // Cleared before the first wait, so that a cancel during boarding finds it false.
  boarded = false;
  bus->SnapTo(*bus->tempOther);
  ShowViewAfter(CameraViews::kThirdPerson);
  // The prompt stays until the passenger and luggage doors are both open; one of them is not
  // enough.
  doorOpenLbl->SetActive(true);
  while (!BusDoors().isDoorOpen || !BusDoors().isLuggageDoorOpen) co_await NextTick();

  ShowAll({menu.gamePlayParent, doorOpenLbl}, false);
  ShowAll({Topic<EventStart>().leaveEventButton, SkipButton, SkipPanel}, true);
  // Boarding counts as done once GetAssistant has nothing more to return.
  bus->PassengerEnter(*bus->tempOther);
  while (passengerController::Instance->GetAssistant()) co_await NextTick();

  // Set before the fade, so leaving during the fade already counts as having boarded.
  boarded = true;
  SkipPanel->SetActive(false);
  ShowAll({menu.faderpanel, menu.faderEvent}, true);
  TheManager::AlphaTweener(menu.faderEvent);
  // Real time keeps the fade at one second, even if SkipPassengerfunc has sped up the game.
  co_await RealSeconds(1);
}

void RouteMission::MoveToDeparture() {
  MenuController& menu = Menu();
  ReadyGoLbl->SetActive(true);
  TheManager::AlphaTweener(ReadyGoLbl);
  menu.gamePlayParent->Get<Widget>()->alpha = 1;
  Topic<FrozenFrame>().DisableBlur();
  menu.KeepCarSamePlace();
  // Ends the speed-up of SkipPassengerfunc, which would otherwise last into the drive.
  Time::SetScale(1);
  menu.EnableCarSounds(true);
  TheManager::RefillNOSTank();
  Topic<EventStart>().ShowEventButtons(true);
  ShowAll({menu.topBarParent, TheManager::currentEventParent, menu.eventTriggerParent,
           menu.checkpointCollider},
          false);

  const GameObject& start = *busStation->startPoint;
  passengerController::HoldBus(false);
  TeleportBus({start.Position(), start.Rotation()});
  ShowViewAfter(CameraViews::kHood);

  // finishCheckpoint comes from Choose, so a route must have been chosen before its departure.
  const GameObject& spot = *finishCheckpoint->Get<RouteDestination>()->parkingSpot;
  // A departure makes a new parking target. RetryNew and EndRoute destroy the old one, so that two
  // do not pile up.
  menu.eventCargaParkOBJ =
      Instantiate(Resources::RequireTemplate("Events/CargoPark"), spot.Position(), spot.Rotation());
}

void RouteMission::SetOff() {
  MenuController& menu = Menu();
  AllowReset(true);
  // This may restart guidance by itself, so it comes before the calls below, which then have the
  // last word on the route.
  Topic<RoadServices>().EndFuelGuidance();
  PathFinder& finder = *PathFinder::Instance;
  // When ForceToTarget is set, the path and the nav both lead by way of startToNavCityPoint first;
  // otherwise the path goes straight to the parking target.
  if (finder.ForceToTarget) {
    finder.RestartNavigation(*menu.eventCargaParkOBJ, menu.NavForceTarget,
                             finder.startToNavCityPoint);
    NavController::Instance->setNav(true, finder.startToNavCityPoint);
  } else {
    finder.StartNavigate(*menu.eventCargaParkOBJ);
  }
  Topic<CheckpointCourse>().checkpoints = stationParent->Get<CheckPointKeeper>()->checkpoints;
  menu.currentCheckpointNumber = 0;

  // The distance counts from here, also after a retry.
  auto& distances = Topic<DriveDistances>();
  // Cleared first so that the toggle starts from a known state, even if a retry finds recording
  // already on.
  distances.record = false;
  distances.ToggleRecord();
  distances._totalDistance = 0;

  VehicleController& bus = *TheManager::vehicle_controller;
  // Motion from before the teleport must not carry over into the departure.
  bus.Body().Stop();
  menu.gamePlayParent->SetActive(true);
  TheManager::vehicle_camera->Owner().SetRotation(bus.Owner().Rotation());
  // Old inputs are reset before control is given back, so that a pedal held earlier does not act
  // on the new start.
  menu.ResetCarInputs();
  bus.canControl = true;
  bus.handbrakeInput = 0;
  Topic<DrivingControls>().gasButton->Pressed();
}

void RouteMission::SkipPassengerfunc() const {
  SkipButton->SetActive(false);
  // Ten seconds of boarding pass in two. MoveToDeparture restores the normal scale.
  Time::SetScale(kSkipTimeScale);
}

void RouteMission::RetryNew() {
  auto& start = Topic<EventStart>();
  if (!start.IsStarted()) return;
  // The descriptor is restored before Current is asked what kind of event it is.
  start.RestoreDescriptor();
  const bool route = start.Current().IsRoute();
  // The path and parking target of the last attempt go first, because the new departure makes its
  // own.
  if (route) {
    PathFinder::Instance->StopNavigate();
    Destroy(Menu().eventCargaParkOBJ);
  }
  start.StartEvent(route);
}

void RouteMission::EndRoute() {
  MenuController& menu = Menu();
  ShowIfPresent(menu.checkpointCollider, false);
  Destroy(menu.eventCargaParkOBJ);
  ReArmStation();
  // Both flags are cleared together. Left set, startedMissionsGL would let OfferRoutes start the
  // garage's choice again at the next stop.
  startedMissionsGL = menu.gpm->startedMissions = false;
  Topic<DriveDistances>().record = false;
  TheManager::carObject->Get<BusInsidePoints>()->LuggageClear();
  Topic<PassengerComfort>().HideBar();
}

void RouteMission::CancelRoute() {
  CloseDoors();
  // Left before setting off, the bus still stands at the stop.
  if (!boarded && busStation) {
    TheManager::carObject->Get<BusStationSystem>()->HoldOffer(busStation->Owner());
  }
  EndRoute();
  BusTextAnim::ShowIdle();
  Topic<PassengerComfort>().Reset();
  WaitEvenIconSpawner();
  passengerController::Instance->DestroyPassengers();
  passengerController::Instance->EventLeaveOrCancel();
  ShowAll({SkipPanel, doorOpenLbl}, false);
  // A cancel before SetOff would otherwise leave the button dimmed by StartCargo.
  AllowReset(true);
  // Cleared last, because the test above needs the old value; the next start then boards anew.
  boarded = false;
}

}  // namespace coachline
