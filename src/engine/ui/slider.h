#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace coachline {

/// A bar filled from the left in its colour.
class ProgressBar : public Widget {
 public:
  float Value() const { return value; }
  /// Limited to 0..1.
  void SetValue(float share) { value = Clamp01(share); }

  void Draw(Painter& painter) override;

  Color trackColor{1, 1, 1, 0.15f};

 private:
  float value = 0;
};

/// A value from 0 to 1, set by a finger anywhere along it.
class Slider : public Touchable {
 public:
  float Value() const { return value; }
  /// Limits the value to 0..1, and runs `onChange` at once if it is a new one.
  void SetValue(float share);
  /// The same without `onChange`, for showing a stored setting.
  void ShowValue(float share);

  bool Responds() const override { return interactable; }
  void Draw(Painter& painter) override;

  std::function<void(float value)> onChange;
  int steps = 0;  ///< Above 1, the number of evenly spaced values it can take.
  Color trackColor{1, 1, 1, 0.15f};

 protected:
  bool TakesDrags() const override { return true; }
  void Press(bool pressed) override;
  void Drag(Vec2 delta) override;

 private:
  void FollowFinger();

  float value = 0;
};

}  // namespace coachline
