#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

class SplinePath;

/// A city's sphere, within which traffic is thicker and keeps closer to the bus.
class TrafficAreaTrigger : public Component, public ContactListener {
 public:
  // The traffic manager's distances while the bus is inside, in metres.
  int inArea = 260;
  int minPoolArea = 110;
  int minDistanceToinit = 110;
  int spawnCarCount = 0;  // extra vehicles

  void startTrigger();
  void changeArea() const;
  void deleteCars() const;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// A gate across a lane that switches that lane's vehicles to or from their highway speeds.
class HighwayGate : public Component, public ContactListener {
 public:
  Ref<SplinePath> lane;
  bool entersHighway = true;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace coachline
