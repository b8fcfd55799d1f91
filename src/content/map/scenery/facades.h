#pragma once

#include "engine/render/static_batch.h"

namespace coachline {

inline constexpr float kStoreyHeight = 3.4f;  // m
inline constexpr float kBayWidth = 3.2f;      // m

/// The bands of the building atlas. The first five are pale, for a vertex colour to tint.
enum class Facade {
  Flats,
  Balconies,
  Offices,
  Shutters,
  Shed,
  BlueGlass,
  GreenGlass,
  Shops,
  MoreShops
};

/// The building atlas with its windows dark or lit.
TexturePtr PaintFacades(bool night);
/// The one material of all buildings, whose atlas is swapped at nightfall.
MaterialPtr BuildingMaterial();
inline BatchStyle BuildingStyle() { return {BuildingMaterial()}; }

/// Draws the four walls of a block that stands on `base`. `firstBay` varies which windows show.
void DrawWalls(MeshBuilder& b, Vec3 base, Vec2 size, int storeys, Facade facade, int firstBay);
/// Makes later shapes of a building show their colour alone.
MeshBuilder& Blank(MeshBuilder& b);

}  // namespace coachline
