/*
 * Paints shapes, text and SVG documents with Cairo into a pixel buffer that the canvas owns, then
 * hands the result over as an image. Shape methods build a path, set the brush as Cairo's source,
 * and fill or stroke, which also empties the path for the next shape. Transforms and clips live on
 * Cairo's state stack, so each Push needs its Pop. Grain goes round Cairo and edits the bytes
 * directly, with the same noise that TilingNoise offers to others.
 */
#include "engine/render/canvas.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace coachline {
namespace {

void Use(cairo_t* cr, const Brush& brush) {
  const Color &a = brush.from, &b = brush.to;
  if (brush.kind == Brush::Kind::Solid) {
    cairo_set_source_rgba(cr, a.r, a.g, a.b, a.a);
    return;
  }
  const Vec2 p = brush.start, q = brush.end;
  cairo_pattern_t* pattern =
      brush.kind == Brush::Kind::Linear
          ? cairo_pattern_create_linear(p.x, p.y, q.x, q.y)
          : cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, glm::distance(p, q));
  cairo_pattern_add_color_stop_rgba(pattern, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, pattern);
  // Cairo holds its own reference to the pattern once it is the source, so ours must be released
  // here or it would leak.
  cairo_pattern_destroy(pattern);
}

void FillPath(cairo_t* cr, const Brush& brush) {
  Use(cr, brush);
  cairo_fill(cr);
}

void StrokePath(cairo_t* cr, const Brush& brush, float thickness) {
  Use(cr, brush);
  cairo_set_line_width(cr, thickness);
  cairo_stroke(cr);
}

/// One line of shaped text.
class Layout {
 public:
  Layout(cairo_t* cr, std::string_view text, const Lettering& lettering)
      : layout(pango_cairo_create_layout(cr)) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, lettering.font.c_str());
    pango_font_description_set_weight(font,
                                      lettering.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    // An absolute size is in pixels, times Pango's fixed-point scale; the plain setter would take
    // points and depend on the resolution.
    pango_font_description_set_absolute_size(font, lettering.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // Pango needs valid UTF-8, so bad bytes are replaced in a copy. The length is passed because a
    // string view need not end in a zero byte, and the data of an empty one may be null.
    gchar* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
  }
  Layout(const Layout&) = delete;
  ~Layout() { g_object_unref(layout); }

  Vec2 Size() const {
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    return {width, height};
  }

  PangoLayout* const layout;
};

// Scrambles a lattice point into a repeatable value in 0..1, both ends included. The arithmetic is
// unsigned so that overflow wraps, which for signed numbers would be undefined.
float Hash(int x, int y, unsigned seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float Noise(Vec2 point, glm::ivec2 period, unsigned seed) {
  const Vec2 cell = glm::floor(point);
  const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), point - cell);
  const auto at = [&](int dx, int dy) {
    // The remainder is taken twice because that of a negative number is negative: with a period of
    // 4, cell -1 gives -1, then 3, the same corner as cell 3. This is what makes the noise tile.
    const glm::ivec2 p = ((glm::ivec2(cell) + glm::ivec2(dx, dy)) % period + period) % period;
    return Hash(p.x, p.y, seed);
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

}  // namespace

float TilingNoise(Vec2 point, int period, unsigned seed) {
  // A period below 1 would make Noise divide by zero or by a negative number.
  return Noise(point, glm::ivec2(std::max(period, 1)), seed);
}

Brush Brush::Linear(Vec2 start, Color from, Vec2 end, Color to) {
  Brush brush(from);
  brush.kind = Kind::Linear;
  brush.to = to;
  brush.start = start;
  brush.end = end;
  return brush;
}

Brush Brush::Radial(Vec2 centre, float radius, Color inner, Color outer) {
  // The end is a point on the outer circle, so that Use can recover the radius as the distance
  // between the two points.
  Brush brush = Linear(centre, inner, centre + Vec2(radius, 0), outer);
  brush.kind = Kind::Radial;
  return brush;
}

