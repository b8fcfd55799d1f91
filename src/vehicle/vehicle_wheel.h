#pragma once

#include "engine/scene/component.h"
#include "engine/wheeled/friction_curve.h"
#include "vehicle/ground_materials.h"

namespace coachline {

class VehicleController;
class WheelCollider;

/// One wheel of a bus: fits its tyre to the ground and the driving style, and poses its model.
/// Its object is the wheel collider's, so moving that in x widens the track.
class VehicleWheel : public Component {
 public:
  Ref<WheelCollider> wheelCollider;
  Ref<GameObject> wheelModel;
  /// Optional; it steers and rises with the wheel but does not spin.
  Ref<GameObject> caliper;
  float camber = 0;  // degrees by which the top leans inwards

  /// This wheel's shares of its controller's `sandValue` and `offroadValue`.
  float sandShare = 0;
  float offroadShare = 0;

  /// Applies the friction of the current driving style, drift or grip.
  void SetProperBehaviourSettings();
  const GroundSurface& Surface() const { return *surface; }
  /// How far the tyre slips beyond what its ground takes quietly; 0 or less when it grips.
  float ExcessSlip() const;

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void ReadGround();

  Ref<VehicleController> controller;
  const GroundSurface* surface = &kAsphalt;
  FrictionCurve startForwardFrictionCurve;
  FrictionCurve startSidewaysFrictionCurve;
  float startForceAppPointDistance = 0;
};

}  // namespace coachline
