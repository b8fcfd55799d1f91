#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace coachline {

/// The light and air of a scene at one moment. Light is linear; sky colours are as displayed.
struct Atmosphere {
  /// Even light with no sky, for scenes without a sun.
  static Atmosphere Studio() { return {}; }

  Vec3 towardsLight{-0.36f, 0.80f, -0.48f};  ///< The sun, or the moon at night.
  Vec3 light{0.62f, 0.60f, 0.56f};
  Vec3 ambientAbove{0.56f, 0.58f, 0.62f};
  Vec3 ambientBelow{0.34f, 0.33f, 0.32f};
  bool shadows = false;

  bool hasSky = false;
  Vec3 zenith{0.50f, 0.54f, 0.60f};
  Vec3 horizon{0.70f, 0.72f, 0.76f};
  Vec3 glare{0};  ///< Round the sun or moon.
  Vec3 cloudLit{1};
  Vec3 cloudShade{1};
  float cloudCover = 0;
  float cloudDrift = 0;
  float stars = 0;
  bool farHills = false;
  float fogginess = 0;
};

inline Vec3 ToVec3(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
/// The shaders take the display's gamma as 2, which costs one multiplication to undo.
inline Vec3 ToLinear(Color color) { return ToVec3(color) * ToVec3(color); }

}  // namespace coachline
