#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// An arrow that floats above the bus and points at a target.
class NavArrow : public Component {
 public:
  Ref<GameObject> target;
  Ref<GameObject> carTransform;
  Vec3 above{0, 2, 0};

  void LateUpdate() override;
};

/// Seats a marker on the surface over or under it, and nudges it aside at its first contact.
class eventNavCollider : public Component, public ContactListener {
 public:
  int colliderType = 0;  // any other value seats at once and ignores contacts
  LayerMask layerMask = kAllLayers;

  void forceTrigger();
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool touch = false;
};

}  // namespace coachline
