#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/physics/physics_material.h"

namespace coachline {

/// Give these to ground colliders. Ground without one of them drives like asphalt.
const PhysicsMaterial* DirtRoadMaterial();
const PhysicsMaterial* TerrainMaterial();

/// How a kind of ground treats a tyre.
struct GroundSurface {
  float forwardStiffness;
  float sidewaysStiffness;
  float damping;           // N m per rad/s
  float slipThreshold;     // above it the tyre smokes and squeals
  std::string_view sound;  // under "Audios/Vehicle/"
  Color smoke;
};

inline constexpr GroundSurface kAsphalt{1, 1, 0.25f, 0.28f, "Skid", Rgb(0xe8e8e8, 0.5f)};
inline constexpr GroundSurface kDirt{0.85f, 0.85f, 1.5f, 0.25f, "SkidDirt", Rgb(0xb99468, 0.5f)};
inline constexpr GroundSurface kGrass{0.8f, 0.8f, 3, 0.25f, "SkidDirt", Rgb(0x8f8a5c, 0.4f)};
inline constexpr GroundSurface kSand{0.75f, 0.75f, 6, 0.22f, "SkidDirt", Rgb(0xe2c48e, 0.5f)};

/// The terrain's layers 0 and 3 are sand.
constexpr bool IsSandLayer(int layer) { return layer == 0 || layer == 3; }

}  // namespace coachline
