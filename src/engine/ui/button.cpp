#include "engine/ui/button.h"

namespace coachline {
namespace {

constexpr Widget::Feedback kDisabled{{0.75f, 0.75f, 0.78f, 0.45f}, 1};
constexpr Widget::Feedback kPressed{{0.8f, 0.8f, 0.8f, 1}, 1};
constexpr float kPressedInset = 5;  // units, so that large cards move no more than small buttons
constexpr float kHoverOutset = 4;

/// Calls a copy, as the callback may replace itself.
template <class Callback, class... Arguments>
void Call(Callback callback, Arguments... arguments) {
  if (callback) callback(arguments...);
}

}  // namespace

void Touchable::Press(bool pressed) { Call(onPress, pressed); }

void Touchable::Click() { Call(onClick); }

void Touchable::Drag(Vec2 delta) { Call(onDrag, delta); }

void Touchable::EndDrag() { Call(onDragEnd); }

Widget::Feedback Button::CurrentFeedback() const {
  if (!interactable) return kDisabled;
  const float extent = glm::max(glm::max(size.x, size.y), 40.0f);
  if (Pressed()) return {kPressed.tint, 1 - kPressedInset / extent};
  return {.zoom = hovered ? 1 + kHoverOutset / extent : 1};
}

void Button::Click() {
  if (clickSound && onClick) clickSound();
  Touchable::Click();
}

}  // namespace coachline
