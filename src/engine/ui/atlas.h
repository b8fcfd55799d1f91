#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/fwd.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"

namespace coachline {

/// One texture holding every glyph and round corner in use, so that a screen is a few draw calls.
class Atlas {
 public:
  /// A white shape in the texture. Sizes are pixels.
  struct Stamp {
    TexturePtr texture;
    Rect uv;
    Vec2 size{0};
    Vec2 offset{0};  ///< From a glyph's pen to its top left corner.
  };

  /// Glyphs are kept at this many positions within a pixel.
  static constexpr int kGlyphShifts = 3;

  const Stamp& ForGlyph(Glyph glyph, int shift);
  /// A disc with a clear border of a pixel and a middle of two pixels that can be stretched. It is
  /// a ring if `ringQuarters` (its width in quarter pixels) is set; its edge fades over `blur`.
  const Stamp& ForDisc(int radius, int ringQuarters = 0, int blur = 0);

 private:
  Stamp Store(const GlyphBitmap& bitmap);
  void StartPage();

  TexturePtr page;
  /// The page's coverage, a byte a pixel; the page is painted from it when uploaded, and keeps
  /// no pixels of its own once it is.
  std::shared_ptr<std::vector<uint8_t>> coverage;
  int penX = 0;
  int penY = 0;
  int rowHeight = 0;
  std::map<std::tuple<void*, uint32_t, int>, Stamp> glyphs;
  std::map<std::tuple<int, int, int>, Stamp> discs;
};

}  // namespace coachline
