#pragma once

#include "content/map/scenery/scenery.h"

namespace coachline {

enum class Plant { Oak, Poplar, Pine, Palm, Bush, Cactus, Rock };

/// Puts a plant on the ground with a size, turn and shade of its own; `solid` gives it a trunk
/// that stops a bus.
void PlacePlant(Scenery& scenery, Group group, Plant plant, Vec3 foot, bool solid);
/// A street lamp whose arm reaches forwards, with its night glow and pool of light.
void PlaceLamp(Scenery& scenery, const MapPose& foot, float height = 8);
/// A bench that faces forwards.
void PlaceBench(Scenery& scenery, Group group, const MapPose& foot);
void PlaceParkedCar(Scenery& scenery, const MapPose& foot);
/// Draws a soft pool of light on the ground at night.
void PlaceLightPool(Scenery& scenery, const MapPose& middle, float metresAcross);

}  // namespace coachline
