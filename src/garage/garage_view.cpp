#include "garage/garage_view.h"

#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/widget.h"
#include "garage/bus_lists.h"
#include "garage/bus_stand.h"
#include "garage/garage_menus.h"
#include "garage/garage_orbit.h"
#include "services/game_analytics.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

constexpr Ease kEase = Ease::InOutCubic;
constexpr int kYawAndRoll = Tween::kY | Tween::kZ;
constexpr float kNarrowAspect = 1.5f;
constexpr float kNarrowStepBack = 0.5f;
constexpr float kIntroSeconds = 2;
constexpr Vec3 kIntroCameraAngles{90, -40, 0};
constexpr Vec3 kIntroCameraPosition{0.74f, 15.7f, -1.15f};

}  // namespace

void GarageView::RecordPoses() {
  startedCameraCenterPos = cameraCenter->Position();
  startedCameraCenterRot = cameraCenter->EulerAngles();
  startedMyCameraCenterPos = myCamera->LocalPosition();
  startedMyCameraCenterRot = myCamera->LocalEulerAngles();
  startedcameraRotateAroundPos = cameraRotatePivot->LocalPosition();
  startedcameraRotateAroundRot = cameraRotatePivot->LocalEulerAngles();
  if (mainCamera->Aspect() <= kNarrowAspect) {
    screenRatioPivot->SetLocalPosition(screenRatioPivot->LocalPosition() -
                                       kForward * kNarrowStepBack);
  }
}

void GarageView::MoveCentre(Vec3 position, float moveSeconds, Vec3 angles, float turnSeconds) {
  Tween(cameraCenter).Move(position, moveSeconds).Ease(kEase);
  Tween(cameraCenter).Rotate(angles, turnSeconds, kYawAndRoll).Ease(kEase);
}

void GarageView::MoveCameraHome(float seconds) {
  MoveCentre(startedCameraCenterPos, seconds, startedCameraCenterRot, seconds);
  Tween(myCamera)
      .MoveLocal(startedMyCameraCenterPos * Manager().scp->zoomMultipyGarage, seconds)
      .Ease(kEase);
  Tween(myCamera).RotateLocal(startedMyCameraCenterRot, seconds).Ease(kEase);
}

void GarageView::StraightenOrbit() { Tween(cameraRotatePivot).RotateLocal(kZero, 1).Ease(kEase); }

void GarageView::FirstCamPosChange() {
  cameraRotateAround->SetEnabled(false);
  cameraCenter->SetPose(camStartTopPos, kNoRotation);
  myCamera->SetLocalPose(kIntroCameraPosition, Euler(kIntroCameraAngles));
  MoveCameraHome(kIntroSeconds);
}

void GarageView::VisualCamera() {
  cameraRotateAround->SetEnabled(true);
  const Vec3 stand = Topic<BusStand>().carPosition->Position();
  MoveCentre({stand.x, startedCameraCenterPos.y, stand.z}, 2, visualCameraRot, 1);
  Tween(myCamera).MoveLocal(visualCameraPos, 1);
  Tween(myCamera).RotateLocal(garageCameraRot, 1).Then([this] { CameraRotateAroundEnabled(); });
  StraightenOrbit();
}

void GarageView::CameraRotateAroundEnabled() {
  cameraRotateAround->reset = true;
  cameraRotateAround->SetEnabled(true);
}

void GarageView::BackHomeCamera() {
  MoveCameraHome(1);
  Tween(cameraRotatePivot).RotateLocal(startedcameraRotateAroundRot, 1);
  Tween(cameraRotatePivot).MoveLocal(startedcameraRotateAroundPos, 0.7f).Ease(kEase);
}

void GarageView::OpenCars() {
  GameAnalytics::Clicked("DriveBack");
  Hide(firstMenuParent, driveParent);
  Show(Topic<BusLists>().carsMenuParent);
  MoveCentre({-0.818f, 1.25f, 0.5f}, 1, {0, -145, 0}, 1);
  cameraRotateAround->reset = true;
  StraightenOrbit();
  Topic<BusLists>().SetActiveArrows();
  Manager().currentMenu = Menu::Garage;
}

void GarageView::OpenFirstMenu() {
  auto& lists = Topic<BusLists>();
  auto& stand = Topic<BusStand>();
  Show(firstMenuParent);
  Hide(lists.carsMenuParent, driveParent);
  MoveCentre(startedCameraCenterPos, 1, {0, -140, 0}, 1);
  lists.currentCarNumber = lists.IndexOfCurrentBus();
  stand.PresentCurrentBus();
}

void GarageView::LookButton() {
  constexpr float kSlideSeconds = 0.5f;
  Show(cameraAroundButton, lookMenuParent);
  Manager().currentMenu = Menu::LookCar;
  Topic<GarageMenus>().SetActiveAllButtons(false);
  Tween(mainButtonsPivot).MoveLocal({0, -300, 0}, kSlideSeconds, Tween::kY).Ease(kEase);
  Tween(mainButtonsPivot).Value(1, 0, kSlideSeconds, [this](float alpha) {
    mainButtonsPivot->Get<Widget>()->alpha = alpha;
  });
  Tween(cameraAnimPivot).MoveLocal({0, 0.1f, -4.5f}, 1).Ease(kEase);
}

}  // namespace coachline
