#include "vehicle/interior_camera_control.h"

#include "core/graphics_levels.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/camera_views.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {
constexpr float kArmSeconds = 4;
constexpr float kPixelsPerDegree = 6;
constexpr float kBandStart = 0.25f;  // the share of the screen's width in which swipes count
constexpr float kBandEnd = 0.75f;

bool InBand(Vec2 pixels) {
  const float share = pixels.x / GetSystem<Input>().ScreenSize().x;
  return share > kBandStart && share < kBandEnd;
}
}  // namespace

void InteriorCameraControl::Start() {
  const auto& record = *TheManager::carObject->Get<StockCarProperties>();
  const float farClip = NearestGraphics().mirrorFarClip;
  for (const auto& mirror : {record.leftCamera, record.rightCamera}) {
    const auto camera = mirror ? mirror->GetInChildren<Camera>() : nullptr;
    if (camera) camera->farClip = farClip;
  }
  getCamRot();
}

void InteriorCameraControl::getCamRot() {
  Invoke(kArmSeconds, [this] { startCamBegining = true; });
}

void InteriorCameraControl::Update() {
  if (!startCamBegining || !MenuController::Instance) return;
  if (Drive<CameraViews>().currentCameraModeNumber != CameraViews::kInside) {
    Owner().SetLocalRotation(kNoRotation);
    sliding = rotateBase = false;
    return;
  }
  FollowSwipe();
  if (!rotateBase) return;
  Owner().SetLocalRotation(
      Slerp(Owner().LocalRotation(), kNoRotation, Time::Delta() * rotateSpeed));
  if (!NearlyEqual(Owner().LocalRotation(), kNoRotation)) return;
  // The left mirror is in sight when looking ahead, so it stays live.
  ShowMirrors(true, false);
  rotateBase = false;
}

void InteriorCameraControl::FollowSwipe() {
  const auto& touches = GetSystem<Input>().Touches();
  if (touches.empty() || (touches.size() == 1 && touches.front().phase == TouchPhase::Ended)) {
    // Turning back, the view passes the left mirror before it is at rest, so that one is live again
    // from the moment the finger lifts.
    if (std::exchange(sliding, false)) {
      rotateBase = true;
      ShowMirrors(true, Owner().LocalRotation().y * Sign(Owner().LocalRotation().w) > 0);
    }
    return;
  }
  if (touches.size() > 1) return;
  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began) firstTouch = touch.position;
  // A finger on the steering wheel strays into the band too, but is not looking around.
  if (!Drive<CameraViews>().touchedOrbit || (!InBand(touch.position) && !InBand(firstTouch)))
    return;

  const float swipe = firstTouch.x - touch.position.x;
  if (!sliding && std::abs(swipe) <= static_cast<float>(minSlideValue)) return;
  sliding = true;
  rotateBase = false;
  const float yaw = swipe / kPixelsPerDegree;
  const Quat rotation = Owner().LocalRotation();
  const float turned = rotation.y * Sign(rotation.w);
  if ((turned < RightMaxRotate || yaw < buffer) && (turned > -LeftMaxRotate || yaw > buffer)) {
    Owner().SetLocalRotation(Slerp(rotation, Euler(0, yaw, 0), Time::Delta() * rotateSpeed));
    buffer = yaw;
  }
  if (std::abs(yaw) > static_cast<float>(triggerDegree)) ShowMirrors(yaw<0, yaw> 0);
}

void InteriorCameraControl::ShowMirrors(bool left, bool right) {
  const auto& record = *TheManager::carObject->Get<StockCarProperties>();
  ShowIfPresent(record.leftCamera, left);
  ShowIfPresent(record.rightCamera, right);
}

}  // namespace coachline
