/*
 * Scrolls by moving a content object under the view, its local position being the offset. Drags
 * move it directly, while wheel turns and centring set a goal. Each `Update` then does one of
 * three things: it measures velocity during a drag, springs to the goal, or coasts. `Range` works
 * out the permitted offsets afresh from the items, so added or removed ones count at once.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"

namespace coachline {
namespace {

constexpr float kSpringSharePerTick = 0.18f;
constexpr float kCoastKeptPerTick = 0.93f;
constexpr float kVelocityBlend = 0.4f;
constexpr float kDragBeyondEnd = 0.4f;
constexpr float kRestDistance = 0.25f;

/// Grows `bounds` by every shown widget under `object`, in the units of `view`.
void Measure(const GameObject& object, const Widget& view, std::optional<Rect>& bounds) {
  for (const GameObject* child : object.ChildrenView()) {
    if (!child->ActiveSelf()) continue;
    // A widget that counts is not searched further; grids, widgets without size and invisible
    // holders are measured by their children instead.
    const Widget* widget = child->Get<Widget>().Get();
    // An invisible holder's own rectangle may lie elsewhere than its children do.
    if (widget && widget->size.x > 0 && (widget->color.a > 0 || child->ChildrenView().empty()) &&
        !dynamic_cast<const Grid*>(widget)) {
      const Rect screen = widget->ScreenRect();
      const Rect rect{view.ToLocal(screen.min), view.ToLocal(screen.max)};
      bounds = bounds ? bounds->Union(rect) : rect;
    } else {
      Measure(*child, view, bounds);
    }
  }
}

}  // namespace

GameObject& ScrollView::Content() {
  if (!content) content = &Owner().AddChild("content");
  return *content;
}

Vec2 ScrollView::Offset() { return Vec2(Content().LocalPosition()); }

void ScrollView::Move(Vec2 offset) { Content().SetLocalPosition(Vec3(offset, 0)); }

void ScrollView::SetOffset(Vec2 offset) {
  placed = true;
  goal.reset();
  velocity = Vec2(0);
  Move(offset);
}

void ScrollView::SpringTo(Vec2 offset) {
  if (!placed) return SetOffset(Range().ClosestPoint(offset));
  velocity = Vec2(0);
  goal = Range().ClosestPoint(offset);
}

Vec2 ScrollView::OffsetCentring(const GameObject& item) {
  const Rect range = Range();
  return range.ClosestPoint(Offset() - ToLocal(Vec2(item.Position())));
}

void ScrollView::ResetPosition() {
  const Rect range = Range();
  SetOffset({range.max.x, range.min.y});
}

void ScrollView::ScrollBy(Vec2 distance) {
  // Starting from the pending goal lets quick notches add up.
  SpringTo(goal.value_or(Offset()) + distance);
  if (!onDragFinished) return;
  SetOffset(goal.value_or(Offset()));
  onDragFinished();
}

Rect ScrollView::Range() {
  ArrangeTree(Content());
  std::optional<Rect> bounds;
  Measure(Content(), *this, bounds);
  const Vec2 offset = Offset();
  if (!bounds) return {offset, offset};
  const Rect items = bounds->Grown(padding);
  // With a view 100 high and items from -150 to 50 at offset 0, y ranges from 0, tops level, to
  // 100, bottoms level. Items that fit give a min above max, which the next lines collapse to one
  // offset.
  Rect range{offset + size * 0.5f - items.max, offset - size * 0.5f - items.min};
  if (range.min.x > range.max.x) range.min.x = range.max.x = range.Centre().x;
  if (range.min.y > range.max.y) range.max.y = range.min.y;
  if (!horizontal) range.min.x = range.max.x = offset.x;
  if (!vertical) range.min.y = range.max.y = offset.y;
  return range;
}

void ScrollView::Arrange() {
  if (!placed && !Content().ChildrenView().empty()) ResetPosition();
}

void ScrollView::Press(bool pressed) {
  if (pressed) velocity = Vec2(0);
  Touchable::Press(pressed);
}

void ScrollView::Drag(Vec2 delta) {
  dragging = true;
  goal.reset();
  Vec2 step = (ToLocal(delta) - ToLocal(Vec2(0))) * Axes();
  const Rect range = Range();
  const Vec2 beyond = Offset() + step - range.ClosestPoint(Offset() + step);
  for (int axis = 0; axis < 2; ++axis) {
    // Only a step leading further out is slowed: 10 becomes 4, while the way back keeps its full
    // length.
    if (beyond[axis] * step[axis] > 0) step[axis] *= kDragBeyondEnd;
  }
  draggedThisTick += step;
  Move(Offset() + step);
  Touchable::Drag(delta);
}

void ScrollView::EndDrag() {
  dragging = false;
  if (!momentum) velocity = Vec2(0);
  goal = std::nullopt;
  // Springing back clears the velocity; otherwise it coasts. The callback comes last, so that a
  // goal it sets stays.
  if (!Range().Contains(Offset())) SpringTo(Offset());
  Touchable::EndDrag();
  if (onDragFinished) onDragFinished();
}

void ScrollView::Update() {
  if (dragging) {
    // From rest, a steady 10 per tick gives 4, 6.4, 7.84; holding still lets it die away again.
    velocity = glm::mix(velocity, std::exchange(draggedThisTick, Vec2(0)), kVelocityBlend);
  } else if (goal) {
    const bool arrived = glm::distance(Offset(), *goal) < kRestDistance;
    Move(arrived ? *goal : glm::mix(Offset(), *goal, kSpringSharePerTick));
    if (arrived) goal.reset();
  } else if (glm::length(velocity) > kRestDistance) {
    const Vec2 next = Offset() + velocity;
    const Vec2 allowed = Range().ClosestPoint(next);
    // Taken from the distance really moved, so it drops to nothing at an end.
    velocity = (allowed - Offset()) * kCoastKeptPerTick;
    Move(allowed);
  }
}

void ScrollView::OnDisable() {
  dragging = false;
  // Tests `content` itself, as `Content()` would create one.
  if (goal && content) Move(*goal);
  goal.reset();
  velocity = Vec2(0);
}

}  // namespace coachline
