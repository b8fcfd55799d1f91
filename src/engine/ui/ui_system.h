#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"
#include "engine/ui/fwd.h"
#include "engine/ui/rect.h"

namespace coachline {

class Atlas;
class GameObject;
class OverlayList;
class Pointers;

/// The screen is this many interface units high, and never fewer than `kUiMinWidth` wide: a
/// narrower window gets more height instead.
inline constexpr float kUiHeight = 720;
inline constexpr float kUiMinWidth = 960;
/// Turns interface units into the "UI world" scale, on which the screen is 2 high.
inline constexpr float kUiWorldPerUnit = 2 / kUiHeight;

/// A widget as it is on the screen just now.
struct ShownWidget {
  Widget* widget = nullptr;
  Rect clip;
  Color tint{1, 1, 1, 1};
  float opacity = 1;  ///< The alphas of it and its parents alone, without the pointer feedback.
  int layer = 0;
  float zoom = 1;  ///< With `shift`, the pointer feedback of the buttons that it is part of.
  Vec2 shift{0};
};

/// Draws the widgets under every `UiRoot`, and hands them the player's touches and keys.
class UiSystem : public System {
 public:
  UiSystem();
  ~UiSystem() override;

  /// In interface units.
  Vec2 ScreenSize() const;
  /// Between interface units and the pixels of `Input`.
  Vec2 FromPixels(Vec2 pixels) const;
  Vec2 ToPixels(Vec2 point) const;
  /// From a camera's `WorldToViewport` to interface units.
  Vec2 FromViewport(Vec2 viewport) const { return (viewport - 0.5f) * ScreenSize(); }

  /// Every shown widget, back to front.
  std::vector<ShownWidget> Shown();
  /// The frontmost touchable at a point, disabled or not; or null.
  Touchable* HitTest(Vec2 point);
  /// The same among the widgets that `Shown` has just listed, while nothing has changed since.
  static Touchable* HitTest(Vec2 point, const std::vector<ShownWidget>& shown);
  /// Where a finger last landed or moved, in interface units.
  Vec2 LastTouch() const;
  /// Whether the finger of a `Touch` landed on a widget, and so is not meant for the world.
  bool IsOnWidget(int finger) const;

  /// Gives the keyboard to a field, or with null back to the game.
  void Focus(InputField* field);

  void AddRoot(GameObject& root);
  void RemoveRoot(GameObject& root);

 private:
  float PixelsPerUnit() const;
  void FollowScreenSize();
  void HandleInput();
  void HandleMouse();
  void Paint(OverlayList& list);

  std::vector<Ref<GameObject>> roots;
  Vec2 anchoredSize{0};
  Ref<InputField> focused;
  Ref<Touchable> hovered;
  std::unique_ptr<Pointers> pointers;
  std::unique_ptr<Atlas> atlas;
};

}  // namespace coachline
