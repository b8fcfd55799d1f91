/*
 * Builds the physical bus on its root from the measures in the rig: body, hull, controller, a pair
 * of wheels per axle, and last the chassis parts, sounds and effects. The controller must be on
 * the bus by the time the others wake, since the wheels look for it in their parents and the
 * sounds and effects on their own object.
 */
#include "vehicle/vehicle_rig.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/wheeled/body_dents.h"
#include "engine/wheeled/chassis_sway.h"
#include "engine/wheeled/wheel_collider.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_effects.h"
#include "vehicle/vehicle_sounds.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {
constexpr float kDrivingMass = 4000;         // kg, for every model; see docs/physics.md
constexpr float kCenterOfMassHeight = 0.8f;  // m; low, so that no swerve tips a bus over
constexpr float kClearance = 0.42f;          // m under the collider between the axles
constexpr float kOverhangRise = 0.35f;       // m more at the bumpers, for ramps and dips
constexpr float kCornerCut = 0.15f;          // m; lets a corner glance off a wall

const PhysicsMaterial kBodywork{"Bodywork", 0.15f, 0.1f, true};

// Gives ten points a side. The underside rises from 0.42 m at the outer axles to 0.77 m at the
// bumpers. With the default size, each corner is cut between x 1.25, z 4.85 and x 1.1, z 5.
std::vector<Vec3> HullPoints(const VehicleRig& rig) {
  std::vector<Vec3> points;
  for (float side : {-1.f, 1.f}) {
    const float x = side * rig.width / 2;
    for (float z : {rig.axleZ.front(), rig.axleZ.back()}) points.push_back({x, kClearance, z});
    for (float end : {-1.f, 1.f}) {
      for (float y : {kClearance + kOverhangRise, rig.height}) {
        points.push_back({x, y, end * (rig.length / 2 - kCornerCut)});
        points.push_back({x - side * kCornerCut, y, end * rig.length / 2});
      }
    }
  }
  return points;
}
}  // namespace

VehicleController& AddVehicleRig(GameObject& bus, const VehicleRig& rig) {
  bus.SetLayer(layers::kBus);
  RigidBody& body = bus.Add<RigidBody>(kDrivingMass);
  body.angularDrag = 0.3f;
  // Midway between the first and last axle: 2.9 and -2.5 give z 0.2.
  body.SetCenterOfMass({0, kCenterOfMassHeight, (rig.axleZ.front() + rig.axleZ.back()) / 2});
  bus.Add<ConvexCollider>(HullPoints(rig)).SetMaterial(&kBodywork);

  auto& controller = bus.Add<VehicleController>();
  RefList<VehicleWheel> wheels;
  for (float z : rig.axleZ) {
    for (float side : {-1.f, 1.f}) {
      const Vec3 mount(side * rig.wheelX, rig.wheelRadius + rig.suspensionDistance / 2, z);
      GameObject& object = bus.AddChild("WheelCollider", mount);
      auto& collider = object.Add<WheelCollider>();
      collider.radius = rig.wheelRadius;
      collider.suspensionDistance = rig.suspensionDistance;
      auto& wheel = object.Add<VehicleWheel>();
      wheel.wheelCollider = collider;
      // The size before the push is this wheel's index. With too few models the rest stay unset,
      // and the wheel then skips posing them.
      if (wheels.size() < rig.wheelModels.size()) wheel.wheelModel = rig.wheelModels[wheels.size()];
      wheels.push_back(wheel);
    }
    controller.axles.push_back({wheels.end()[-2]->wheelCollider, wheels.back()->wheelCollider});
  }
  // Left comes before right on each axle, so these indices need two axles or more; a third axle
  // starts the extra wheels.
  controller.FrontLeftWheelCollider = wheels.at(0);
  controller.FrontRightWheelCollider = wheels.at(1);
  controller.RearLeftWheelCollider = wheels.at(2);
  controller.RearRightWheelCollider = wheels.at(3);
  controller.ExtraRearWheelsCollider.assign(wheels.begin() + 4, wheels.end());

  // The sounds read `ChassisSway` from the chassis, so a rig without one gets an empty child to
  // carry it.
  controller.chassis = rig.chassis ? *rig.chassis : bus.AddChild("Chassis");
  controller.chassis->Add<ChassisSway>();
  controller.chassis->Add<BodyDents>();
  bus.Add<VehicleSounds>();
  bus.Add<VehicleEffects>();
  return controller;
}

}  // namespace coachline
