#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// Shadows the bus with the collider that the force triggers react to.
class PlayerFollowerNav : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<GameObject> player;
};

/// Chooses the exit of a city from which the route is laid.
class TriggerCityNav : public Component, public ContactListener {
 public:
  int level = 0;  // the career level from which the open exits apply
  RefList<GameObject> cityExitLevelOpenPoints;
  RefList<GameObject> cityExitLevelClosedPoints;

  void OnTriggerEnter(Collider& other) override;
};

/// Switches the player's snapper off while the bus is inside.
class TriggerCitySnapDisable : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Inside a city, hands the guidance over to the navigation-mesh line.
class NavForceToTargetTrigger : public Component, public ContactListener {
 public:
  bool CanDisable = true;  // leaving ends the forced guidance

  void disableGameobc() { Owner().SetActive(false); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace coachline
