#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/fwd.h"
#include "engine/ui/atlas.h"
#include "engine/ui/rect.h"

namespace coachline {

class OverlayList;

/// A colour that runs from the top of a shape to its bottom.
struct Shade {
  Shade(Color color) : top(color), bottom(color) {}  // NOLINT: a colour is a shade.
  Shade(Color top, Color bottom) : top(top), bottom(bottom) {}
  Color top, bottom;
};

/// Draws smooth-edged shapes, pictures and text in one widget's own units, y up.
class Painter {
 public:
  /// Keeps the points whose dot product with `normal` is at most `limit`.
  struct HalfPlane {
    Vec2 normal;
    float limit;
  };

  Painter(OverlayList& list, Atlas& atlas, float basePixelsPerUnit)
      : list(list), atlas(atlas), basePixelsPerUnit(basePixelsPerUnit) {}

  /// Starts on a widget: its origin and axes in pixels, and the tint of all that it draws.
  void Begin(Vec2 newOrigin, Vec2 newRight, Vec2 newUp, Color newTint);
  float PixelsPerUnit() const { return pixelsPerUnit; }
  /// That of a widget which is not scaled.
  float BasePixelsPerUnit() const { return basePixelsPerUnit; }

  void Box(Rect rect, float radius, Shade shade);
  void Outline(Rect rect, float radius, float width, Color color);
  void Shadow(Rect rect, float radius, float blur, Color color);
  /// `uv.min` is the picture's top left corner.
  void Picture(const TexturePtr& texture, Rect rect, Rect uv, float radius, Shade shade);
  /// Stretches only the middle of the picture, keeping a frame `border` texels (and units) wide.
  void Sliced(const TexturePtr& texture, Rect rect, float border, Shade shade);
  /// Draws text that was laid out at `scale` pixels to the unit.
  void Text(const TextLayout& text, Vec2 topLeft, float scale, Color color);
  /// A stroke without end caps. A texture runs along it from `uFrom` to `uTo`.
  void Stroke(Vec2 from, Vec2 to, float width, Color color, const TexturePtr& texture = {},
              float uFrom = 0, float uTo = 1);

  /// Cuts boxes and pictures until it is emptied or the next widget begins.
  std::vector<HalfPlane> mask;

 private:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  Vec2 ToPixels(Vec2 point) const { return origin + right * point.x + up * point.y; }
  Rect Snapped(Rect rect) const;
  void Rounded(Rect rect, float radius, float ring, float blur, Shade shade);
  void NineSlice(const TexturePtr& texture, Rect rect, float border, Rect uv, Vec2 uvBorder,
                 Shade shade, bool middle, float reach);
  void Quad(const TexturePtr& texture, Rect rect, Rect uv, Shade shade, Rect shaded);
  void Convex(const TexturePtr& texture, std::span<const Corner> corners, Shade shade, Rect shaded);

  OverlayList& list;
  Atlas& atlas;
  float basePixelsPerUnit;
  Vec2 origin{0}, right{1, 0}, up{0, -1};
  float pixelsPerUnit = 1;
  bool upright = true;
  Color tint{1, 1, 1, 1};
  std::vector<Corner> polygon, cut;
};

}  // namespace coachline
