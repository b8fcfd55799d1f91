/*
 * Trails the player's bus with a rig and shakes the camera inside it. FixedUpdate gathers the
 * bus's speed changes into `totalAcceleration`, which FollowFromBehind turns into distance while
 * it also works out height, yaw and field of view. FollowSlip sets the shake, and LateUpdate
 * applies it to the camera's local position, so it never disturbs the rig's own path.
 */
#include "vehicle/vehicle_camera.h"

#include "core/graphics_levels.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheel_collider.h"
#include "vehicle/car_collision.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {
constexpr float kBoardingSwing = 45;     // degrees
constexpr float kWidestViewSpeed = 150;  // km/h
constexpr float kFullDampingSpeed = 40;  // km/h
constexpr float kLookBackSpeed = -10;    // km/h
constexpr float kShakeSeconds = 0.06f;   // from rest to the full offset
}  // namespace

void VehicleCamera::Start() {
  if (const GraphicsLevel* graphics = CurrentGraphics(); fog && graphics && graphics->haze) {
    fog->SetActive(true);
  }
  if (!playerCar) return;
  // The rig turns only while the bus moves, so it has to begin behind it.
  Owner().SetEulerAngles({0, playerCar->EulerAngles().y, 0});
  // Without this the height would have to climb from 0 when the following begins.
  height = playerCar->Position().y + TPSHeight;
}

void VehicleCamera::FixedUpdate() {
  if (!TheManager::vehicle_controller) return;
  acceleration = TheManager::vehicle_controller->acceleration;
  // The sum decays as it grows: with a step of 0.02 s it keeps 98 % each time, so a burst of
  // braking fades over about a second.
  totalAcceleration = Lerp(totalAcceleration + acceleration, 0, Time::Delta());
}

void VehicleCamera::LateUpdate() {
  FollowCamera::LateUpdate();
  if (CurrentMode() == Mode::FirstPerson) shaking = false;
  // PingPong runs from 0 to 1 and back, so one full tremble takes 0.12 s.
  const float swing = PingPong(static_cast<float>(Time::SinceSceneLoad()) / kShakeSeconds, 1);
  camera->Owner().SetLocalPosition(shaking ? shakeOffset * swing : kZero);
}

void VehicleCamera::FollowFromBehind() {
  const VehicleController& bus = *TheManager::vehicle_controller;
  const Vec3 target = playerCar->Position();
  targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, std::abs(speed) / kWidestViewSpeed);

  // Going downhill the camera rises, to look over the roof.
  const float tilt = bus.RearLeftWheelCollider->wheelCollider->HubPosition().y -
                     bus.FrontLeftWheelCollider->wheelCollider->HubPosition().y;
  rotationalDifference = tilt >= 0 ? tilt : tilt / 6;
  const float away = std::min(Distance(target, Owner().Position()), 2 * TPSDistance);
  const bool grounded = !TheManager::carCollision || TheManager::carCollision->grounded;
  // With `away` 18, a tilt of 0.5 and direction 1, the slope adds 1 and the grounded term another
  // 0.17.
  const float wantedHeight = target.y + TPSHeight + Clamp(away / 9 * rotationalDifference, 0, 10) +
                             (grounded ? tilt / 3 * static_cast<float>(bus.direction) : 0);
  // The factor is 30 on the ground and 16 in the air, so the camera follows a jump more gently.
  height = Lerp(height, wantedHeight, 2 * (grounded ? 15 : 8) * Time::kPhysicsStepSeconds);

  float wantedYaw = playerCar->EulerAngles().y;
  if (speed < kLookBackSpeed) {
    wantedYaw += 180;
  } else if (boarding && boarding()) {
    wantedYaw -= kBoardingSwing;
  }
  TPSRotationDamping = Lerp(0, 5, std::abs(speed) / kFullDampingSpeed);
  const float yaw =
      LerpAngle(Owner().EulerAngles().y, wantedYaw, TPSRotationDamping / 1.5f * Time::Delta());
  FollowSlip();

  // A sum of 9.5 gives 1.5 times the distance; the clamp keeps it between 0.5 and 1.7 times.
  const float distance = TPSDistance * (1 + Clamp(totalAcceleration / 19, -0.5f, 0.7f));
  Vec3 position = target - Euler(0, yaw, 0) * kForward * distance;
  position.y = height;
  const auto record = bus.Owner().Get<StockCarProperties>();
  const Vec3 focus = target + kUp * record->camPositionY;
  Owner().SetPosition(KeepInSight(focus, position));
  Owner().LookAt(focus);
  // Read after use, so a changed setting shows from the next call.
  TPSDistance = record->stockCarViewDistance * keys::CarViewDistanceMultiplier.Get();
  TPSHeight = record->stockCarViewHeight;
}

void VehicleCamera::FollowSlip() {
  const VehicleController& bus = *TheManager::vehicle_controller;
  if (!TheManager::driftMode) {
    if (bus.offroadValue == 0) shaking = false;
    return;
  }
  const auto& hit = bus.RearLeftWheelCollider->wheelCollider->GroundHit();
  // Zero when the tyre does not slip at all; slips of 0.5 and 0.2 give 1.5 * 1.2 - 1 = 0.8.
  const float slip =
      hit ? (1 + std::abs(hit->forwardSlip)) * (1 + std::abs(hit->sidewaysSlip)) - 1 : 0;
  // The speed factors give nothing at standstill, full strength from 10 to 60 km/h and half at
  // 120. The max keeps the divisor from reaching 0.
  const float force = Clamp01(bus.speed / 10) * Clamp01(60 / std::max(bus.speed, 1.f)) * slip *
                      (bus.gasInput + bus.handbrakeInput) * cameraShakeOffroadMultiplier;
  shakeOffset = Vec3(0.05f, 0.04f, 0) * force;
  shaking = true;
}

}  // namespace coachline
