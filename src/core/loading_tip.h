#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// Shows one tip on the loading screen.
class RandomTextLoaderTip : public Component {
 public:
  void Start() override;
  Ref<Label> label;
};

}  // namespace coachline
