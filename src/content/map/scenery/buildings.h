#pragma once

#include "content/map/scenery/facades.h"
#include "content/map/scenery/scenery.h"

namespace coachline {

enum class Roof { Flat, Gable, Hipped, Stepped };

/// A building that fills a plot, with its front towards the plot's forward side.
struct Building {
  int storeys = 2;
  Facade facade = Facade::Flats;
  Color wall = kWhite;
  Roof roof = Roof::Flat;
  Color roofColor = Rgb(0x8c8a88);
  bool shops = false;  ///< The ground floor is shop fronts under awnings.
};

/// Draws a building and makes it solid. Its plinth reaches down into sloping land.
void PlaceBuilding(Scenery& scenery, Group group, const Plot& plot, const Building& building);
/// A pitched roof over a rectangle at height `eaves`, with its ridge along x.
void DrawPitchedRoof(MeshBuilder& b, Vec2 size, float eaves, float rise, float hip, Color tiles,
                     Color gable);

}  // namespace coachline
