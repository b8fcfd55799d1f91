#pragma once

#include <functional>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/sprite.h"

namespace coachline {

/// A sprite, clear unless given a colour, that takes the touches which land on it and keeps them
/// from whatever lies behind. With no callbacks it is simply a barrier.
class Touchable : public Sprite {
 public:
  Touchable() { color.a = 0; }

  bool Pressed() const { return holders > 0; }
  /// Whether a touch would do anything.
  virtual bool Responds() const { return interactable && (onPress || onClick || onDrag); }
  Touchable* AsTouchable() override { return this; }

  /// Switched off, it still stops touches but does nothing with them.
  bool interactable = true;
  /// Keys that press it as a finger on its middle would.
  std::vector<Key> keys;
  /// Lets touches through where it says no; the point is in interface units.
  std::function<bool(Vec2 point)> acceptsTouch;

  /// True when the first finger or key lands; false when the last has left, or it was hidden.
  std::function<void(bool pressed)> onPress;
  /// After a release that was not the end of a drag.
  std::function<void()> onClick;
  /// The finger's movement in interface units. Without this, drags go to a scroll view around it.
  std::function<void(Vec2 delta)> onDrag;
  std::function<void()> onDragEnd;

  /// Where the finger that holds it is, or last was, in interface units.
  Vec2 touchPoint{0};

 protected:
  friend class Pointers;
  friend class UiSystem;

  virtual bool TakesDrags() const { return onDrag != nullptr; }
  virtual void Press(bool pressed);
  virtual void Click();
  /// Whether `Click` would do anything; a class that overrides `Click` overrides this too.
  virtual bool Clicks() const { return onClick != nullptr; }
  virtual void Drag(Vec2 delta);
  virtual void EndDrag();

  bool hovered = false;

 private:
  int holders = 0;
};

/// A touchable that shows when it is pointed at, pressed or disabled.
class Button : public Touchable {
 public:
  Feedback CurrentFeedback() const override;

  /// Runs before `onClick`, so that replacing the action keeps the sound.
  std::function<void()> clickSound;

 protected:
  void Click() override;
};

}  // namespace coachline
