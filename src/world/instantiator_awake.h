#pragma once

#include "engine/scene/template.h"

namespace coachline {

/// Spawns a child when it wakes, offline only.
class InstantiatorAwake : public Component {
 public:
  Template prefab;

  void Awake() override;
};

}  // namespace coachline
