#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// A colour as hue, saturation, brightness and alpha, each in 0..1.
struct HSBColor {
  static HSBColor From(Color color);
  Color ToColor() const { return FromHsv({h, s, b}, a); }

  float h = 0, s = 0, b = 1, a = 1;
};

enum class PaintingType {
  fullBody,
  singlePart,
  windows,
  vinyl,
  metallicFull,
  metallicSingle,
  carLed
};

/// Holds the finish that is being tried, previews it on the shared materials, and keeps the colour
/// picker (a hue strip, a saturation and brightness square, a swatch) in step with it.
class TuningColorSetter : public Component {
 public:
  PaintingType paintingType = PaintingType::fullBody;
  HSBColor color;    ///< The picked colour.
  Color colorToSet;  ///< The plain one: a menu's start colour, a swatch's or a metal plate's.
  MaterialPtr materialToSet;
  float transparency = 1, softness = 0, metallic = 0;

  Ref<Touchable> hueStrip, square;
  Ref<GameObject> hueThumb, squareThumb;
  Ref<Sprite> squareBackground, indicator;

  void ApplyColor();
  /// Takes the plain colour as the picked one.
  void SetThumpPositions();
  void SetHue(float hue);
  void SetSaturationBrightness(Vec2 sb);
  /// A finger is on the strip or on the square.
  void DragHue();
  void DragSquare();
  /// The colour that the current painting type puts on.
  Color Finish() const;

 private:
  void ShowInPicker() const;
};

}  // namespace coachline
