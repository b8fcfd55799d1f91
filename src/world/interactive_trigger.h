#pragma once

#include <string>
#include "engine/scene/component.h"

namespace coachline {

/// A volume that names the operations of the drive to run as the bus enters and leaves it.
class InteractiveTrigger : public Component {
 public:
  std::string voidEnterName, voidExitName;
};

}  // namespace coachline
