#pragma once

#include <array>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace coachline {

inline constexpr float kNavCellMetres = 0.25f;
inline constexpr int kNavTileCells = 128;
inline constexpr float kNavTileMetres = kNavCellMetres * kNavTileCells;
/// How far beyond its edge a tile needs to know the ground.
inline constexpr float kNavTileMargin = kNavCellMetres * 4;

struct NavTriangle {
  std::array<Vec3, 3> corners;
  int area = 0;
};

/// Detour's data for one tile, which the receiver frees; null where nothing is walkable.
struct BakedTile {
  unsigned char* data = nullptr;
  int size = 0;
};

/// Each polygon's flags are its area's bit.
BakedTile BakeTile(glm::ivec2 tile, const std::vector<NavTriangle>& ground,
                   const std::vector<NavBlocker>& blockers);

}  // namespace coachline
