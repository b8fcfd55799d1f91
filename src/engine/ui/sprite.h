#pragma once

#include <vector>

#include "engine/render/fwd.h"
#include "engine/ui/widget.h"

namespace coachline {

/// A rectangle in its colour, with round corners, outline and shadow, or a tinted picture.
class Sprite : public Widget {
 public:
  /// Where the shown part of a partly filled sprite starts.
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

  float Fill() const { return fill; }
  /// Shows only this share of it, limited to 0..1.
  void SetFill(float share) { fill = Clamp01(share); }

  void Draw(Painter& painter) override;

  TexturePtr texture;
  Rect uv{Vec2(0), Vec2(1)};  ///< The part of the texture shown, from its top left corner.
  bool keepAspect = false;    ///< Fits the picture inside the rectangle without stretching it.
  float sliceBorder = 0;      ///< Texels round the texture's edge that are not stretched.

  float radius = 0;
  float bottomShade = 1;  ///< Brightness of its bottom edge, for a gradient.
  Vec2 edgeAlpha{1, 1};   ///< Alpha of its top (x) and bottom (y) edge, for a fading band.
  float outlineWidth = 0;
  Color outlineColor{1, 1, 1, 1};
  float shadow = 0;  ///< Width of a soft shadow beneath it.

  FillFrom fillFrom = FillFrom::Left;
  float arcStart = 0;    ///< Degrees clockwise from the top at which a clockwise fill starts,
  float arcSweep = 360;  ///< and those that a full one covers.

 private:
  void DrawBody(Painter& painter, Rect rect) const;
  void DrawArc(Painter& painter, Rect rect) const;

  float fill = 1;
};

/// A line through points in its object's own units.
class UiLine : public Widget {
 public:
  void Draw(Painter& painter) override;

  std::vector<Vec2> points;
  float width = 4;
  float fill = 1;           ///< The share of its length that is drawn.
  TexturePtr texture;       ///< Stretched once along the whole line,
  float textureOffset = 0;  ///< and slid along it by this share.
};

}  // namespace coachline
