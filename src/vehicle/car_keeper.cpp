/*
 * Creates a bus's light pivots and LED glow at run time and keeps them in its fields for other
 * code to use.
 */
#include "vehicle/car_keeper.h"

#include "core/the_manager.h"
#include "engine/render/projector.h"
#include "engine/scene/template.h"

namespace coachline {
namespace {
constexpr float kPivotReach = 4.5f;  // m
constexpr float kLedDrop = 0.1f;     // m
constexpr float kLedSpread = 1.15f;
}  // namespace

void CarKeeper::CreateLensPivots(GameObject& partsParent) {
  headLensPivot = partsParent.AddChild("HeadLensPivot", {0, 1, kPivotReach});
  rearLensPivot = partsParent.AddChild("RearLensPivot", {0, 1, -kPivotReach});
}

void CarKeeper::CreateLedProjector() {
  // The glow starts 0.1 m below the shadow projector, and its reach is cut by the same 0.1, so a
  // downward projection ends at the same depth.
  const Pose pose{shadowProjector->Position() - kUp * kLedDrop, shadowProjector->Rotation()};
  ledProjector = Clone(*shadowProjector, {shadowProjector->Parent(), pose, {}});
  ledProjector->SetActive(true);
  Projector& glow = *ledProjector->Get<Projector>();
  glow.orthographicSize *= kLedSpread;
  glow.distance -= kLedDrop;
  glow.material = TheManager::carLedMat;
}

}  // namespace coachline
