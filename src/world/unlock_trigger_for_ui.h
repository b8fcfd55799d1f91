#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// The barrier of a locked road, which says at what level it opens when the bus runs into it.
class UnlockTriggerForUi : public Component, public ContactListener {
 public:
  int level = 1;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  Sequence AlertWhileTouching(Ref<Collider> barrier, Ref<Collider> bus);

  SequenceHandle alert;
};

}  // namespace coachline
