/*
 * Flies the garage camera between views by tweening the centre, the orbit pivot and the camera's
 * own local pose separately, so that a view is the sum of these parts. RecordPoses has to run
 * before any move, because the home pose and field of view that later moves return to are read
 * from the scene there. Several views raise the orbit component's reset flag once the pivot is
 * being levelled or the camera has finished turning. The menu methods pair a camera move with the
 * panels that they show or hide.
 */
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

constexpr float kNarrowAspect = 1.5f;
constexpr float kNarrowStepBack = 0.5f;
constexpr float kUpgradeFieldOfView = 60;
constexpr float kIntroSeconds = 2;
constexpr Vec3 kIntroCameraAngles{90, -40, 0};
constexpr Vec3 kIntroCameraPosition{0.74f, 15.7f, -1.15f};

}  // namespace

void GarageView::RecordPoses() {
  startedFieldOfView = mainCamera->fieldOfView;
  startedCameraCenterPos = cameraCenter->Position();
  startedCameraCenterRot = cameraCenter->EulerAngles();
  startedMyCameraCenterPos = myCamera->LocalPosition();
  startedMyCameraCenterRot = myCamera->LocalEulerAngles();
  startedcameraRotateAroundPos = cameraRotatePivot->LocalPosition();
  startedcameraRotateAroundRot = cameraRotatePivot->LocalEulerAngles();
  // At 4:3 (1.33) the rig steps back half a unit, while at 16:9 (1.78) it stays. The step is taken
  // from the pivot's present place, so a second call would add another half unit.
  if (mainCamera->Aspect() <= kNarrowAspect) {
    screenRatioPivot->SetLocalPosition(screenRatioPivot->LocalPosition() -
                                       kForward * kNarrowStepBack);
  }
}

// Place and angles have their own durations: VisualCamera slides for two seconds but turns in one.
void GarageView::MoveCentre(Vec3 position, float moveSeconds, Vec3 angles, float turnSeconds) {
  Tween(cameraCenter).Move(position, moveSeconds).Ease(kEase);
  // The pitch too, or the tilt of a workshop view would stay for the rest of the visit.
  Tween(cameraCenter).Rotate(angles, turnSeconds).Ease(kEase);
}

// The camera's distance follows the shown bus: a zoomMultipyGarage of 1.2 takes a home z of -5 to
// -6. The manager's scp must therefore be set before this is called.
void GarageView::MoveCameraHome(float seconds) {
  MoveCentre(startedCameraCenterPos, seconds, startedCameraCenterRot, seconds);
  Tween(myCamera)
      .MoveLocal(startedMyCameraCenterPos * Manager().scp->zoomMultipyGarage, seconds)
      .Ease(kEase);
  Tween(myCamera).RotateLocal(startedMyCameraCenterRot, seconds).Ease(kEase);
}

void GarageView::StraightenOrbit() { Tween(cameraRotatePivot).RotateLocal(kZero, 1).Ease(kEase); }

// The orbit component is off and both poses are set at once, so the flight home starts from the
// intro pose. VisualCamera or CameraRotateAroundEnabled switches the component on again.
void GarageView::FirstCamPosChange() {
  cameraRotateAround->SetEnabled(false);
  cameraCenter->SetPose(camStartTopPos, kNoRotation);
  myCamera->SetLocalPose(kIntroCameraPosition, Euler(kIntroCameraAngles));
  MoveCameraHome(kIntroSeconds);
}

