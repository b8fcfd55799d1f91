#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// Ends the game.
class QuitGameButton : public Component {
 public:
  void OnClick() const;
};

}  // namespace coachline
