#pragma once

#include "engine/scene/template.h"

namespace coachline {

/// Puts an exhaust effect on the player's bus, except in the shops.
class ExhaustParticleSpawner : public Component {
 public:
  Template exhaustParticle;

  void SpawnParticle() const;
};

}  // namespace coachline
