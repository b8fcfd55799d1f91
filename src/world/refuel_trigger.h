#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// A fuel station's pumps: offers fuel while the player's bus stands at them.
class RefuelTrigger : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace coachline
