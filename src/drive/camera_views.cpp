/*
 * Switches the vehicle camera between third-person, orbit, inside, hood and cinematic views, and
 * shows or hides the parts of the bus that suit each. Start flies a separate camera down from
 * above and hands over to the rig's own camera at the end. ChangeCamera steps through the driving
 * views by number, while cinematic cuts are told apart by the currentCameraMode string. Orbit runs
 * as a callback of the rig and turns touch movement into damped rotation. Sequences wait in game
 * time for the opening flight and in real time for cinematic cuts and for switching off the main
 * camera.
 */
#include "drive/camera_views.h"

#include "core/graphics_levels.h"
#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/cabin_controls.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/wheeled/chassis_sway.h"
#include "services/game_analytics.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/car_keeper.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {
constexpr float kNearClip = 0.57f;
constexpr Vec3 kOnMount{0, 0, 3};
constexpr float kOrbitPitch = 15;  // degrees
constexpr float kOrbitPerPixel = 0.0002f;
constexpr float kSwoopHeight = 250;  // m
constexpr float kSwoopDrop = 170;    // m

VehicleCamera& Rig() { return *TheManager::vehicle_camera; }

// The mount is activated before the rig becomes its child, and the local pose is set last because
// it is relative to that new parent.
void Mount(GameObject& mount) {
  mount.SetActive(true);
  Rig().SetMode(FollowCamera::Mode::FirstPerson);
  Rig().Owner().SetParent(mount);
  Rig().Owner().SetLocalPose(kOnMount, kNoRotation);
}
}  // namespace

void CameraViews::OnAwakeCall() {
  Rig().orbitStep = [this](FollowCamera& rig) { Orbit(rig); };
  Rig().boarding = [] {
    return passengerController::Instance && passengerController::Instance->GetAssistant();
  };
  if (TheManager::onlineMode) return;
  // Each call sets the limits from the defaults instead of adding to the current ones, so repeated
  // burns don't widen the view further.
  TheManager::vehicle_controller->onNitroBurn = [](bool burning) {
    Rig().TPSMinimumFOV = MenuController::defMinFOV + (burning ? 7 : 0);
    Rig().TPSMaximumFOV = MenuController::defMaxFOV + (burning ? 9 : 0);
  };
}

void CameraViews::Start() {
  // Passing true applies the current mode again without moving on to the next one.
  ChangeCamera(true);
  const Vec3 above = TheManager::carObject->Position() + kUp * kSwoopHeight;
  StartCamera->SetPose(above, Euler(90, 0, 0));
  // The far plane follows the camera's height: for a bus at height 10 the camera is at 260 and
  // sees 315 m, down to 55 below zero.
  StartCamera->Get<Camera>()->farClip = above.y + 55;
  StartCamera->SetActive(true);

  float farClip = Rig().camera->farClip;
  if (const GraphicsLevel* graphics = CurrentGraphics()) {
    farClip = graphics->driveFarClip;
    TheManager::useBlurEffect = graphics->nitroStreaks;
  }
  // The rig's camera stays off while StartCamera draws the opening flight; startCamAfter turns it
  // on again.
  Rig().camera->SetEnabled(false);
  StartSequence(startCamAfter(3, farClip, 0.5f));
}

void CameraViews::OnStartCall() {
  VehicleController& bus = *TheManager::vehicle_controller;
  bus.cameraDistance *= keys::CarViewDistanceMultiplier.Get();
  // Kept as the base for ApplyViewDistance, so that applying a new multiplier never compounds an
  // earlier one.
  stockTpsHeight = bus.cameraHeight;
  UseTPSCamera();
  ApplyViewDistance();
}

