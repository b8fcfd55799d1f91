/*
 * Fits things to the camera: LodObject shows or hides by distance, checked at the start and then
 * about three times a second, and FogScaler sets its size once.
 */
#include "world/view_distance.h"

#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace coachline {

void LodObject::Start() {
  mr = Owner().Get<MeshRenderer>();
  Check();
  InvokeRepeating(1, 0.3f, &LodObject::Check);
}

void LodObject::Check() {
  const Camera* camera = Camera::Main();
  if (!TheManager::onlineMode || !camera || !mr) return;
  const float away = Distance(camera->Owner().Position(), Owner().Position());
  // With distance 50 and the flag off, an object 60 m away is hidden and one 40 m away shown; the
  // flag swaps the two.
  const bool shown = (away > static_cast<float>(distance)) == SetVisibleAfterDistance;
  // The children are touched only when the limit is crossed.
  if (shown == mr->Enabled()) return;
  for (const Ref<GameObject>& child : Owner().Children()) child->SetActive(shown);
  mr->SetEnabled(shown);
}

void FogScaler::Start() {
  // A far clip of 1000 gives a scale of 2.8; without a camera the scale stays.
  if (const Camera* camera = Camera::Main())
    Owner().SetLocalScale(Vec3(_multiplier * camera->farClip));
}

}  // namespace coachline
