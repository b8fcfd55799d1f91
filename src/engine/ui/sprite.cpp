/*
 * Turns the settings of sprites and lines into painter calls. A sprite fits its rectangle, lays
 * the shadow, sets a mask if only part of it shows, and then draws body and outline. A line
 * instead walks its points and cuts the segment in which its share of the length runs out.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/painter.h"

namespace coachline {
namespace {

constexpr float kShadowAlpha = 0.4f;
constexpr float kShadowDrop = 0.25f;  // of its width

/// Points to the right of the ray that lies `degrees` clockwise from the top.
Vec2 ClockwiseOf(float degrees) {
  return {std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))};
}

}  // namespace

void Sprite::Draw(Painter& painter) {
  if (fill <= 0) return;
  Rect rect = LocalRect();
  if (texture && keepAspect) {
    const Vec2 picture = Vec2(texture->Width(), texture->Height()) * uv.Size();
    rect = Rect::Around(Vec2(0), picture * std::min(size.x / picture.x, size.y / picture.y));
  }
  if (shadow > 0) {
    const Vec2 drop(0, shadow * kShadowDrop);
    painter.Shadow({rect.min - drop, rect.max - drop}, radius, shadow,
                   {0, 0, 0, kShadowAlpha * color.a});
  }
  // Has to return before `kGrowth`, which has entries for the four straight directions only.
  if (fillFrom == FillFrom::Clockwise) return DrawArc(painter, rect);
  if (fill < 1) {
    constexpr Vec2 kGrowth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 growth = kGrowth[static_cast<int>(fillFrom)];
    // The mask ends where the fill does: 200 wide and a quarter full from the left, it stops at x
    // = -50.
    painter.mask = {{growth, (fill - 0.5f) * glm::dot(glm::abs(growth), rect.Size())}};
  }
  DrawBody(painter, rect);
}

// A mask has to be convex, so a wide arc is drawn as two wedges.
void Sprite::DrawArc(Painter& painter, Rect rect) const {
  const float end = arcStart + arcSweep * fill;
  // An arc from 0 to 270 becomes wedges of 0 to 180 and 180 to 270.
  for (float from = arcStart; from < end; from += 180) {
    painter.mask = {{-ClockwiseOf(from), 0}, {ClockwiseOf(std::min(from + 180, end)), 0}};
    DrawBody(painter, rect);
  }
}

void Sprite::DrawBody(Painter& painter, Rect rect) const {
  const Shade shade(color * Color{1, 1, 1, edgeAlpha.x},
                    color * Color{bottomShade, bottomShade, bottomShade, edgeAlpha.y});
  if (!texture) {
    painter.Box(rect, radius, shade);
  } else if (sliceBorder > 0) {
    painter.Sliced(texture, rect, sliceBorder, shade);
  } else {
    painter.Picture(texture, rect, uv, radius, shade);
  }
  if (outlineWidth > 0) painter.Outline(rect, radius, outlineWidth, outlineColor);
}

void UiLine::Draw(Painter& painter) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  float done = 0;
  for (size_t i = 1; i < points.size() && done < length * fill; ++i) {
    const float whole = glm::distance(points[i - 1], points[i]);
    // A repeated point would divide by zero below.
    if (whole <= 0) continue;
    // With segments of 30 and 10 and a fill of 0.5, 20 of the first is drawn and the loop ends.
    const float part = std::min(whole, length * fill - done);
    const Vec2 end = glm::mix(points[i - 1], points[i], part / whole);
    painter.Stroke(points[i - 1], end, width, color, texture, textureOffset + done / length,
                   textureOffset + (done + part) / length);
    // A dot rounds off the joints and the end. In a see-through line the overlap would show, so it
    // is left out.
    if (!texture && color.a >= 1) painter.Box(Rect::Around(end, Vec2(width)), width, color);
    done += part;
  }
}

}  // namespace coachline
