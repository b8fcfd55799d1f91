#pragma once

#include <string>
#include "engine/scene/component.h"

namespace coachline {

/// Names the closed part of the map that its trigger guards.
class LockedMapKeeper : public Component {
 public:
  std::string mapName;
};

}  // namespace coachline
