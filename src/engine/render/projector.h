#pragma once

#include <functional>
#include <optional>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace coachline {

/// Throws its (blended) material along its object's +z onto the ground: a blob shadow or a glow.
class Projector : public Renderer {
 public:
  static constexpr bool kCloneable = true;

  struct Ground {
    Vec3 point;
    Vec3 normal;
  };

  void Collect(DrawList& list) override;

  float orthographicSize = 1;  ///< Half the picture's extent along the object's y, metres.
  float aspectRatio = 1;       ///< Its extent along x over that along y.
  /// Where the ground is taken to be when there is no `findGround`, in metres along +z.
  float distance = 1;
  std::function<std::optional<Ground>(Vec3 origin, Vec3 direction)> findGround;
};

}  // namespace coachline
