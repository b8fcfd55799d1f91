#pragma once

#include "engine/base/color.h"
#include "engine/render/renderer.h"

namespace coachline {

/// The glare round a lamp. All flares without a material of their own are drawn in one call.
class LensFlare : public Renderer {
 public:
  static constexpr bool kCloneable = true;

  void Collect(DrawList& list) override;

  Color color{1, 1, 1, 1};
  float brightness = 1;      ///< 0 hides it; it grows and brightens up to 1 and beyond.
  float size = 1.5f;         ///< Metres across at brightness 1.
  bool directional = false;  ///< Seen only from the side that its object's +z points to.
};

}  // namespace coachline
