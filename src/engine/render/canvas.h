#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/image.h"

namespace coachline {

/// What a shape is filled with: a colour, or a gradient between two.
struct Brush {
  enum class Kind { Solid, Linear, Radial };

  Brush(Color color) : from(color), to(color) {}  // NOLINT: a colour is a brush.
  static Brush Linear(Vec2 start, Color from, Vec2 end, Color to);
  static Brush Radial(Vec2 centre, float radius, Color inner, Color outer);

  Kind kind = Kind::Solid;
  Color from, to;
  Vec2 start{0}, end{0};
};

/// How `Canvas::Text` sets a line.
struct Lettering {
  float size = 24;
  Color color{1, 1, 1, 1};
  bool bold = true;
  float align = 0.5f;  ///< 0 starts at the point, 0.5 centres on it, 1 ends at it.
  float maxWidth = 0;  ///< Longer text shrinks to fit; 0 is no limit.
  std::string font = "Inter";
};

/// A smooth-edged drawing surface for painting textures, in pixels from the top left.
class Canvas {
 public:
  Canvas(int width, int height);
  /// One that holds rows `top` to `top + rows` alone of a picture that size, and paints the rest
  /// nowhere: a band of a large texture, which costs the memory of itself.
  Canvas(int width, int height, int top, int rows);
  ~Canvas();

  float Width() const;
  float Height() const;

  void Fill(const Brush& brush);
  void Rect(float x, float y, float width, float height, const Brush& brush, float radius = 0);
  void Circle(Vec2 centre, float radius, const Brush& brush);
  void Ring(Vec2 centre, float radius, float thickness, const Brush& brush, float fromDegrees = 0,
            float toDegrees = 360);
  void Polygon(const std::vector<Vec2>& points, const Brush& brush);
  void Line(const std::vector<Vec2>& points, float thickness, const Brush& brush);
  /// Draws text in any script, centred vertically on `at`.
  void Text(std::string_view text, Vec2 at, const Lettering& lettering = {});
  /// Draws an SVG document into a rectangle.
  void Svg(std::string_view document, float x, float y, float width, float height);
  /// Varies brightness by up to `strength` in patches `cell` pixels wide; tiles seamlessly.
  void Grain(float strength, int cell = 1, unsigned seed = 1);

  /// Moves, turns (clockwise) and scales what is drawn until the matching `Pop`.
  void Push(Vec2 offset, float degrees = 0, Vec2 scale = Vec2(1));
  /// Confines drawing to a rectangle until the next `Pop`.
  void Clip(float x, float y, float width, float height);
  void Pop();

  static Vec2 MeasureText(std::string_view text, const Lettering& lettering);
  /// The rows that it holds.
  Image ToImage() const;
  /// The same as `ToImage`, without copying the pixels: nothing can be painted after it.
  Image TakeImage() &&;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Smooth noise in 0..1 that repeats every `period` units.
float TilingNoise(Vec2 point, int period, unsigned seed = 1);

}  // namespace coachline
