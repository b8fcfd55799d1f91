#pragma once

#include "engine/base/math.h"

namespace coachline {

/// What the shaders know about the pass being drawn; it mirrors `View` in common.glsl.
struct ViewUniforms {
  Mat4 viewProjection{1};
  Mat4 screenToRay{1};
  Mat4 worldToShadow{1};
  Vec4 eye;           ///< w: 1 for a perspective view.
  Vec4 forward;       ///< w: the near clip.
  Vec4 towardsLight;  ///< w: a shadow texel in metres.
  Vec4 light;         ///< w: a shadow texel in texture coordinates.
  Vec4 ambientAbove;
  Vec4 ambientBelow;
  Vec4 zenith;      ///< w: 1 when reflections show studio lamps instead of a sky.
  Vec4 horizon;     ///< w: one over the depth at which the haze is complete.
  Vec4 glare;       ///< w: how bright the stars are.
  Vec4 cloudLit;    ///< w: cover.
  Vec4 cloudShade;  ///< w: drift.
  Vec4 weather;     ///< x: fogginess.
};

}  // namespace coachline
