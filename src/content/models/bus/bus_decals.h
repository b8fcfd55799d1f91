#pragma once

#include "engine/render/mesh_builder.h"

namespace coachline {

/// The small pictures that all buses share. Those at the nose are drawn for the right side, with
/// the middle of the bus at their right edge; a grille is half of one.
enum class Decal {
  TwinLamp,
  SweptLamp,
  RoundLamp,
  TailLamp,
  RoundTailLamp,
  Marker,
  SmileGrille,
  BarGrille,
  UprightGrille,
  Louvres,
  Plate,
  Halo,
  SpeedDial,
  RevDial,
  Switches,
  Screen
};

TexturePtr DecalSheet();
UvRect DecalArea(Decal decal);

}  // namespace coachline
