#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// F9 saves the screen as screenshotN.png in the working folder.
class TakeScreenshot : public Component {
 public:
  void Update() override;

 private:
  int screenshotCount = 0;
};

}  // namespace coachline
