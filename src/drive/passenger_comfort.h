#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// How the passengers like the ride.
class PassengerComfort : public DriveTopic {
 public:
  // TODO: the rest of it, and the operations' bodies.
  void UpdatePassengerStatus(float, bool) {}
};

}  // namespace coachline
