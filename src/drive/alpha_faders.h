#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// Fades its widget in over game time, and then stays.
class AlphaFaderClose : public Component {
 public:
  float duration = 1;  // s
  void Update() override;

 private:
  float value = 0;
};

/// Fades its widget out over game time, and then destroys its object.
class StartAlphaFaderUpdate : public Component {
 public:
  float duration = 1;  // s
  void Update() override;

 private:
  float value = 1;
};

}  // namespace coachline
