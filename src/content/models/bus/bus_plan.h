#pragma once

#include "content/models/bus/bus_decals.h"
#include "content/models/bus/bus_materials.h"
#include "content/models/bus/shell.h"

namespace coachline {

/// A design laid out: its shells and where they are cut open. Sides are 1 (right) and -1.
struct BusPlan {
  explicit BusPlan(const BusDesign& design);

  /// The shell that carries the grille.
  const Shell& Face() const { return bonnet ? *bonnet : body; }
  const std::vector<Area>& Panes(int side) const { return side > 0 ? rightPanes : leftPanes; }
  /// Windows, doorways and hatches.
  std::vector<Area> Openings(int side) const;
  /// Whether the cabin's floor on that side is taken up by a doorway at `z`, give or take `margin`.
  bool InDoorway(int side, float z, float margin) const;
  float UpperFloor() const { return bus.upperDeck->x - 0.62f; }

  const BusDesign& bus;
  Shell body;
  std::optional<Shell> bonnet;
  std::vector<Area> rightPanes, leftPanes;
  std::vector<Area> screens;  ///< The windscreen first.
  Area rearWindow, sign;
  std::array<Area, 2> doorways;
  std::vector<Area> hatches;
  Area headLamp, tailLamp;
};

/// Sticks a picture on a shell.
void Stick(BusPiece& piece, const Shell& shell, Decal decal, Area area,
           Finish finish = Finish::Decal, Color tint = kWhite);

}  // namespace coachline
