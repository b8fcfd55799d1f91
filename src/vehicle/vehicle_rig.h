#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace coachline {

class VehicleController;

/// What the physics needs to know of a bus model, in the axes of its root. The root lies on the
/// ground under the middle of the bus when it stands at `suspensionDistance`.
struct VehicleRig {
  float length = 10;    // m
  float width = 2.5f;   // m
  float height = 3.1f;  // m from the ground to the roof
  float wheelRadius = 0.5f;
  float wheelX = 1.05f;                   // m from the centre line to the middle of a tyre
  std::vector<float> axleZ{2.9f, -2.5f};  // front to back
  float suspensionDistance = 0.2f;        // the stock height
  /// The visible body, a child of the root at its origin. It sways, so hang the cabin and the
  /// camera mounts on it.
  Ref<GameObject> chassis;
  /// The visible wheels: front left, front right, rear left, rear right, then the extra ones.
  /// Their poses are overwritten; each turns about its own x axis.
  RefList<GameObject> wheelModels;
};

/// Gives a bus root its rigid body, its collider on the bus layer, its wheels and its controller.
VehicleController& AddVehicleRig(GameObject& bus, const VehicleRig& rig);

}  // namespace coachline
