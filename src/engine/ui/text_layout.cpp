/*
 * Shapes text and icons with Pango and draws single glyphs with Cairo. `LayOutText` first finds a
 * font size that fits the box, then evens out the line breaks, then walks the lines to record a
 * pen position for each visible glyph. Line spacing and alignment are worked out here from the
 * font size and line widths. The recorded glyphs name fonts that `Keep` holds for the life of the
 * process, so `DrawGlyph` can be called for them at any later time.
 */
#include "engine/ui/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "engine/base/log.h"

namespace coachline {
namespace {

constexpr char kTextFamily[] = "Inter,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK JP";
constexpr char kIconFamily[] = "Material Icons";
constexpr float kLineHeight = 1.25f;  // of the font size, whatever the script's own font asks for
constexpr float kBaseline = 0.99f;    // below the line's top: centres capitals in the line
constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.92f;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

PangoContext* Context() {
  // Hinting and rounding are off, so that widths scale evenly with the font size and glyphs can
  // sit at fractions of a pixel.
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

float Pixels(int pangoUnits) { return static_cast<float>(pangoUnits) / PANGO_SCALE; }

/// Holds on to a font, so that its address can name it in glyph caches.
PangoFont* Keep(PangoFont* font) {
  static auto* const kept = new std::unordered_set<PangoFont*>;
  // Only the first sight of a font takes a reference. It is never given back, so the address
  // cannot pass to another font.
  if (kept->insert(font).second) g_object_ref(font);
  return font;
}

Layout NewLayout(const std::string& text) {
  Layout layout(pango_layout_new(Context()), g_object_unref);
  // Pango wants valid UTF-8, so bad bytes are replaced first. The text ends at its first zero
  // byte, and the layout copies it before `valid` is freed.
  char* valid = g_utf8_make_valid(text.c_str(), -1);
  pango_layout_set_text(layout.get(), valid, -1);
  g_free(valid);
  return layout;
}

// Rounds the size to half pixels, with 1 as the least: 15.3 doubles to 30.6, rounds to 31 and
// gives 15.5.
void SetFont(PangoLayout* layout, const char* family, float pixels, Weight weight) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, family);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
  // Half-pixel steps keep the number of fonts and of cached glyphs down.
  pango_font_description_set_absolute_size(
      font, std::max(2.0f, std::round(pixels * 2)) / 2 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

float LineWidth(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return Pixels(logical.width);
}

float WidestLine(PangoLayout* layout) {
  float widest = 0;
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    widest = std::max(widest, LineWidth(static_cast<PangoLayoutLine*>(line->data)));
  }
  return widest;
}

int LinesThatFit(float height, float fontSize) {
  // The 0.1 forgives a box a little too low: at size 16 a line takes 20, so a height of 39 still
  // holds two. Even the lowest box gets one line.
  return std::max(1, static_cast<int>(height / (fontSize * kLineHeight) + 0.1f));
}

/// Sets the largest font at which the text fits its box, and returns that size.
float Fit(PangoLayout* layout, const TextRequest& request) {
  pango_layout_set_width(layout, static_cast<int>(request.box.x * PANGO_SCALE));
  float size = request.fontSize;
  // Each try is 8% smaller, from 16 over 14.72 down to about 8.2, the last above half. Words are
  // not broken yet, so a long one can stick out, which the width test catches.
  for (;; size *= kShrinkStep) {
    SetFont(layout, kTextFamily, size, request.weight);
    if (pango_layout_get_line_count(layout) <= LinesThatFit(request.box.y, size) &&
        WidestLine(layout) <= request.box.x + 0.5f) {
      return size;
    }
    if (size * kShrinkStep < request.fontSize * kSmallestShare) break;
  }
  // Nothing fitted, so words may now break and the rest is cut off. Pango takes a negative height
  // as a number of lines per paragraph.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_height(layout, -LinesThatFit(request.box.y, size));
  return size;
}

float LastLineWidth(PangoLayout* layout) {
  return LineWidth(pango_layout_get_line_readonly(layout, pango_layout_get_line_count(layout) - 1));
}

/// Narrows wrapped, centred lines as far as they go without taking another line, so that no
/// word or character is left alone on the last one.
void Balance(PangoLayout* layout, const TextRequest& request) {
  const int lines = pango_layout_get_line_count(layout);
  if (request.align != Align::Center || lines < 2 || pango_layout_is_ellipsized(layout) ||
      LastLineWidth(layout) * 2 > WidestLine(layout)) {
    return;
  }
  // Halves the gap between a width that keeps the line count and one taken as too narrow: for two
  // lines in 300 it starts from 300 and 149 and tries 224.5.
  float fits = request.box.x, tooNarrow = request.box.x / static_cast<float>(lines) - 1;
  while (fits - tooNarrow > 1) {
    const float width = (fits + tooNarrow) / 2;
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    const bool same =
        pango_layout_get_line_count(layout) == lines && WidestLine(layout) <= request.box.x + 0.5f;
    (same ? fits : tooNarrow) = width;
  }
  // The last width tried may have been too narrow, so the best one is set again.
  pango_layout_set_width(layout, static_cast<int>(fits * PANGO_SCALE));
}

void PlaceLine(PangoLayoutLine* line, Vec2 pen, TextLayout& out) {
  // Pango lists runs from left to right as they appear, whatever their script, so one pen serves
  // both directions.
  for (GSList* run = line->runs; run; run = run->next) {
    const auto* item = static_cast<PangoGlyphItem*>(run->data);
    for (int i = 0; i < item->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& info = item->glyphs->glyphs[i];
      if (info.glyph != PANGO_GLYPH_EMPTY && item->item->analysis.font) {
        const Vec2 offset(Pixels(info.geometry.x_offset), Pixels(info.geometry.y_offset));
        out.glyphs.push_back({{Keep(item->item->analysis.font), info.glyph}, pen + offset});
      }
      // Glyphs left out above still take up their width.
      pen.x += Pixels(info.geometry.width);
    }
  }
}

}  // namespace

TextLayout LayOutText(const TextRequest& request) {
  TextLayout out;
  if (request.text.empty()) return out;
  const Layout layout = NewLayout(request.text);
  const float size = Fit(layout.get(), request);
  Balance(layout.get(), request);
  // Left, Center and Right become 0, 0.5 and 1: a centred line of 60 under one of 100 starts at
  // 20.
  const float share = static_cast<float>(request.align) / 2;
  out.size.x = WidestLine(layout.get());
  for (GSList* node = pango_layout_get_lines_readonly(layout.get()); node; node = node->next) {
    auto* line = static_cast<PangoLayoutLine*>(node->data);
    // With mixed directions the last line decides.
    out.rightToLeft = line->resolved_dir == PANGO_DIRECTION_RTL;
    PlaceLine(line, {(out.size.x - LineWidth(line)) * share, out.size.y + size * kBaseline}, out);
    out.size.y += size * kLineHeight;
  }
  return out;
}

TextLayout LayOutIcon(const std::string& name, float pixels) {
  TextLayout out;
  pixels = std::max(1.0f, std::round(pixels));
  const Layout layout = NewLayout(name);
  SetFont(layout.get(), kIconFamily, pixels, Weight::Regular);
  PlaceLine(pango_layout_get_line_readonly(layout.get(), 0), {0, pixels}, out);
  // The font spells each icon as a ligature of its name.
  if (out.glyphs.size() != 1) {
    LogError("there is no icon called \"{}\"", name);
    // An unknown name comes out as several glyphs. None are drawn, but the square is still
    // returned, so its space is kept.
    out.glyphs.clear();
  }
  out.size = Vec2(pixels);
  return out;
}

GlyphBitmap DrawGlyph(Glyph glyph, float shift) {
  auto* font = static_cast<PangoFont*>(glyph.font);
  PangoRectangle ink;
  pango_font_get_glyph_extents(font, glyph.index, &ink, nullptr);
  pango_extents_to_pixels(&ink, nullptr);
  if (ink.width <= 0 || ink.height <= 0) return {};

  // One pixel is spare on each side, and one more on the right for `shift`: ink of 10 by 12 gets
  // 13 by 14.
  GlyphBitmap bitmap{ink.width + 3, ink.height + 2, Vec2(ink.x - 1, ink.y - 1), {}};
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height);
  cairo_t* cairo = cairo_create(surface);
  PangoGlyphInfo info{};
  info.glyph = glyph.index;
  PangoGlyphString string{};
  string.num_glyphs = 1;
  string.glyphs = &info;
  // Filling the outline honours fractions of a pixel, which showing the glyph would round away.
  cairo_translate(cairo, shift - bitmap.offset.x, -bitmap.offset.y);
  cairo_move_to(cairo, 0, 0);
  pango_cairo_glyph_string_path(cairo, font, &string);
  cairo_fill(cairo);
  cairo_surface_flush(surface);
  // Rows are copied one by one because Cairo pads each to its stride; 13 bytes take up 16.
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return bitmap;
}

}  // namespace coachline
