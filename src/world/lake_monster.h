#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// The lake's creature, which eases after a moving target.
class LakeMonster : public Component {
 public:
  Ref<GameObject> followTarget;
  float maxFollowSpeed = 1;  // 1/s
  float lookSpeed = 1;       // 1/s

  void Update() override;
};

/// Shows the creature only while the bus is near the lake.
class LakeMonsterTrigger : public Component, public ContactListener {
 public:
  RefList<GameObject> objs;

  void OnTriggerEnter(Collider& other) override { Show(other, true); }
  void OnTriggerExit(Collider& other) override { Show(other, false); }

 private:
  void Show(const Collider& visitor, bool shown) const;
};

}  // namespace coachline
