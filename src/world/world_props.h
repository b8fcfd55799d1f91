#pragma once

#include <string>

#include "engine/physics/contact_listener.h"
#include "engine/scene/template.h"

namespace coachline {

/// The points at which a bus that fell into one of this object's restart zones may be put back.
class RestartCarPositions : public Component {
 public:
  RefList<GameObject> points;
  RefList<GameObject> NonLockPoints, Lvl2LockPoints, Lvl3LockPoints, Lvl4LockPoints, Lvl5LockPoints;

  void Start() override;
};

/// A collectible that stays gone once taken.
class ItemProperties : public Component {
 public:
  std::string itemType, itemID;

  void Awake() override;
};

/// A diamond that stays gone once taken.
class DiamondProperties : public Component {
 public:
  std::string diamondID;

  void Awake() override;
};

/// A prop that a bus breaks into `objectToInstantiate`.
class DestructibleProp : public Component {
 public:
  Template objectToInstantiate;
};

/// The barrier of a locked road, which says at what level it opens when the bus runs into it.
class UnlockTriggerForUi : public Component, public ContactListener {
 public:
  int level = 1;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  Sequence AlertWhileTouching(Ref<Collider> barrier, Ref<Collider> bus);

  SequenceHandle alert;
};

/// Knocks loose the "prop" objects that its own object runs into.
class propcollision : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

/// Plays a burst of litter when the bus drives through.
class TrashHit : public Component, public ContactListener {
 public:
  Ref<GameObject> particle;

  void OnTriggerEnter(Collider& other) override;
};

/// Spawns a child when it wakes, offline only.
class InstantiatorAwake : public Component {
 public:
  Template prefab;

  void Awake() override;
};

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

/// Closes a pop-up; bind its button to `OnClick`.
class DisableObjectButton : public Component {
 public:
  Ref<GameObject> objectToDisable;

  void OnClick() const;
};

}  // namespace coachline
