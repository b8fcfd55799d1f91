/*
 * Holds the camera 900 m above the bus, looking straight down, and eases its place, heading and
 * size towards the bus while followPlayer is set.
 */
#include "drive/minimap_camera.h"

#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {
constexpr float kHeight = 900;      // m above the bus
constexpr float kTurnRate = 1.28f;  // 1/s
constexpr float kFollowRate = 1.2f;
}  // namespace

void MinimapCamera::Start() {
  size = CameraStartZomm;
  const GameObject& bus = *TheManager::carObject;
  Owner().SetPose(bus.Position() + kUp * kHeight, Euler(90, bus.EulerAngles().y, 0));
}

void MinimapCamera::LateUpdate() {
  if (followPlayer) {
    const GameObject& bus = *TheManager::carObject;
    // A share of the remaining gap: a tick of 0.02 s closes 2.4% of it.
    const float follow = kFollowRate * Time::Delta();
    const float yaw =
        LerpAngle(Owner().EulerAngles().y, bus.EulerAngles().y, kTurnRate * Time::Delta());
    Owner().SetPose(Lerp(Owner().Position(), bus.Position() + kUp * kHeight, follow),
                    Euler(90, yaw, 0));
    size = Lerp(size, CameraStartZomm, follow);
  }
  // Also runs when not following, so that changes to size or visibleShare still reach the picture.
  Owner().Get<Camera>()->orthographicSize = size * visibleShare;
}

}  // namespace coachline