// The order of the members matters: the buffer is sized from the width and rows, the surface
// points into the buffer, and the context draws on the surface. The buffer must not be resized
// while the surface exists.
struct Canvas::State {
  int width, height;
  int top, rows;  // those of its rows that it holds
  // Painted in place in memory of our own, which `TakeImage` hands on without a copy.
  std::vector<uint8_t> pixels = std::vector<uint8_t>(static_cast<size_t>(width) * rows * 4);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                 width, rows, width * 4);
  cairo_t* cr = cairo_create(surface);
};

Canvas::Canvas(int width, int height) : Canvas(width, height, 0, height) {}

Canvas::Canvas(int width, int height, int top, int rows)
    : state(new State{width, height, top, rows}) {
  // Callers use the coordinates of the whole picture in a band too: with a top of 256, something
  // painted at y 300 lands in row 44 of the buffer.
  cairo_translate(state->cr, 0, -top);
  cairo_set_line_join(state->cr, CAIRO_LINE_JOIN_ROUND);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(state->cr, options);
  cairo_font_options_destroy(options);
}

Canvas::~Canvas() {
  // After TakeImage both pointers are null, which Cairo's destroy functions accept.
  cairo_destroy(state->cr);
  cairo_surface_destroy(state->surface);
}

float Canvas::Width() const { return static_cast<float>(state->width); }
float Canvas::Height() const { return static_cast<float>(state->height); }

void Canvas::Fill(const Brush& brush) {
  Use(state->cr, brush);
  cairo_paint(state->cr);
}

void Canvas::Rect(float x, float y, float width, float height, const Brush& brush, float radius) {
  cairo_t* cr = state->cr;
  // Opposite corners must not overlap, so a 100 by 40 rectangle asked for a radius of 30 gets 20
  // and has round ends. Cairo joins the four arcs with straight sides.
  const double r = std::min({radius, width / 2, height / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, width, height);
  } else {
    cairo_arc(cr, x + width - r, y + r, r, -M_PI_2, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, M_PI_2);
    cairo_arc(cr, x + r, y + height - r, r, M_PI_2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI_2);
  }
  FillPath(cr, brush);
}

void Canvas::Circle(Vec2 centre, float radius, const Brush& brush) {
  cairo_arc(state->cr, centre.x, centre.y, radius, 0, 2 * M_PI);
  FillPath(state->cr, brush);
}

void Canvas::Ring(Vec2 centre, float radius, float thickness, const Brush& brush, float fromDegrees,
                  float toDegrees) {
  // Square ends stop exactly at the given angles; round ones would reach past them by half the
  // thickness.
  cairo_set_line_cap(state->cr, CAIRO_LINE_CAP_BUTT);
  cairo_arc(state->cr, centre.x, centre.y, radius, glm::radians(fromDegrees),
            glm::radians(toDegrees));
  StrokePath(state->cr, brush, thickness);
}

void Canvas::Polygon(const std::vector<Vec2>& points, const Brush& brush) {
  for (const Vec2& point : points) cairo_line_to(state->cr, point.x, point.y);
  FillPath(state->cr, brush);
}

void Canvas::Line(const std::vector<Vec2>& points, float thickness, const Brush& brush) {
  cairo_set_line_cap(state->cr, CAIRO_LINE_CAP_ROUND);
  for (const Vec2& point : points) cairo_line_to(state->cr, point.x, point.y);
  StrokePath(state->cr, brush, thickness);
}

void Canvas::Text(std::string_view text, Vec2 at, const Lettering& lettering) {
  const Layout line(state->cr, text, lettering);
  const Vec2 size = line.Size();
  const bool tooWide = lettering.maxWidth > 0 && size.x > lettering.maxWidth;
  // Text 300 wide with a limit of 200 is scaled by 2/3 in both directions. The scaling is about
  // the anchor, so the alignment below, in unscaled units, still holds.
  Push(at, 0, Vec2(tooWide ? lettering.maxWidth / size.x : 1));
  Use(state->cr, lettering.color);
  cairo_move_to(state->cr, -size.x * lettering.align, -size.y / 2);
  pango_cairo_show_layout(state->cr, line.layout);
  // Showing text leaves a current point behind, and restoring the state doesn't remove it. The
  // next shape would be joined to it by a line.
  cairo_new_path(state->cr);
  Pop();
}

