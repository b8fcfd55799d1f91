/*
 * Sets the brightness of the lamps' flares on each update. The fading lamps dim with the camera's
 * squared distance from a pivot, which the bus assembly puts in static members; the indicators
 * follow a curve over time instead.
 */
#include "vehicle/bus_flares.h"

#include "core/the_manager.h"
#include "engine/render/lens_flare.h"
#include "engine/scene/time.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {
constexpr float kHeadFalloff = 70;  // m² per unit of brightness
constexpr float kRearFalloff = 20;
}  // namespace

void FadingFlare::SetOfferCameraForLens(GameObject& camera) {
  inShowroom = true;
  showroomCamera = camera;
}

void FadingFlare::Start() {
  lf = Owner().Get<LensFlare>();
  sb = lf->brightness;
}

std::optional<float> FadingFlare::Faded(Ref<GameObject> camera, Ref<GameObject> from,
                                        float falloff) {
  // On an empty result the callers leave the flare's brightness as it was.
  if (!camera || !from) return {};
  distance = Distance(camera->Position(), from->Position());
  // With `sb` at 1 and a falloff of 70, 7 m gives 1 - 49 / 70 = 0.3, and from about 8.4 m the
  // flare is dark.
  return Clamp(sb - distance * distance / falloff, 0, sb);
}

void FadingFlare::FadeAtRear(Ref<GameObject> from, float falloff, float multiplier) {
  if (inShowroom) {
    if (showroomCamera) lf->brightness = 0;
  } else if (const auto faded = Faded(TheManager::cameraPosition, from, falloff)) {
    lf->brightness = *faded * multiplier;
  }
}

void FrontLens::Start() {
  FadingFlare::Start();
  currentPivot = pivot;
  const auto record = Owner().GetInParent<StockCarProperties>();
  // Unless all of these hold, the lamp keeps the shared pivot; otherwise it takes the nearer of
  // the two side pivots.
  if (!TheManager::menu || !record || !record->adjustFrontLens || !pivotRight || !pivotLeft) return;
  const Vec3 at = Owner().Position();
  const bool left = Distance(at, pivotLeft->Position()) < Distance(at, pivotRight->Position());
  currentPivot = left ? pivotLeft : pivotRight;
}

void FrontLens::Update() {
  const Ref<GameObject> camera = inShowroom ? showroomCamera : TheManager::cameraPosition;
  if (const auto faded = Faded(camera, currentPivot, kHeadFalloff)) {
    lf->brightness = *faded * TheManager::currentHeadLensFlareStrenght;
  }
}

void RearLensFlare::Update() { FadeAtRear(pivot, kRearFalloff, 1); }

// Leaves out the base class's `Start`, which would overwrite the hand-set `sb` with the flare's
// own brightness.
void ReverseLensFlare::Start() { lf = Owner().Get<LensFlare>(); }

void SignalLight::OnEnable() {
  lf = Owner().Get<LensFlare>();
  // Keeps the lamp dark until its first update reads the curve.
  lf->brightness = 0;
}

void SignalLight::Update() {
  lf->brightness = _animationCurve.Evaluate(static_cast<float>(Time::Now()));
}

}  // namespace coachline
