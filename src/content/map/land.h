#pragma once

#include <vector>

#include "content/map/map_records.h"

namespace coachline {

/// The land as it lay before any road was built. All water stands at height 0.
struct Land {
  struct Hill {
    Vec2 at{0};
    float radius = 0;
    float height = 0;
  };

  /// The height with neither river, lake nor sea cut into it.
  float DryHeight(Vec2 at) const;
  float Height(Vec2 at) const;
  /// Metres to the nearest sea shore; negative at sea.
  float InlandDistance(Vec2 at) const;
  /// Metres to the middle of the river, which is exact only within its valley.
  float RiverDistance(Vec2 at) const;
  /// How much of a place is sand dunes, 0..1.
  float Dunes(Vec2 at) const;
  /// The smallest district that holds a place, or null.
  const District* DistrictAt(Vec2 at, float margin = 0) const;

  float westCoast = 0;
  float southCoast = 0;
  Vec2 lake{0};
  float lakeRadius = 0;
  Polyline river;  ///< Runs from north to south.
  std::vector<Hill> hills;
  std::vector<District> districts;
  std::vector<Plot> levelled;  ///< Land that is brought to its plot's height.
};

/// Smooth, repeatable noise in 0..1 with features about `metres` wide.
float LandNoise(Vec2 at, float metres, unsigned seed = 0);

}  // namespace coachline
