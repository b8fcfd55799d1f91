#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

class BoxCollider;

/// A trigger box that grows until it touches a road point, and then sits on it. The player's
/// snapper goes after the bus; a target's stays where its marker was put.
class SnapClosestPoint : public Component, public ContactListener {
 public:
  LayerMask layer = 0;  // what it may attach to when first shown
  Vec3 initialSize = kOne;
  float sizeMultiplier = 2;
  int maxTrying = 5;
  int radius = 2;               // m around the bus at which the road's direction is sampled
  float distanceToPlayer = 20;  // m that the bus may get away before it snaps anew
  bool isTarget = false;

  bool IsSnapped() const { return _isSnapped; }
  Ref<GameObject> CurrentSnap() const { return _currentSnap; }
  void SnapTheClosestPoint();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _isSnapped = false; }
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Sequence Grow();
  void SetLayer();

  Ref<BoxCollider> _col;
  LayerMask _layer = 0;
  bool _isSnapped = false;
  SequenceHandle search;
  Vec3 _startPos = kZero;
  Vec3 _lastPlayerPos = kZero;
  Ref<GameObject> _currentSnap;
};

}  // namespace coachline
