/*
 * Turns a finger's drag into the pitch and yaw of a pivot. OnPress records where the touch and the
 * pivot began, each Update measures the drag from there and eases the pivot towards the result,
 * and PullBack draws a pitch outside 0 to 50 degrees back.
 */
#include "garage/garage_orbit.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_system.h"

namespace coachline {
namespace {

constexpr float kPitchPerUnit = 30;
constexpr float kYawPerUnit = 50;
constexpr float kFollowPerTick = 0.1f;
constexpr float kSteepestPitch = 50;
constexpr float kLookingUpFrom = 150;  // pitches are read in 0..360
constexpr float kPullBackPerSecond = 10;

Vec2 TouchPosition() { return GetSystem<UiSystem>().LastTouch() * kUiWorldPerUnit; }

bool IsShown(const Ref<GameObject>& panel) { return panel && panel->Active(); }

}  // namespace

void CameraRotateAroundObject::OnPress(bool pressed) {
  touched = pressed;
  if (!pressed) return;
  started = current = TouchPosition();
  RecordPivot();
  reset = false;
}

void CameraRotateAroundObject::RecordPivot() {
  xStartedPivot = Owner().LocalEulerAngles().x;
  yStartedPivot = Owner().LocalEulerAngles().y;
}

void CameraRotateAroundObject::Update() {
  if (reset || (!IsShown(b) && !IsShown(bi))) return;
  // After a release `current` keeps its last value, so the pivot glides on to its goal.
  if (touched) current = TouchPosition();
  PullBack(363.9f);
  const Vec2 drag = current - started;
  const Quat rotateTo =
      Euler(xStartedPivot - drag.y * kPitchPerUnit, yStartedPivot + drag.x * kYawPerUnit, 0);
  Owner().SetLocalRotation(Lerp(Owner().LocalRotation(), rotateTo, kFollowPerTick));
  PullBack(364.1f);
}

void CameraRotateAroundObject::PullBack(float pitchWhenLookingUp) {
  const Vec3 angles = Owner().LocalEulerAngles();
  if (angles.x <= kSteepestPitch) return;
  // 363.9 is 3.9 degrees past a full turn, so a pitch of 355, which looks up by 5, is drawn back
  // over level; a pitch of 60 is drawn towards 49.9.
  const float xStop = angles.x > kLookingUpFrom ? pitchWhenLookingUp : kSteepestPitch - 0.1f;
  Owner().SetLocalRotation(Lerp(Owner().LocalRotation(), Euler(xStop, angles.y, angles.z),
                                Time::Delta() * kPullBackPerSecond));
  // The vertical drag counts from here again; otherwise the old drag would push the pivot over the
  // limit in the next update.
  started.y = current.y;
  xStartedPivot = Owner().LocalEulerAngles().x;
}

}  // namespace coachline
