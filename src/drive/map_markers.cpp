/*
 * Keeps the map's marker, icons and lock overlay in step with the bus, the map camera and real
 * time, afresh on each tick.
 */
#include "drive/map_markers.h"

#include "core/the_manager.h"
#include "drive/minimap_camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {
constexpr float kMarkerHeight = 470;  // m
constexpr float kMarkerZoomShare = 0.35f;
constexpr float kPulseSeconds = 2;
}  // namespace

// Without a parent, the local scale set below is the marker's whole scale.
void followPlayerOnMinimap::Start() { Owner().SetParent(nullptr); }

void followPlayerOnMinimap::LateUpdate() {
  if (!TheManager::carObject) return;
  const GameObject& bus = *TheManager::carObject;
  Owner().SetPose(bus.Position() + kUp * kMarkerHeight, Euler(0, bus.EulerAngles().y + 90, 0));
  if (const auto map = MinimapCamera::Instance) {
    // Zoom is the visible size over the stock size. At 2 the scale would be 0.7 and is raised to
    // 1; growth starts beyond about 2.86.
    const float zoom = map->size * map->visibleShare / map->CameraStartZomm;
    Owner().SetLocalScale(Vec3(std::max(zoom * kMarkerZoomShare, 1.f)));
  }
}

void SetRotationCursor::Update() {
  if (!MinimapCamera::Instance) return;
  Owner().SetEulerAngles({pitch, MinimapCamera::Instance->Owner().EulerAngles().y, 0});
}

void minimapBgLockAnim::Update() {
  (obc ? *obc : Owner()).Get<Renderer>()->OwnMaterial()->color.a = animCurve.Evaluate(time);
  // The default curve has the same value at 0 and 2 s, so the wrap does not show.
  time = Repeat(time + Time::RealDelta(), kPulseSeconds);
}

}  // namespace coachline
