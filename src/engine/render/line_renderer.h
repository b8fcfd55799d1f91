#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace coachline {

/// A ribbon through points. Its texture runs along it in u.
class LineRenderer : public Renderer {
 public:
  static constexpr bool kCloneable = true;

  void Collect(DrawList& list) override;

  std::vector<Vec3> points;
  bool worldSpace = true;
  bool flat = true;  ///< Lies on the ground, or else turns to the camera.
  float width = 1;
  float metresPerRepeat = 0;  ///< Counted back from the last point; 0 stretches the texture once.
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
};

}  // namespace coachline