Sequence CameraViews::startCamAfter(float moveSeconds, float farClip, float dropSeconds) {
  // Starting 250 m above the bus, this drop ends 80 m over the spot where it stood.
  Tween(StartCamera)
      .Move(StartCamera->Position() - kUp * kSwoopDrop, dropSeconds)
      .Ease(Ease::InOutCubic);
  co_await GameSeconds(dropSeconds);

  // It homes in on the live camera, so driving off early ends in no jump.
  const Pose from = StartCamera->WorldPose();
  const auto glide = [this, from](float t) {
    const Camera& goal = *Rig().camera;
    StartCamera->SetPose(Lerp(from.position, goal.Owner().Position(), t),
                         Slerp(from.rotation, goal.Owner().Rotation(), t));
    StartCamera->Get<Camera>()->fieldOfView = goal.fieldOfView;
  };
  Tween(StartCamera).Value(0, 1, moveSeconds, glide).Ease(Ease::InOutCubic);
  co_await GameSeconds(moveSeconds);

  Rig().camera->farClip = farClip;
  // While a menu's frozen picture is up, ending that switches the camera on.
  if (!Rig().camera->target) Rig().camera->SetEnabled(true);
  // Hidden only after the rig's camera has had its turn to come on; the object itself is destroyed
  // later.
  StartCamera->SetActive(false);
  Destroy(StartCamera, 1);
}

void CameraViews::ApplyViewDistance() const {
  const float multiplier = keys::CarViewDistanceMultiplier.Get();
  // The multiplier is stretched about 0.87 for distance and 0.9 for height: at 1 the distance is
  // 1.195 times stock, while the height is only 1.03 times stock.
  Rig().TPSDistance = TheManager::stockCarViewDistance() * ((multiplier - 0.87f) * 1.5f + 1);
  Rig().TPSHeight = stockTpsHeight * ((multiplier - 0.9f) * 0.3f + 1);
}

void CameraViews::ChangeCamera(bool change) {
  GameAnalytics::Clicked("GamePlayCamera");
  OrbitLogoHide();
  Rig().shaking = false;
  // Counting past the last listed mode lands in the default case, where UseTPSCamera sets the
  // number back to kThirdPerson and so closes the cycle.
  if (!change) ++currentCameraModeNumber;
  switch (currentCameraModeNumber) {
    case kOrbit:
      // Orbiting starts from the bus's own heading, so the first picture is from behind it.
      rotationYAxis = TheManager::carObject->EulerAngles().y;
      UseOrbitCamera();
      break;
    case kInside:
      UseInsideCamera();
      break;
    case kHood:
      UseHoodCamera();
      break;
    default:
      UseTPSCamera();
  }
  Menu().PlayClick();
}

void CameraViews::ShowBusFor(View view) {
  const auto& record = *TheManager::carObject->Get<StockCarProperties>();
  const CarKeeper& keeper = *TheManager::carKeeper;
  const bool inside = view == kInside;
  const bool outside = view == kThirdPerson || view == kOrbit;
  if (cinematicCutButton) cinematicCutButton->SetActive(false);
  Rig().camera->nearClip = kNearClip;
  ShowAll({record.leftCamera, record.steeringWheelObj, record.highInterior}, inside);
  ShowAll({record.rightCamera, record.handObj}, false);
  ShowAll({record.driverObj, keeper.wheelTransforms}, outside);
  ShowIfPresent(record.lowInterior, !inside);
  // The orbit view leaves the speedometer as the previous view had it.
  if (view != kOrbit) ShowIfPresent(record.speedometerObj, inside);
  // Flares need both an outside view and lit headlights, so a change of view can't show them with
  // the lights off.
  ShowIfPresent(TheManager::headLensFlares, outside && Topic<CabinControls>().headlightMode > 0);
  keeper.insideCameraTransform->SetActive(inside);
  keeper.hoodCameraTransform->SetActive(view == kHood);
  // A cabin that rolls about the driver's eye is sickening.
  TheManager::vehicle_controller->chassis->Get<ChassisSway>()->rollLocked = inside;
}

void CameraViews::UseTPSCamera() {
  Rig().SetMode(FollowCamera::Mode::ThirdPerson);
  currentCameraMode = "TPS";
  currentCameraModeNumber = kThirdPerson;
  ShowBusFor(kThirdPerson);
}

void CameraViews::UseOrbitCamera() {
  orbitLogo->SetActive(true);
  TheManager::AlphaTweener(orbitLogo);
  rotationXAxis = kOrbitPitch;
  Rig().SetMode(FollowCamera::Mode::Orbit);
  currentCameraMode = "ORBIT";
  ShowBusFor(kOrbit);
}

void CameraViews::UseInsideCamera() {
  Mount(*TheManager::carKeeper->insideCameraTransform);
  currentCameraMode = "Inside";
  ShowBusFor(kInside);
}

