#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace coachline {

/// A lamp shining along its object's +z. A `Sun` light replaces the sky's sun (for interiors).
/// Spots and points are dear: a surface takes the four nearest at most, so paint pools of street
/// light as additive patches instead.
class Light : public Component {
 public:
  static constexpr bool kCloneable = true;

  enum class Kind { Sun, Spot, Point };

  void OnEnable() override;
  void OnDisable() override;

  Kind kind = Kind::Spot;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 30;      ///< Metres.
  float spotAngle = 60;  ///< The whole cone, degrees.
  bool shadows = true;   ///< Only a sun casts any.
  /// What a sun's shadows are lit by, from above and below, in a scene without a sky.
  Color ambientAbove{0.62f, 0.66f, 0.74f, 1};
  Color ambientBelow{0.42f, 0.40f, 0.38f, 1};
};

}  // namespace coachline
