#pragma once

#include <string>
#include "engine/scene/component.h"

namespace coachline {

/// What a marker's event is.
class EventProperties : public Component {
 public:
  // TODO: the rest of it, and the operations' bodies.
  bool once = false;
  std::string eventType, eventNo, eventName;
};

}  // namespace coachline
