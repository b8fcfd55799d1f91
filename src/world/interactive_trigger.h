#pragma once

#include <string>

#include "engine/scene/component.h"

namespace coachline {

/// A volume that names operations of the driving scene's controller, for entering and leaving.
class InteractiveTrigger : public Component {
 public:
  std::string voidEnterName;
  std::string voidExitName;
};

}  // namespace coachline
