#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// Destroys its object after a time; a splash outlives it.
class TimedDestroyer : public Component {
 public:
  explicit TimedDestroyer(float seconds = 1) : time(seconds) {}

  float time;
  Ref<GameObject> waterParticle;

  void Awake() override;
};
using TimedDestroyerMultiple = TimedDestroyer;

/// A blast that lasts half a second.
class bomsphere : public Component {
 public:
  void Start() override { Destroy(Owner(), 0.5f); }
};

}  // namespace coachline
