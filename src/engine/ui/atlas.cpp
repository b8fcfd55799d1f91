/*
 * Draws each glyph or disc once, packs it into a shared page and hands out the cached stamp from
 * then on. Store fills the page in rows from left to right, and StartPage replaces a full page and
 * empties both caches. A returned reference therefore holds only until a later request starts a
 * new page.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/texture.h"

namespace coachline {
namespace {

constexpr int kPagePixels = 1024;

GlyphBitmap DrawDisc(float radius, float ring, float blur) {
  // Both sides of the radius, two middle pixels and a border of one on each side. For radius 8 the
  // side is 20: in a middle row, pixel 0 has depth -0.5 and stays clear, while pixel 1 has depth
  // 0.5 and is full.
  const int side = 2 * static_cast<int>(radius) + 4;
  GlyphBitmap bitmap{side, side, Vec2(0), {}};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 fromMiddle = glm::abs(Vec2(x, y) + 0.5f - static_cast<float>(side) / 2) - 1.0f;
      const float depth = radius - glm::length(glm::max(fromMiddle, 0.0f));
      float coverage = blur > 0 ? glm::smoothstep(0.0f, blur, depth) : Clamp01(depth + 0.5f);
      // Takes out an inner disc: a ring of 1.5 leaves 1 at depth 0.5, 0.5 at depth 1.5 and nothing
      // deeper.
      if (ring > 0) coverage -= Clamp01(depth - ring + 0.5f);
      bitmap.coverage.push_back(static_cast<uint8_t>(coverage * 255 + 0.5f));
    }
  }
  return bitmap;
}

}  // namespace

const Atlas::Stamp& Atlas::ForGlyph(Glyph glyph, int shift) {
  const std::tuple key(glyph.font, glyph.index, shift);
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
  Stamp stamp = Store(DrawGlyph(glyph, static_cast<float>(shift) / kGlyphShifts));
  // Entered after Store, which may have just emptied the map for a new page.
  return glyphs[key] = std::move(stamp);
}

const Atlas::Stamp& Atlas::ForDisc(int radius, int ringQuarters, int blur) {
  const std::tuple key(radius, ringQuarters, blur);
  if (const auto found = discs.find(key); found != discs.end()) return found->second;
  Stamp stamp = Store(DrawDisc(static_cast<float>(radius), static_cast<float>(ringQuarters) / 4,
                               static_cast<float>(blur)));
  return discs[key] = std::move(stamp);
}

Atlas::Stamp Atlas::Store(const GlyphBitmap& bitmap) {
  if (bitmap.width == 0 || std::max(bitmap.width, bitmap.height) > kPagePixels) return {};
  // At pen 1000 a width of 30 would end at 1030, so it starts the next row.
  if (penX + bitmap.width > kPagePixels) {
    penX = 0;
    penY += std::exchange(rowHeight, 0);
  }
  if (!page || penY + bitmap.height > kPagePixels) StartPage();

  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&(*coverage)[(penY + y) * kPagePixels + penX], &bitmap.coverage[y * bitmap.width],
                bitmap.width);
  }
  page->Repainted(penY, bitmap.height);
  const Vec2 corner(penX, penY);
  const Vec2 size(bitmap.width, bitmap.height);
  // The spare pixel here and below keeps texture filtering from picking up a neighbour.
  penX += bitmap.width + 1;
  rowHeight = std::max(rowHeight, bitmap.height + 1);
  return {page,
          {corner / float{kPagePixels}, (corner + size) / float{kPagePixels}},
          size,
          bitmap.offset};
}

// A full page lives on for as long as the frame being built still points into it.
void Atlas::StartPage() {
  glyphs.clear();
  discs.clear();
  coverage = std::make_shared<std::vector<uint8_t>>(kPagePixels * kPagePixels);
  // Shares this page's buffer, so it paints whatever was stored by then, and an older page keeps
  // its own.
  const auto paint = [coverage = coverage](int top, int bottom) {
    Image image;
    image.width = kPagePixels;
    image.height = bottom - top;
    image.pixels.assign(coverage->begin() + ptrdiff_t{top} * kPagePixels,
                        coverage->begin() + ptrdiff_t{bottom} * kPagePixels);
    return image;
  };
  page = Texture::Lazy(kPagePixels, kPagePixels, [paint] { return paint(0, kPagePixels); });
  page->makeRows = paint;
  page->coverage = true;
  page->mipmaps = false;
  page->repeat = false;
  penX = penY = rowHeight = 0;
}

}  // namespace coachline