Vec2 Canvas::MeasureText(std::string_view text, const Lettering& lettering) {
  // A canvas of one pixel gives the layout the same font options as real drawing, so the sizes
  // agree.
  const Canvas scratch(1, 1);
  return Layout(scratch.state->cr, text, lettering).Size();
}

void Canvas::Svg(std::string_view document, float x, float y, float width, float height) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                 document.size(), &error);
  if (handle) {
    const RsvgRectangle viewport{x, y, width, height};
    rsvg_handle_render_document(handle, state->cr, &viewport, &error);
    g_object_unref(handle);
  }
  // Set by a failure to load, in which case there is no handle, or by a failure to render.
  if (error) {
    LogError("A picture can't be drawn: {}", error->message);
    g_error_free(error);
  }
}

void Canvas::Grain(float strength, int cell, unsigned seed) {
  // Cairo must finish its pending drawing before the bytes are touched, and be told afterwards
  // that they changed.
  cairo_surface_flush(state->surface);
  uint8_t* pixel = cairo_image_surface_get_data(state->surface);
  const glm::ivec2 size(state->width, state->height);
  // A whole number of patches must fit for the edges to meet: a width of 100 with cells of 30
  // gives 3 patches, each about 33 pixels wide.
  const glm::ivec2 period = glm::max(size / std::max(cell, 1), 1);
  const Vec2 scale = Vec2(period) / Vec2(size);
  // Rows are numbered as in the whole picture, so that the grain of neighbouring bands joins up.
  for (int y = state->top; y < state->top + state->rows; ++y) {
    for (int x = 0; x < size.x; ++x, pixel += 4) {
      const float noise = cell <= 1 ? Hash(x, y, seed) : Noise(Vec2(x, y) * scale, period, seed);
      // With a strength of 0.2 the gain runs from 0.8 to 1.2, and noise of 0.5 changes nothing.
      const float gain = 1 + strength * (2 * noise - 1);
      for (int c = 0; c < 3; ++c) {
        // Cairo's colours are already multiplied by alpha, so none may exceed it. A transparent
        // pixel therefore stays empty.
        pixel[c] = static_cast<uint8_t>(std::clamp<float>(pixel[c] * gain + 0.5f, 0, pixel[3]));
      }
    }
  }
  cairo_surface_mark_dirty(state->surface);
}

// What is drawn is scaled first, then turned, then moved, so the offset is in the units outside
// this call.
void Canvas::Push(Vec2 offset, float degrees, Vec2 scale) {
  cairo_save(state->cr);
  cairo_translate(state->cr, offset.x, offset.y);
  cairo_rotate(state->cr, glm::radians(degrees));
  cairo_scale(state->cr, scale.x, scale.y);
}

// Narrows the present clip and can't widen it. Only a Pop undoes it, so it belongs after a Push.
void Canvas::Clip(float x, float y, float width, float height) {
  cairo_rectangle(state->cr, x, y, width, height);
  cairo_clip(state->cr);
}

void Canvas::Pop() { cairo_restore(state->cr); }

Image Canvas::TakeImage() && {
  cairo_surface_flush(state->surface);
  // The context and surface go before the buffer is moved out, as the surface points into it.
  // Clearing the pointers keeps the destructor from freeing them again.
  cairo_destroy(std::exchange(state->cr, nullptr));
  cairo_surface_destroy(std::exchange(state->surface, nullptr));
  Image image;
  image.width = state->width;
  image.height = state->rows;
  image.pixels = std::move(state->pixels);
  // Cairo's blue, green, red and alpha, to red, green, blue and alpha.
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    std::swap(image.pixels[i], image.pixels[i + 2]);
  }
  return image;
}

Image Canvas::ToImage() const {
  cairo_surface_flush(state->surface);
  return Image::FromArgb32(cairo_image_surface_get_data(state->surface), state->width, state->rows,
                           cairo_image_surface_get_stride(state->surface));
}

}  // namespace coachline