void CameraViews::UseHoodCamera() {
  Mount(*TheManager::carKeeper->hoodCameraTransform);
  currentCameraMode = "Hood";
  ShowBusFor(kHood);
}

void CameraViews::Orbit(FollowCamera& rig) {
  // Touch movement adds to a velocity, not to the angle, so the view keeps turning for a while
  // after the finger lifts.
  Rig().onceOrbit = false;
  const auto& touches = GetSystem<Input>().Touches();
  if (touchedOrbit && !touches.empty()) {
    velocityX += xSpeed * touches.front().delta.x * distance * kOrbitPerPixel;
    velocityY += ySpeed * touches.front().delta.y * kOrbitPerPixel;
  }
  if (Time::Delta() <= 0) return;  // undamped, it would spin on behind a menu
  rotationYAxis += velocityX;
  // Only pitch is limited; yaw may grow past a full turn.
  rotationXAxis = Clamp(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  const Quat rotation = Euler(rotationXAxis, rotationYAxis, 0);
  const Vec3 center = TheManager::carObject->Position() + kUp;
  // The wanted position lies TPSDistance behind a point 1 m above the bus's origin, and
  // KeepInSight has the last word on it.
  rig.Owner().SetPose(rig.KeepInSight(center, center - rotation * kForward * rig.TPSDistance),
                      rotation);
  // With smoothTime at 5 and a frame of 0.02 s, a tenth of the velocity is lost in that frame.
  velocityX = Lerp(velocityX, 0, Time::Delta() * smoothTime);
  velocityY = Lerp(velocityY, 0, Time::Delta() * smoothTime);
}

void CameraViews::UseCinematicCamera() {
  GameObject& points = *TheManager::cinematicCameraPositionsParent;
  // CutToNextPoint takes a remainder by the child count less one, which would be a division by
  // zero with a single point.
  if (points.ChildCount() < 2) return;
  points.SetActive(true);
  previousCinematicRandom = Random().Range(0, points.ChildCount() - 1);
  Mount(points.Child(previousCinematicRandom));
  currentCameraMode = "Cinematic";
  const CarKeeper& keeper = *TheManager::carKeeper;
  ShowAll({keeper.hoodCameraTransform, keeper.insideCameraTransform}, false);
  ShowIfPresent(keeper.wheelTransforms, true);
  if (cinematicCutButton) cinematicCutButton->SetActive(true);
}

void CameraViews::ChangeCinematicCameraPosition() { StartSequence(CutToNextPoint()); }

Sequence CameraViews::CutToNextPoint() {
  finishedEventCinematicFade->SetActive(true);
  TheManager::AlphaTweener(finishedEventCinematicFade);
  co_await RealSeconds(1);
  const GameObject& points = *TheManager::cinematicCameraPositionsParent;
  // The player may have left the cinematic view during the wait; mounting a point now would pull
  // the camera out of the new view.
  if (currentCameraMode != "Cinematic") co_return;
  const Ref<GameObject> left = Rig().Owner().Parent();
  const int step = Random().Range(1, 5);
  // The stored number is replaced by the step just drawn. With 6 points, a stored 2 and a step of
  // 3, the index is 5 % 5 = 0, and 3 is stored for the next cut.
  const int index =
      (step + std::exchange(previousCinematicRandom, step)) % (points.ChildCount() - 1);
  GameObject& point = points.Child(index);
  Mount(point);
  // The same point can come up again; switching it off then would deactivate the mount the camera
  // has just been put on.
  if (left.Get() != &point) left->SetActive(false);
  TheManager::PositionTweener(point);
}

void CameraViews::DisableCinematicFade() { finishedEventCinematicFade->SetActive(false); }

void CameraViews::OrbitLogoHide() { orbitLogo->SetActive(false); }

void CameraViews::DisableMainCamera(float realSeconds) {
  StartSequence(SwitchOffAfter(realSeconds));
}

Sequence CameraViews::SwitchOffAfter(float realSeconds) {
  // Real time keeps this delay independent of the game's time scale.
  co_await RealSeconds(realSeconds);
  TheManager::mainGamePlayCam->SetEnabled(false);
}

}  // namespace coachline
