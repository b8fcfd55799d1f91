#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// Knocks loose the "prop" objects that its own object runs into.
class propcollision : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace coachline
