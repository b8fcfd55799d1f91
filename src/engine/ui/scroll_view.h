#pragma once

#include <functional>
#include <optional>

#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace coachline {

/// A window on to `Content()`, which a finger or the mouse wheel moves. It coasts when let go and
/// springs back from beyond its ends. Along an axis where everything fits, the content rests at
/// the top, or in the middle of the width.
class ScrollView : public Touchable {
 public:
  ScrollView() { clips = true; }

  /// The object to put the items under.
  GameObject& Content();
  /// The content's position in the view.
  Vec2 Offset();
  /// Jumps there and stops.
  void SetOffset(Vec2 offset);
  /// Glides there, or as near as its ends allow.
  void SpringTo(Vec2 offset);
  /// The offset that puts `item` nearest to the middle of the view.
  Vec2 OffsetCentring(const GameObject& item);
  void CenterOn(const GameObject& item) { SpringTo(OffsetCentring(item)); }
  /// Jumps to the top left of the content.
  void ResetPosition();
  /// Glides on by `distance`, as the mouse wheel does.
  void ScrollBy(Vec2 distance);
  bool IsDragging() const { return dragging; }

  bool Responds() const override { return interactable; }
  void Arrange() override;
  void Update() override;
  void OnDisable() override;

  bool horizontal = false;
  bool vertical = true;
  bool momentum = true;
  float padding = 0;  ///< Room left round the content at its ends.
  /// After the finger has let go, or the wheel has turned: the place to snap to a page.
  std::function<void()> onDragFinished;

 protected:
  bool TakesDrags() const override { return true; }
  void Press(bool pressed) override;
  void Drag(Vec2 delta) override;
  void EndDrag() override;

 private:
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  /// The offsets between which it can rest.
  Rect Range();
  void Move(Vec2 offset);

  Ref<GameObject> content;
  bool placed = false;
  bool dragging = false;
  Vec2 draggedThisTick{0};
  Vec2 velocity{0};
  std::optional<Vec2> goal;
};

}  // namespace coachline
