/*
 * Turns mouse and key input into camera movement, once per frame. The cabin camera smooths the
 * mouse, limits the view and places the main camera at its own pose; the flying one moves its own
 * object and scales by frame time.
 */
#include "vehicle/desk_cameras.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {

void CameraCabin::Update() {
  const Input& input = GetSystem<Input>();
  const Vec2 moved(input.Axis("Mouse X"), input.Axis("Mouse Y"));
  // With a smoothing of 3, a single movement of 1 adds 1, then 2/3, then 4/9, nearing 3 in all.
  // Smoothing must not be zero.
  smoothV = Lerp(smoothV, moved * sensiticity * smoothing, 1 / smoothing);
  mouseLook = glm::clamp(mouseLook + smoothV, lookMin, lookMax);
  Owner().SetLocalEulerAngles({-mouseLook.y, 0, 0});
  Owner().Parent()->SetLocalEulerAngles({0, mouseLook.x, 0});
  if (Camera* camera = Camera::Main()) {
    camera->Owner().SetPose(Owner().WorldPose());
  } else {
    LogDebug("please add a camera to the scene with tag 'MainCamera' ");
  }
}

void Camera_Flyby::OnEnable() { GetSystem<Input>().SetCursorLocked(true); }

void Camera_Flyby::OnDisable() { GetSystem<Input>().SetCursorLocked(false); }

void Camera_Flyby::Update() {
  const Input& input = GetSystem<Input>();
  const float seconds = Time::Delta();
  rotationX += input.Axis("Mouse X") * cameraSensitivity * seconds;
  rotationY = Clamp(rotationY + input.Axis("Mouse Y") * cameraSensitivity * seconds, -90, 90);
  Owner().SetLocalEulerAngles({-rotationY, rotationX, 0});

  // Shift wins when both keys are held; climbing ignores the factor.
  const float pace = input.Held(Key::Shift)     ? fastMoveFactor
                     : input.Held(Key::Control) ? slowMoveFactor
                                                : 1;
  const Vec3 along(input.Axis("Horizontal"), 0, input.Axis("Vertical"));
  const float climb = static_cast<float>(input.Held(Key::E) - input.Held(Key::Q));
  const Vec3 velocity = along * (normalMoveSpeed * pace) + kUp * (climb * climbSpeed);
  // The velocity is in the camera's own axes, so forward follows the view, up or down included.
  Owner().SetPosition(Owner().Position() + Owner().TransformDirection(velocity * seconds));
}

}  // namespace coachline
