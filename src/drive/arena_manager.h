#pragma once

#include "core/the_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "vehicle/bus_assembly.h"

namespace coachline {

/// Builds the player's bus in a scene that has no world manager.
class ArenaManager : public Component {
 public:
  Ref<GameObject> carPosition;

  void Awake() override {
    Time::SetScale(1);
    TheManager::CreateCarForGamePlay(*carPosition);
  }
};

}  // namespace coachline
