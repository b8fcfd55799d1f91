#pragma once

#include "drive/pedals.h"
#include "engine/base/math.h"

namespace coachline {

/// One of the two steering arrows; each ramps its own input, and the bus gets their difference.
class ArrowsControlButton : public HeldControl {
 public:
  static inline float sensitivity = 2;  // rise per second
  static inline float rightInput = 0;
  static inline float leftInput = 0;

  float gravity = 5;  // fall per second
  bool right = false;
  bool pressing = false;
  Ref<GameObject> Pivot;

  void OnPress(bool held) override;
  void Update() override;
  void OnDisable() override;
};

/// The on-screen steering wheel: a finger turns it about its centre, and it returns when let go.
class SteeringWheel : public Component {
 public:
  float maxAngle = 500;            // degrees at full lock
  float wheelFreeSpeed = 10;       // degrees a frame
  float centerDeadZoneRadius = 5;  // interface units
  bool Interactable = true;
  float wheelAngle = 0;
  Ref<GameObject> wheelRect;

  float GetInput() const;
  int GetAngle() const { return static_cast<int>(std::floor(wheelAngle)); }
  bool isPressed() const { return isHold; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Vec2 TouchOffset() const;

  bool isHold = false;
  bool waitCamera = false;
  float wheelTempAngle = 0;
};

/// Steers by the device's tilt.
class AccelerometerInputSetter : public Component {
 public:
  static inline float sensitivity = 0.8f;
  /// Optional; leans with the steering.
  Ref<GameObject> indicator;
  void Update() override;
};

}  // namespace coachline
