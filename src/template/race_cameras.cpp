/*
 * Places, turns and switches the race's cameras, mostly by following a target object. The chasing
 * and circling cameras keep an orbit angle and share `Orbit`; the cockpit camera eases its
 * rotation in physics steps but copies its position in `LateUpdate`. The dolly camera runs until
 * it reaches the grid, where it starts the lights through `UiManager` and switches itself off.
 * Screen cameras colour their material as they are enabled and disabled.
 */
#include "template/race_cameras.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "template/car_engine.h"
#include "template/ui_manager.h"

namespace coachline::circuit {
namespace {

constexpr float kWidestCockpitView = 50;  // degrees

// Turns the offset about the world's vertical, then aims; the move comes first because the
// direction to look in depends on the new position.
void Orbit(GameObject& camera, const GameObject& target, Vec3 offset, float degrees,
           Vec3 lookOffset) {
  camera.SetPosition(target.Position() + AngleAxis(degrees, kUp) * offset);
  camera.LookAt(target.Position() + lookOffset);
}

}  // namespace

// Must be stored before the first `OnEnable`, which puts the camera back to this pose each time it
// is switched on.
void StartingGridDollyCam::Awake() { resetPose = Owner().WorldPose(); }

void StartingGridDollyCam::ResetCamera() const { Owner().SetPose(resetPose); }

void StartingGridDollyCam::LateUpdate() {
  if (!target) return;
  const Vec3 goal = target->Position() + target->TransformDirection(targetOffSet);
  // Measured before the move, so the handover comes in the frame after the camera has come within
  // `stopDistance`.
  const float distance = Distance(goal, Owner().Position());
  Owner().SetPosition(MoveTowards(Owner().Position(), goal, speed * Time::Delta()));
  if (distance < stopDistance) {
    camManager->IniciaStartGird();
    Owner().SetActive(false);
  }
  // Once set it is kept, so the camera goes on watching even if the target draws away again.
  if (distance < lookDistance) lookAtTarget = true;
  if (lookAtTarget) Owner().LookAt(target->Position());
}

void DriverCam::Start() {
  if (!_target) return;
  Owner().SetPosition(_target->Position());
  _defaultFOV = Owner().Get<Camera>()->fieldOfView;
}

void DriverCam::FixedUpdate() {
  if (!_target) return;
  Owner().SetRotation(Slerp(Owner().Rotation(), _target->Rotation(),
                            _rotationalDamping * _virtualSensitivy * Time::Delta()));
  // Widens with speed up to the limit: from 40 degrees, a speed of 6 gives 46, and 10 or more
  // gives 50.
  Owner().Get<Camera>()->fieldOfView =
      std::min(_defaultFOV + _car->CurrentSpeed(), kWidestCockpitView);
}

void DriverCam::LateUpdate() {
  if (_target) Owner().SetPosition(_target->Position());
}

// Positive from +z towards +x, negative the other way; only the y of the cross product decides the
// side.
float ChaseCam::FindSignedAngle(Vec3 from, Vec3 to) {
  return from == to ? 0 : Angle(from, to) * Sign(Cross(from, to).y);
}

Vec3 ChaseCam::Behind() const { return Target->TransformDirection({0, Height, -Offset}); }

void ChaseCam::Start() {
  if (!Target) return LogError("Chase Camera Error: A Target Game Object must be assigned.");
  // Gives the first physics step something to compare with; a zero vector there would have no
  // direction to measure from.
  _prevOffsetVector = Behind();
}

void ChaseCam::FixedUpdate() {
  if (!Target) return;
  // Applies the swing found in the step before, while the damping pulls the angle back to 0,
  // directly behind the car.
  const float swung = _orbitAngle + _orbitSpeed * Time::Delta();
  _orbitAngle = Repeat(SmoothDampAngle(swung, 0, _dampVelocity, ResetSpeed, Time::Delta()), 360);
  const Vec3 offset = Behind();
  // The car's turn in this step becomes the next swing: 2 degrees at a sensitivity of 45 give 90
  // degrees a second.
  _orbitSpeed = FindSignedAngle(offset, std::exchange(_prevOffsetVector, offset)) * Sensitivity;
  Orbit(Owner(), *Target, offset, _orbitAngle, TargetLookOffset);
}

void ArielCam::Start() {
  if (!Target) LogError("Ariel Cam Error: A Target Game Object must be assigned.");
  _orbitAngle = InitialAngle;
}

void ArielCam::LateUpdate() {
  if (!Target) return;
  _orbitAngle = Repeat(_orbitAngle + OrbitSpeed * Time::Delta(), 360);
  // `Offset` stays in the world's axes, so the circle does not turn with the car as the chase
  // camera does.
  Orbit(Owner(), *Target, Offset, _orbitAngle, kZero);
}

void StaticCam::LateUpdate() {
  // At the target's own position there would be no direction to look in.
  if (target && TrackTarget && target->Position() != Owner().Position()) {
    Owner().LookAt(target->Position());
  }
}

void ScreenCam::OnEnable() { screen->color = onColor; }

void ScreenCam::OnDisable() { screen->color = offColor; }

void GpsCam::Update() {
  if (mapTarget) Owner().SetPose(mapTarget->WorldPose());
}

void MirrorCam::OnDisable() {
  // The override replaces the base method, so it must be called here for the screen to go dark.
  ScreenCam::OnDisable();
  const auto camera = Owner().Get<Camera>();
  if (camera && camera->Running()) camera->RenderOnce();
}

}  // namespace coachline::circuit
