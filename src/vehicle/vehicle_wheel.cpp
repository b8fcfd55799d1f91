/*
 * Fits a tyre to the ground under it at each physics step, and poses the visible wheel and caliper
 * from the collider in `LateUpdate`. The driving style sets the whole friction curves, while the
 * ground sets only their stiffness, along with the damping, so both write to the same curves.
 */
#include "vehicle/vehicle_wheel.h"

#include "core/the_manager.h"
#include "engine/scene/game_object.h"
#include "engine/wheeled/wheel_collider.h"
#include "vehicle/terrain_surface.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr FrictionCurve kDriftForward{0.25f, 1, 0.8f, 0.5f};
constexpr FrictionCurve kDriftSideways{0.4f, 1, 0.5f, 0.75f};
constexpr float kDirtRoadSand = 0.25f;
constexpr float kTerrainShare = 0.1f;
constexpr float kMainLayerWeight = 0.5f;
}  // namespace

// Keeps the collider's own settings for the return from drift to grip, so `wheelCollider` must be
// assigned before this runs, and drift applied only after it.
void VehicleWheel::Awake() {
  controller = Owner().GetInParent<VehicleController>();
  startForwardFrictionCurve = wheelCollider->forwardFriction;
  startSidewaysFrictionCurve = wheelCollider->sidewaysFriction;
  startForceAppPointDistance = wheelCollider->forceAppPointDistance;
}

void VehicleWheel::SetProperBehaviourSettings() {
  WheelCollider& wheel = *wheelCollider;
  const bool drift = TheManager::driftMode;
  // This replaces the stiffness too, until `FixedUpdate` writes that of the ground again.
  wheel.forwardFriction = drift ? kDriftForward : startForwardFrictionCurve;
  wheel.sidewaysFriction = drift ? kDriftSideways : startSidewaysFrictionCurve;
  wheel.forceAppPointDistance =
      drift ? Clamp(wheel.forceAppPointDistance, 0.1f, 1) : startForceAppPointDistance;
}

float VehicleWheel::ExcessSlip() const {
  const auto& hit = wheelCollider->GroundHit();
  if (!hit) return 0;
  // The stronger direction counts: slips of -0.5 and 0.3 over a threshold of 0.4 give 0.1.
  return std::max(std::abs(hit->forwardSlip), std::abs(hit->sidewaysSlip)) - surface->slipThreshold;
}

void VehicleWheel::FixedUpdate() {
  if (TheManager::menu || !controller->Enabled()) return;
  ReadGround();
  WheelCollider& wheel = *wheelCollider;
  wheel.forwardFriction.stiffness = surface->forwardStiffness;
  wheel.sidewaysFriction.stiffness =
      surface->sidewaysStiffness * controller->SidewaysGripFactor(wheel);
  wheel.wheelDampingRate = surface->damping;
}

void VehicleWheel::ReadGround() {
  const auto& hit = wheelCollider->GroundHit();
  const PhysicsMaterial* material = hit && hit->collider ? hit->collider->Material() : nullptr;
  surface = &kAsphalt;
  // Cleared at each read, so the shares end as soon as the wheel leaves that ground.
  sandShare = offroadShare = 0;
  if (material == DirtRoadMaterial()) {
    surface = &kDirt;
    sandShare = kDirtRoadSand;
  } else if (material == TerrainMaterial()) {
    surface = &kGrass;
    offroadShare = kTerrainShare;
    const std::vector<float> mix = TerrainSurface::GetTextureMix(hit->point);
    for (int layer = 0; layer < static_cast<int>(mix.size()); ++layer) {
      // Only a sand layer with more than half the weight turns grass into sand; the off-road share
      // set above stays.
      if (mix[layer] <= kMainLayerWeight || !IsSandLayer(layer)) continue;
      surface = &kSand;
      sandShare = kTerrainShare;
    }
  }
}

void VehicleWheel::LateUpdate() {
  const WheelCollider& wheel = *wheelCollider;
  // The sign of x mirrors the lean, so one camber value suits both sides.
  const float lean = camber * Sign(Owner().LocalPosition().x);
  if (wheelModel) wheelModel->SetPose(wheel.HubPosition(), wheel.HubRotation(lean));
  if (caliper) {
    caliper->SetPose(wheel.HubPosition(), Owner().Rotation() * Euler(0, wheel.steerAngle, lean));
  }
}

}  // namespace coachline
