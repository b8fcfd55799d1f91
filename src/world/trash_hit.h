#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// Plays a burst of litter when the bus drives through.
class TrashHit : public Component, public ContactListener {
 public:
  Ref<GameObject> particle;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace coachline
