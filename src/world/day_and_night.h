#pragma once

#include <vector>

#include "engine/render/fwd.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// Dresses the world for day or night as the sky's hour passes: windows, lamps and traffic lights.
class DayAndNight : public Component {
 public:
  /// A material that glows at night.
  struct DayNightSystem {
    MaterialPtr _material;
    TexturePtr _dayTexture, _nightTexture;  // optional
  };

  Ref<Sky> todSky;
  MaterialPtr mainBuildingMaterial;
  std::vector<DayNightSystem> _DayNight;
  RefList<GameObject> nightObjects;
  bool nightTime = false;

  void ApplyLook(bool night) const;
  void Update() override;
};

}  // namespace coachline
