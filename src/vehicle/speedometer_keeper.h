#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// On a cabin's instrument panel: the needles that the controller turns.
class SpeedometerKeeper : public Component {
 public:
  Ref<GameObject> speedArrow, rpmArrow;
};

}  // namespace coachline
