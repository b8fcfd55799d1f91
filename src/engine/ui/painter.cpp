/*
 * Turns shapes, pictures and text given in a widget's units into tinted geometry in pixels on an
 * overlay list. `Begin` has to come first for each widget, as it sets the axes, tint and empty
 * mask that the later calls share. Rounded shapes stretch a disc stamp from the atlas over up to
 * nine pieces. These, like pictures and strokes, end in `Convex`, which cuts them by the mask and
 * shades them, while text goes straight to the list.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"

namespace coachline {
namespace {

constexpr int kLargestDiscPixels = 128;  // radius; larger ones are stretched
constexpr int kExactDiscPixels = 24;     // above this, radii share stamps in steps of four
constexpr float kPlainFillPixels =
    20000;  // from this area, an untextured fill repays its draw call
constexpr int kCornerSteps = 5;

int Whole(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void Painter::Begin(Vec2 newOrigin, Vec2 newRight, Vec2 newUp, Color newTint) {
  origin = newOrigin;
  right = newRight;
  up = newUp;
  tint = newTint;
  // The floor keeps later divisions by the scale finite when a widget is shrunk to nothing.
  pixelsPerUnit = std::max({glm::length(right), glm::length(up), 1e-4f});
  // True only without rotation or mirroring. `up.y` is negative because pixels count downwards.
  upright = std::abs(right.y) + std::abs(up.x) < 1e-4f && right.x > 1e-3f && up.y < -1e-3f;
  mask.clear();
}

// Rounds the corners to whole pixels and converts them back to units. Dividing by `right.x` and
// `up.y` alone undoes `ToPixels` only while the axes are upright.
Rect Painter::Snapped(Rect rect) const {
  if (!upright) return rect;
  const auto snap = [&](Vec2 p) {
    return (glm::round(ToPixels(p)) - origin) / Vec2(right.x, up.y);
  };
  return {snap(rect.min), snap(rect.max)};
}

// An upright square box has its edges on pixel borders and needs no smoothing. A turned one goes
// through `Rounded`, whose radius of at least a pixel softens its edges.
void Painter::Box(Rect rect, float radius, Shade shade) {
  if (radius > 0 || !upright) return Rounded(rect, radius, 0, 0, shade);
  Quad({}, Snapped(rect), {}, shade, rect);
}

void Painter::Outline(Rect rect, float radius, float width, Color color) {
  Rounded(rect, std::max(radius, width), width, 0, color);
}

// Half the blur falls outside the rectangle, and the corners are at least as round as the blur is
// wide: radius 8 with blur 16 grows the box by 8 and gives corners of 16.
void Painter::Shadow(Rect rect, float radius, float blur, Color color) {
  Rounded(rect.Grown(blur / 2), std::max(radius + blur / 2, blur), 0, blur, color);
}

void Painter::Rounded(Rect rect, float radius, float ring, float blur, Shade shade) {
  if (shade.top.a <= 0 && shade.bottom.a <= 0) return;
  rect = Snapped(rect);
  const float half = std::min(rect.Size().x, rect.Size().y) / 2;
  if (half <= 0) return;
  // A radius beyond half the shorter side is cut to it, which gives a pill.
  radius = std::min(std::max(radius, 1 / pixelsPerUnit), half);
  int pixels = std::clamp(Whole(radius * pixelsPerUnit), 1, kLargestDiscPixels);
  // Fewer stamps are needed this way: a radius of 30 pixels uses the stamp for 28, stretched
  // slightly.
  if (pixels > kExactDiscPixels) pixels = pixels / 4 * 4;
  // Units covered by one texel of the stamp, which also carries the ring and blur widths over to
  // the stamp's scale.
  const float texel = radius / static_cast<float>(pixels);
  // Ring widths go in quarter texels. At least 1 is passed for a ring, as 0 asks for a filled
  // disc.
  const Atlas::Stamp& disc = atlas.ForDisc(
      pixels, ring > 0 ? std::max(1, Whole(4 * ring / texel)) : 0, Whole(blur / texel));
  const Vec2 uvBorder = disc.uv.Size() * static_cast<float>(pixels + 1) / disc.size;
  const Rect middle = rect.Grown(-radius);
  const bool plain =
      middle.Size().x * middle.Size().y * pixelsPerUnit * pixelsPerUnit > kPlainFillPixels;
  // A ring's stamp is clear a little way in from its rim; its sides stop there, as what they would
  // cover beyond would blend nothing. Filtering reads a texel on either side of a sample.
  const float reach =
      ring > 0 ? texel * (std::ceil(static_cast<float>(Whole(4 * ring / texel)) / 4) + 3) : 0;
  // The shape is drawn one texel larger all round, and its border matches the `pixels + 1` texels
  // of `uvBorder`. The middle is left out for a ring, and for a large fill that the plain quad
  // below covers.
  NineSlice(disc.texture, rect.Grown(texel), radius + texel, disc.uv, uvBorder, shade,
            ring == 0 && !plain, reach);
  // Shaded over the same rectangle as the pieces around it, so that a gradient runs on without a
  // seam.
  if (ring == 0 && plain) Quad({}, middle, {}, shade, rect.Grown(texel));
}

// With a radius, the outline becomes a convex polygon of four arcs, and each point takes its
// texture position from its place in the rectangle.
void Painter::Picture(const TexturePtr& texture, Rect rect, Rect uv, float radius, Shade shade) {
  radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
  if (radius <= 0) return Quad(texture, rect, uv, shade, rect);
  // Larger corners get more steps: a radius of 60 takes 10, and anything up to about 30 takes 5.
  const int steps = std::max(kCornerSteps, Whole(radius / 6));
  const Rect inner = rect.Grown(-radius);
  // Counter-clockwise from the top right, in step with the angle. Each arc starts at the angle
  // where the last one ended but round the next centre, so the straight sides come from joining
  // them.
  const Vec2 centres[] = {
      inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
  std::vector<Corner> corners;
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = glm::radians(90.0f * static_cast<float>(quarter * steps + step) /
                                       static_cast<float>(steps));
      const Vec2 point = centres[quarter] + radius * Vec2(std::cos(angle), std::sin(angle));
      const Vec2 share = (point - rect.min) / rect.Size();
      corners.push_back({point, uv.min + uv.Size() * Vec2(share.x, 1 - share.y)});
    }
  }
  Convex(texture, corners, shade, rect);
}

void Painter::Sliced(const TexturePtr& texture, Rect rect, float border, Shade shade) {
  // Taken before the border is limited, so a small rectangle squeezes the whole frame instead of
  // cropping it.
  const Vec2 uvBorder = border / Vec2(texture->Width(), texture->Height());
  border = std::min({border, rect.Size().x / 2, rect.Size().y / 2});
  NineSlice(texture, rect, border, {Vec2(0), Vec2(1)}, uvBorder, shade, true, 0);
}

void Painter::NineSlice(const TexturePtr& texture, Rect rect, float border, Rect uv, Vec2 uvBorder,
                        Shade shade, bool middle, float reach) {
  const Vec2 at[] = {rect.min, rect.min + border, rect.max - border, rect.max};
  const Vec2 uvs[] = {uv.min, uv.min + uvBorder, uv.max - uvBorder, uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !middle) continue;
      Rect piece{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      // Rows count from the bottom but the texture from the top, so row 0 takes the last band of
      // `uvs`.
      Rect pieceUv{{uvs[x].x, uvs[2 - y].y}, {uvs[x + 1].x, uvs[3 - y].y}};
      // Exactly one of the two being 1 picks the four sides and spares the corners and the middle.
      if (reach > 0 && reach < border && (x == 1) != (y == 1)) {
        // A side, cut back to the reach from its outer edge. Its texture runs as it did.
        const Rect whole = piece;
        if (x == 0) piece.max.x = piece.min.x + reach;
        if (x == 2) piece.min.x = piece.max.x - reach;
        if (y == 0) piece.max.y = piece.min.y + reach;
        if (y == 2) piece.min.y = piece.max.y - reach;
        // The share of the side that is kept, applied to its texture too: a left side 12 wide with
        // a reach of 4 keeps the first third of both.
        const Vec2 from = (piece.min - whole.min) / whole.Size();
        const Vec2 to = (piece.max - whole.min) / whole.Size();
        const Vec2 size = pieceUv.Size();
        pieceUv = {{pieceUv.min.x + size.x * from.x, pieceUv.max.y - size.y * to.y},
                   {pieceUv.min.x + size.x * to.x, pieceUv.max.y - size.y * from.y}};
      }
      Quad(texture, piece, pieceUv, shade, rect);
    }
  }
}

void Painter::Text(const TextLayout& text, Vec2 topLeft, float scale, Color color) {
  // Text drawn at its own size sits on the pixel grid, where it is sharpest.
  const bool sharp = upright && std::abs(right.x - scale) + std::abs(up.y + scale) < 1e-3f;
  // One layout pixel to the right and one down, as steps on the screen. For text at its own size
  // these are (1, 0) and (0, 1).
  const Vec2 across = right / scale;
  const Vec2 down = -up / scale;
  const uint32_t packed = PackColor(color * tint);
  for (const auto& [glyph, pen] : text.glyphs) {
    Vec2 at = ToPixels(topLeft) + across * pen.x + down * pen.y;
    int shift = 0;
    if (sharp) {
      // The stamp itself carries the fraction of a pixel, hence the floor for x below. The limit
      // matters because `fract` of a tiny negative number can round to 1, which would be one shift
      // too many.
      shift = std::min(static_cast<int>(glm::fract(at.x) * Atlas::kGlyphShifts),
                       Atlas::kGlyphShifts - 1);
      at = {std::floor(at.x), std::round(at.y)};
    }
    const Atlas::Stamp& stamp = atlas.ForGlyph(glyph, shift);
    if (!stamp.texture) continue;
    at += across * stamp.offset.x + down * stamp.offset.y;
    const Vec2 width = across * stamp.size.x;
    const Vec2 height = down * stamp.size.y;
    // This bypasses `Convex`, so the mask does not cut text.
    list.AddQuad(stamp.texture, {{at, stamp.uv.min, packed},
                                 {at + width, {stamp.uv.max.x, stamp.uv.min.y}, packed},
                                 {at + width + height, stamp.uv.max, packed},
                                 {at + height, {stamp.uv.min.x, stamp.uv.max.y}, packed}});
  }
}

void Painter::Stroke(Vec2 from, Vec2 to, float width, Color color, const TexturePtr& texture,
                     float uFrom, float uTo) {
  // Without a length there is no direction, and normalizing would divide by zero.
  if (from == to) return;
  const Vec2 along = glm::normalize(to - from);
  Vec2 side = Vec2(-along.y, along.x) * (width / 2);
  TexturePtr picture = texture;
  Rect uv{{uFrom, 0}, {uTo, 1}};
  if (!picture) {  // a cut through the middle of a disc gives the smooth edges
    const int pixels = std::clamp(Whole(width / 2 * pixelsPerUnit), 1, kExactDiscPixels);
    const Atlas::Stamp& disc = atlas.ForDisc(pixels);
    picture = disc.texture;
    uv = {{disc.uv.Centre().x, disc.uv.min.y}, {disc.uv.Centre().x, disc.uv.max.y}};
    side *= static_cast<float>(pixels + 2) / static_cast<float>(pixels + 1);
  }
  const Corner corners[] = {{from + side, uv.min},
                            {to + side, {uv.max.x, uv.min.y}},
                            {to - side, uv.max},
                            {from - side, {uv.min.x, uv.max.y}}};
  // A single colour needs no gradient, so any rectangle with a height other than zero will do for
  // the shading.
  Convex(picture, corners, color, {Vec2(0), Vec2(1)});
}

// Draws `rect` with the gradient measured over `shaded`, which may be larger. Slivers are skipped,
// such as the middle pieces left when the corners fill a whole shape.
void Painter::Quad(const TexturePtr& texture, Rect rect, Rect uv, Shade shade, Rect shaded) {
  if (rect.Size().x <= 1e-3f || rect.Size().y <= 1e-3f) return;
  const Corner corners[] = {{{rect.min.x, rect.max.y}, uv.min},
                            {rect.max, {uv.max.x, uv.min.y}},
                            {{rect.max.x, rect.min.y}, uv.max},
                            {rect.min, {uv.min.x, uv.max.y}}};
  Convex(texture, corners, shade, shaded);
}

void Painter::Convex(const TexturePtr& texture, std::span<const Corner> corners, Shade shade,
                     Rect shaded) {
  if (shade.top.a <= 0 && shade.bottom.a <= 0) return;
  polygon.assign(corners.begin(), corners.end());
  // Each plane trims the polygon left by the one before. Cutting a convex shape keeps it convex,
  // which the fan below relies on.
  for (const HalfPlane& plane : mask) {
    cut.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Corner& a = polygon[i];
      const Corner& b = polygon[(i + 1) % polygon.size()];
      const float beyondA = glm::dot(a.position, plane.normal) - plane.limit;
      const float beyondB = glm::dot(b.position, plane.normal) - plane.limit;
      if (beyondA <= 0) cut.push_back(a);
      // Negative only when the two corners lie strictly on opposite sides, so a corner right on
      // the line is kept once and not doubled.
      if (beyondA * beyondB < 0) {
        // With distances of -3 and 1, t is -3 / -4 = 0.75, and the texture position is cut at the
        // same point.
        const float t = beyondA / (beyondA - beyondB);
        cut.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
      }
    }
    polygon.swap(cut);
  }
  const auto vertex = [&](const Corner& corner) {
    const float height = (corner.position.y - shaded.min.y) / shaded.Size().y;
    return OverlayVertex{ToPixels(corner.position), corner.uv,
                         PackColor(Lerp(shade.bottom, shade.top, height) * tint)};
  };
  // A fan from the first corner: five corners give three triangles, and a polygon that was cut
  // away gives none.
  for (size_t i = 2; i < polygon.size(); ++i) {
    const OverlayVertex triangle[] = {vertex(polygon[0]), vertex(polygon[i - 1]),
                                      vertex(polygon[i])};
    list.AddTriangles(texture, triangle);
  }
}

}  // namespace coachline
