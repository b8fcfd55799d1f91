#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace coachline {

class WheeledVehicle;

/// Works the pedals of the vehicle on its object and looks out for obstacles. Whoever knows the
/// route does the steering, and should prefer `rayInput` while `raycasting` is set.
class ComputerDriver : public Component {
 public:
  bool limitSpeed = false;
  float maximumSpeed = 100;  // km/h

  /// The km/h that the bends ahead allow, from whoever knows the route.
  float bendSpeed = 1000;

  bool raycasting = false;  // something is in the way
  float rayInput = 0;       // the steering that avoids it

  /// Told the gas and the brake in every physics step.
  std::function<void(float gas, float brake)> onPedals;

  void Awake() override;
  void FixedUpdate() override;

 private:
  /// Returns how close the way ahead is blocked: 0 when free, 1 when touching.
  float LookAhead();
  void BackOffWhenStuck(bool wantsToGo);

  Ref<WheeledVehicle> vehicle;
  float stuckSeconds = 0;
  float backingSeconds = 0;
  float backingSteer = 0;
};

}  // namespace coachline
