#pragma once

#include "traffic/traffic_vehicle.h"

namespace coachline {

/// An ordinary car or lorry. It also stops at tolls, and gives up when it has overturned or lost
/// its cart.
class TrafficCar : public TrafficVehicle {
 public:
  /// Has it placed anew if it points steeply up or down.
  void checkRotateError();
  void OnTriggerEnter(Collider& other) override;

 protected:
  void AI() override;
  Sequence lookToFollowTarget() override;

 private:
  Sequence WaitForward(float seconds);
  Sequence changeStopState(float seconds);

  int rePoolTimer = 0;  // driving ticks spent tilted
  int poolCounter = 0;  // and far from its cart
};

}  // namespace coachline
