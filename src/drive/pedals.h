#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// An on-screen control that is held down. It listens to the `Touchable` on its object, and
/// ignores presses while it is switched off.
class HeldControl : public Component {
 public:
  virtual void OnPress(bool held) = 0;
  void Awake() override;
};

/// The gas pedal; its throttle ramps up and down, and it starts a stopped engine.
class GasButton : public HeldControl {
 public:
  static constexpr float kRiseRate = 8;    // per second
  static constexpr float kFallRate = -10;  // per second
  static inline bool pressed = false;

  Ref<GameObject> gasSpritePivot;
  float input = 0;
  float direction = 0;

  /// Hands the present throttle to the bus.
  void Pressed();
  /// Drops the throttle and lifts the pedal at once.
  void Reset();

  void OnPress(bool held) override;
  void Awake() override;
  void Update() override;
};

/// The brake pedal, with the brake lights.
class BrakeButton : public HeldControl {
 public:
  Ref<GameObject> brakeSpritePivot;
  void OnPress(bool held) override;
};

/// A pedal that only works the brake lights.
class BrakeButtonForLight : public HeldControl {
 public:
  void OnPress(bool held) override;
};

/// The handbrake lever; pulling it also switches the tyres to drifting.
class HandBrakeButton : public HeldControl {
 public:
  Ref<GameObject> handBrakeSpritePivot;
  void OnPress(bool held) override;
};

/// The nitro button.
class NOSButton : public HeldControl {
 public:
  static inline float extraNos = 0;
  static inline bool pressed = false;
  void OnPress(bool held) override;
};

}  // namespace coachline
