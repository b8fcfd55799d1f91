#pragma once

#include <array>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/scene/ref.h"

namespace coachline {

/// What a surface of a bus is made of. The first five take the player's paint.
enum class Finish {
  Body,
  Hood,
  Primary,
  Roof,
  Spoiler,
  Gloss,     ///< Shiny, in its vertex colours.
  Matt,      ///< Rubber and plastic, in its vertex colours.
  Cabin,     ///< The same with a little light of its own.
  Decal,     ///< Pictures from the sheet of `bus_decals.h`.
  TailLamp,  ///< The same, glowing with the brakes.
  Glow,      ///< The same, added as light.
  Windscreen,
  SideGlass,
  Count
};

inline constexpr Color kRubber = Rgb(0x17181b);
inline constexpr Color kPlastic = Rgb(0x2c2f35);
inline constexpr Color kChrome = Rgb(0xd9dee4);

/// One piece of a bus in the making: a mesh for each finish.
class BusPiece {
 public:
  /// The mesh of a finish, set to draw in a colour.
  MeshBuilder& operator()(Finish finish, Color tint = kWhite);
  /// Runs `draw` for the right side (1), then mirrored for the left (-1).
  void BothSides(const std::function<void(int side)>& draw);
  /// Hangs the meshes on `object` so that the point `pivot` of the drawing lies at its origin.
  void AttachTo(GameObject& object, const std::string& busID, Vec3 pivot = kZero) const;

 private:
  std::array<MeshBuilder, static_cast<int>(Finish::Count)> meshes;
};

MaterialPtr CarMaterial(const std::string& name);
/// "CarMaterials/" and each model's "BrakeLightMaterials/".
void RegisterBusMaterials();

}  // namespace coachline
