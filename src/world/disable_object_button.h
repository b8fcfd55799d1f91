#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// Closes a pop-up; bind its button to `OnClick`.
class DisableObjectButton : public Component {
 public:
  Ref<GameObject> objectToDisable;

  void OnClick() const;
};

}  // namespace coachline
