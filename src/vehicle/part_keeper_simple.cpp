/*
 * Fills the wheel list once, in Awake, from the controller on the same object, if there is one.
 */
#include "vehicle/part_keeper_simple.h"

#include "engine/scene/game_object.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {

void PartKeeperSimple::Awake() {
  if (const auto controller = Owner().Get<VehicleController>()) {
    wheelPositions = controller->WheelTransforms();
  }
}

}  // namespace coachline