void GarageView::VisualCamera() {
  Zoom(startedFieldOfView);
  cameraRotateAround->SetEnabled(true);
  // Only x and z come from the stand. The height stays that of the home pose, so the stand's own
  // height has no effect on the view.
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

// The pivot goes back to its recorded angles, not to zero as in StraightenOrbit. The field of view
// is not part of this move; VisualCamera is what restores it.
void GarageView::BackHomeCamera() {
  MoveCameraHome(1);
  Tween(cameraRotatePivot).RotateLocal(startedcameraRotateAroundRot, 1);
  Tween(cameraRotatePivot).MoveLocal(startedcameraRotateAroundPos, 0.7f).Ease(kEase);
}

// Begins at the present field of view instead of a recorded one, so the picture does not jump when
// the tween starts.
void GarageView::Zoom(float fieldOfView) {
  Tween(myCamera).Value(mainCamera->fieldOfView, fieldOfView, 1,
                        [this](float degrees) { mainCamera->fieldOfView = degrees; });
}

void GarageView::UpgradeCamera() {
  Zoom(kUpgradeFieldOfView);
  Tween(cameraCenter).Rotate({5, -145, -10}, 1).Ease(kEase);
  Tween(cameraCenter).Move({0.22f, 1.56f, 5.23f}, 1).Ease(kEase);
  StraightenOrbit();
  Tween(myCamera).MoveLocal({1.17f, 0.2f, -7}, 1);
  // The reset waits for the end of the camera's turn, when its final angles are in place.
  Tween(myCamera).RotateLocal({-10, -6.61f, 0.5f}, 1).Then([this] { CameraRotateAroundEnabled(); });
}

void GarageView::RimsCamera() {
  constexpr float kCloser = 0.7f;
  cameraRotateAround->reset = true;
  MoveCentre(startedCameraCenterPos, 2, startedCameraCenterRot, 2);
  // The garage offset is scaled twice: with a bus multiplier of 1.5 the camera ends at 1.5 * 0.7 =
  // 1.05 times visualCameraPos.
  Tween(myCamera).MoveLocal(visualCameraPos * Manager().scp->zoomMultipyGarage * kCloser, 1);
  Tween(myCamera).RotateLocal(garageCameraRot + Vec3(6, 0, 0), 1);
  Tween(cameraRotatePivot).RotateLocal({-0.92f, 37.7f, 1.39f}, 1.3f).Ease(kEase);
}

// Changes places only, so the angles of the centre, the pivot and the camera stay as the previous
// view left them.
void GarageView::RimPaintCamera() {
  Tween(myCamera).MoveLocal({-0.26f, 2.69f, -7.13f}, 2).Ease(Ease::OutCubic);
  Tween(cameraCenter).Move({1.36f, -1.1f, 3.72f}, 1).Ease(Ease::OutCubic);
}

void GarageView::TweenCamera(float cameraCenterRotationY) {
  Tween(cameraCenter).Rotate({5, cameraCenterRotationY, 0}, 1).Ease(kEase);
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
  // The list's index goes back to the current bus before the stand presents it, so a bus that was
  // only browsed does not stay selected.
  lists.currentCarNumber = lists.IndexOfCurrentBus();
  stand.PresentCurrentBus();
}

constexpr float kLookSlideSeconds = 0.5f;
constexpr float kLookButtonsDrop = -300;

void GarageView::LookButton() {
  Show(cameraAroundButton, lookMenuParent);
  Manager().currentMenu = Menu::LookCar;
  Topic<GarageMenus>().SetActiveAllButtons(false);
  SlideMainButtons(kLookButtonsDrop, 0);
  // The approach is made on a pivot that the other views leave alone, so LeaveLook can undo it by
  // returning the pivot to zero.
  Tween(cameraAnimPivot).MoveLocal({0, 0.1f, -4.5f}, 1).Ease(kEase);
}

void GarageView::LeaveLook() {
  Hide(lookMenuParent);
  Manager().currentMenu = Menu::Garage;
  SlideMainButtons(0, 1);
  Tween(cameraAnimPivot).MoveLocal(kZero, 1).Ease(kEase);
  cameraRotateAround->reset = true;
  StraightenOrbit();
}

void GarageView::SlideMainButtons(float y, float alpha) {
  Tween(mainButtonsPivot).MoveLocal({0, y, 0}, kLookSlideSeconds, Tween::kY).Ease(kEase);
  Widget& widget = *mainButtonsPivot->Get<Widget>();
  // The fade starts from the present alpha, so turning back halfway causes no jump. The callback
  // looks the widget up on each step and so keeps no reference from this call.
  Tween(mainButtonsPivot).Value(widget.alpha, alpha, kLookSlideSeconds, [this](float value) {
    mainButtonsPivot->Get<Widget>()->alpha = value;
  });
}

}  // namespace coachline
