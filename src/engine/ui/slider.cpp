/*
 * Draws bars filled by a value and lets a finger set the slider's. A press and a drag both reach
 * `SetValue`. It rounds through `ShowValue` before comparing, so movement within one step does not
 * run `onChange`.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painter.h"

namespace coachline {
namespace {

constexpr float kTrackHeight = 8;
constexpr float kThumbSize = 26;
constexpr float kPressedThumbSize = 32;
constexpr float kThumbShadow = 8;
constexpr float kDisabledAlpha = 0.4f;

void DrawBar(Painter& painter, Rect track, float share, Color trackColor, Color fillColor) {
  const float height = track.Size().y;
  painter.Box(track, height, trackColor);
  if (share <= 0) return;
  // The fill is at least as wide as it is high: 1% of a 200 by 8 track gives 8, not 2.
  track.max.x = track.min.x + std::max(height, track.Size().x * share);
  painter.Box(track, height, fillColor);
}

}  // namespace

void ProgressBar::Draw(Painter& painter) {
  DrawBar(painter, LocalRect(), value, trackColor, color);
}

void Slider::ShowValue(float share) {
  value = Clamp01(share);
  const auto gaps = static_cast<float>(steps - 1);
  // With 5 steps there are 4 gaps, so 0.3 becomes 1.2, rounds to 1 and gives 0.25. Steps of 0 or 1
  // leave the value unrounded.
  if (gaps > 0) value = std::round(value * gaps) / gaps;
}

void Slider::SetValue(float share) {
  const float before = value;
  ShowValue(share);
  if (value != before && onChange) onChange(value);
}

void Slider::Draw(Painter& painter) {
  const Color fade{1, 1, 1, interactable ? 1 : kDisabledAlpha};
  const float travel = size.x - kThumbSize;
  DrawBar(painter, Rect::Around(Vec2(0), {travel, kTrackHeight}), value, trackColor, color * fade);
  const Rect thumb =
      Rect::Around({(value - 0.5f) * travel, 0}, Vec2(Pressed() ? kPressedThumbSize : kThumbSize));
  painter.Shadow(thumb, kThumbSize, kThumbShadow, Color{0, 0, 0, 0.4f});
  painter.Box(thumb, kThumbSize, fade);
}

void Slider::Press(bool pressed) {
  Touchable::Press(pressed);
  if (pressed) FollowFinger();
}

void Slider::Drag(Vec2 delta) {
  FollowFinger();
  Touchable::Drag(delta);
}

// Inverts the thumb position in `Draw`: at width 226 the travel is 200, so x = 50 gives 0.75.
void Slider::FollowFinger() { SetValue(ToLocal(touchPoint).x / (size.x - kThumbSize) + 0.5f); }

}  // namespace coachline
