#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// Finds an online room and runs its game.
class OnlineManager : public Component {
 public:
  static inline Ref<OnlineManager> Instance;
  bool gameStarted = false;

  void CancelMultiplayer() {
    // TODO: leave the room, and outside the garage return to it.
  }
};

}  // namespace coachline
