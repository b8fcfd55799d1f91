#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/rect.h"

namespace coachline {

class Painter;

/// A rectangle of the interface, centred on its object; an object has one at most. Under a
/// `UiRoot`, world positions are interface units: the origin is the middle of the screen, y is up
/// and the screen is 720 high. Later children cover earlier ones.
class Widget : public Component {
 public:
  /// How the pointer changes the look of a widget and all it holds, without moving any object.
  struct Feedback {
    Color tint{1, 1, 1, 1};
    float zoom = 1;
  };

  Rect LocalRect() const { return Rect::Around(Vec2(0), size); }
  /// The upright rectangle that it covers on the screen, in interface units.
  Rect ScreenRect() const;
  Vec2 ToLocal(Vec2 screenPoint) const;

  virtual void Draw(Painter&) {}
  /// Places its children. Runs, innermost first, before drawing and before a hit test.
  virtual void Arrange() {}
  virtual Feedback CurrentFeedback() const { return {}; }
  /// What it says, if it is a text.
  virtual std::string Caption() const { return {}; }
  /// Itself, if it takes touches: cheaper than a cast for the lists walked at every touch and key.
  virtual Touchable* AsTouchable() { return nullptr; }

  Vec2 size{0};
  Color color{1, 1, 1, 1};  ///< Its own colour; children keep theirs.
  float alpha = 1;          ///< Fades its children too.
  bool clips = false;       ///< Children show, and can be touched, only inside it.
  int layer = 0;            ///< Lifts it and its children over everything of a lower sum of layers.
};

/// A widget that draws nothing itself: a group to fade, clip or lift as one.
class Panel : public Widget {};

/// Makes its object's tree a part of the screen.
class UiRoot : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

/// Keeps its object at an edge or corner of the screen, and can stretch its widget across it.
/// It writes the local position, so that a parent can still slide the whole.
class Anchor : public Component {
 public:
  void Apply();

  void OnEnable() override { Apply(); }

  Vec2 edge{0};  ///< -1 left or bottom, 0 middle, 1 right or top.
  Vec2 offset{0};
  bool stretchX = false;
  bool stretchY = false;
  Vec2 margin{0};  ///< What stretching leaves free on each side.
};

/// Runs `Widget::Arrange` over everything that is shown under `object`.
void ArrangeTree(GameObject& object);

}  // namespace coachline
