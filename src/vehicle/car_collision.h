#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace coachline {

class MenuController;
class VehicleController;

/// Tells the driving scene what its bus touches, and whether it stands on its wheels or flies.
class CarCollision : public Component, public ContactListener {
 public:
  Ref<MenuController> menuController;
  Ref<GameObject> waterParticleObj;  // optional
  /// Set once all four main wheels touch at once, and cleared once none does.
  bool grounded = false;
  bool firstTimeGrounded = false;
  bool touched = false;  // something spoiled the present flight
  bool resetingCar = false;
  bool restartingCar = false;
  float happenessVal = 8000;  // km/h for one point of comfort a step

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Explode(GameObject& charge, float force) const;
  void EnterRestartZone();
  void EnterAsPlayer(GameObject& trigger);
  void SmashBox(GameObject& box, const char* debris) const;
  void SetBooster(bool on);
  bool CarriesPassengers() const;

  Ref<VehicleController> vehicleController;
  Ref<GameObject> boosterObject;
  long checkpointTick = -1;  // a bus may carry triggers, and each reports the same marker
};

}  // namespace coachline
