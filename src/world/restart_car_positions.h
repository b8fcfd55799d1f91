#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// The points at which a bus that fell into one of this object's restart zones may be put back.
class RestartCarPositions : public Component {
 public:
  RefList<GameObject> points;
  RefList<GameObject> NonLockPoints, Lvl2LockPoints, Lvl3LockPoints, Lvl4LockPoints, Lvl5LockPoints;

  void Start() override;
};

}  // namespace coachline
