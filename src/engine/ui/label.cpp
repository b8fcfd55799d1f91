/*
 * Draws an icon and text side by side as one aligned group, with an optional shadow and the marks
 * of editing. Each draw first picks a scale, then shapes again just what differs from the kept
 * layouts, and lastly places both. Layouts are in pixels, so their sizes are divided by the scale
 * to get back to units.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/painter.h"

namespace coachline {
namespace {

constexpr float kIconPerFontSize = 1.2f;
constexpr float kIconGapPerFontSize = 0.35f;
constexpr float kShadowDrop = 1.5f;
constexpr float kShadowAlpha = 0.6f;
constexpr float kSameAnimationSeconds = 0.2f;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.25f;

}  // namespace

// Text is shaped at the size it is seen at, except while that keeps changing.
float Label::ChooseScale(const Painter& painter) {
  const float scale = painter.PixelsPerUnit();
  const float now = static_cast<float>(Time::RealNow());
  // A new scale within 0.2 seconds of the last draw counts as animation. The first draw never
  // does, as `lastDrawnAt` starts at -1.
  const bool changing = std::abs(scale - lastScale) > 1e-4f && lastDrawnAt >= 0 &&
                        now - lastDrawnAt < kSameAnimationSeconds;
  lastScale = scale;
  lastDrawnAt = now;
  // The base scale stays put during an animation, so the layout is reused. Otherwise rounding
  // keeps tiny differences in the scale from forcing a new one.
  return changing ? painter.BasePixelsPerUnit() : std::round(scale * 4096) / 4096;
}

void Label::LayOut(float scale, float iconUnits, float iconRoom) {
  TextRequest request{text, fontSize * scale, weight, align, (size - Vec2(iconRoom, 0)) * scale};
  if (request != laidOut) {
    textLayout = LayOutText(request);
    laidOut = std::move(request);
  }
  // The icon is cached apart from the text, so typing does not shape it again.
  if (icon != laidOutIcon || iconUnits * scale != laidOutIconPixels) {
    laidOutIcon = icon;
    laidOutIconPixels = iconUnits * scale;
    iconLayout = icon.empty() ? TextLayout{} : LayOutIcon(icon, laidOutIconPixels);
  }
}

void Label::Draw(Painter& painter) {
  const float scale = ChooseScale(painter);
  const float iconUnits = icon.empty() ? 0 : iconSize > 0 ? iconSize : fontSize * kIconPerFontSize;
  // The gap is added only between an icon and text: at font size 22, 26.4 + 7.7 = 34.1 units.
  const float iconRoom =
      icon.empty() || text.empty() ? iconUnits : iconUnits + fontSize * kIconGapPerFontSize;
  LayOut(scale, iconUnits, iconRoom);

  const Vec2 textSize = textLayout.size / scale;
  const float spare = size.x - iconRoom - textSize.x;
  // Half of `align`'s value is the share of the spare width that goes to the left, so a value of 1
  // centres the group.
  const float left = -size.x / 2 + spare * static_cast<float>(align) / 2;
  const auto draw = [&](Vec2 shift, Color textColor, Color iconTint) {
    painter.Text(iconLayout, shift + Vec2(left, iconUnits / 2), scale, iconTint);
    painter.Text(textLayout, shift + Vec2(left + iconRoom, textSize.y / 2), scale, textColor);
  };
  if (shadow) {
    const Color dark{0, 0, 0, kShadowAlpha * color.a};
    draw({0, -kShadowDrop}, dark, dark);
  }
  draw(Vec2(0), color, iconColor.a > 0 ? iconColor : color);
  // The height comes from the font size, so the caret keeps its height when there is no text.
  DrawEditingMarks(painter, Rect::Around({left + iconRoom + textSize.x / 2, 0},
                                         {textSize.x, fontSize * kIconPerFontSize}));
}

void Label::DrawEditingMarks(Painter& painter, Rect textRect) const {
  if (editing == Editing::AllSelected) {
    painter.Box(textRect.Grown(kCaretWidth), kCaretWidth, color * Color{1, 1, 1, kSelectionAlpha});
  } else if (editing == Editing::Caret &&
             glm::fract(static_cast<float>(Time::RealNow()) / kCaretBlinkSeconds) < 0.6f) {
    // The caret stands where the text ends, which is on the left for right-to-left text.
    const float x =
        textLayout.rightToLeft ? textRect.min.x - kCaretWidth : textRect.max.x + kCaretWidth;
    painter.Box(Rect::Around({x, 0}, {kCaretWidth, textRect.Size().y}), 0, color);
  }
}

}  // namespace coachline
