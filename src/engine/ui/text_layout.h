#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace coachline {

enum class Align { Left, Center, Right };
enum class Weight { Regular = 400, Medium = 500, Bold = 700, Black = 800 };

/// What to lay out. All lengths are pixels.
struct TextRequest {
  std::string text;
  float fontSize = 16;
  Weight weight = Weight::Medium;
  Align align = Align::Center;  ///< Of the lines among themselves.
  Vec2 box{0};  ///< The text wraps, shrinks and at last ends in "…" to stay inside.
  bool operator==(const TextRequest&) const = default;
};

/// A glyph of a font that stays loaded for the life of the process.
struct Glyph {
  void* font = nullptr;
  uint32_t index = 0;
};

/// Shaped text: pen positions from the top left corner of its `size`, y down.
struct TextLayout {
  struct Placed {
    Glyph glyph;
    Vec2 pen;
  };
  std::vector<Placed> glyphs;
  Vec2 size{0};
  bool rightToLeft = false;
};

/// Coverage, one byte a pixel, top row first; `offset` leads from the pen to its top left corner.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  Vec2 offset{0};
  std::vector<uint8_t> coverage;
};

/// Shapes text in any script and direction, falling back through the installed fonts.
TextLayout LayOutText(const TextRequest& request);
/// Shapes the icon of the icon font called `name` ("directions_bus"); logs an error if unknown.
TextLayout LayOutIcon(const std::string& name, float pixels);
/// Draws a glyph with its pen `shift` (0..1) of a pixel to the right.
GlyphBitmap DrawGlyph(Glyph glyph, float shift);

}  // namespace coachline
