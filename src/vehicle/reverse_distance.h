#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// A parking sensor: how far it is from `Origin` back to the nearest obstacle.
class carReverseDistance : public Component {
 public:
  Ref<GameObject> Origin;
  int maxDistance = 20;  // m
  float distance = 0;    // m; 1 for anything too far or not worth a warning
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace coachline
