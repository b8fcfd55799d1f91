#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Offers the event whose marker the bus has reached.
class EventOffer : public DriveTopic {
 public:
  // TODO: the rest of it, and the operations' bodies.
  void EventInfo(GameObject&) {}
  void CancelEventTrigger() {}
};

}  // namespace coachline
