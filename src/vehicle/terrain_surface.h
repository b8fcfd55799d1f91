#pragma once

#include <vector>

#include "engine/physics/terrain_collider.h"

namespace coachline::TerrainSurface {

/// One weight per layer of the active terrain under a position; empty without a terrain.
inline std::vector<float> GetTextureMix(Vec3 position) {
  const TerrainCollider* terrain = TerrainCollider::Active();
  return terrain ? terrain->LayerWeightsAt(position) : std::vector<float>();
}

}  // namespace coachline::TerrainSurface
