#pragma once

#include "content/map/scenery/scenery.h"

namespace coachline {

class GamePlayManager;
class MenuController;

// The things of the world that the game's rules react to.

/// The bus's start points offline and online, and where pickups may be offered.
void BuildStartPoints(GameObject& world, const WorldMap& map, GamePlayManager& manager);
/// The water that sends a bus back, and the points on the roads that it is sent to.
void BuildRestartZone(GameObject& world, const WorldMap& map, MenuController& menu);
/// The areas' roots and links, the colliders that name them, and the triggers that show them again.
void BuildAreas(Scenery& scenery, GamePlayManager& manager);
void BuildRoadLocks(GameObject& world, const WorldMap& map, MenuController& menu);
/// What the map camera sees.
void BuildMapLayer(GameObject& world);
/// Collectibles, breakables, moving obstacles, the no-gravity pad and the lake's creature.
void BuildPlaythings(Scenery& scenery);
/// Arrows and words on the asphalt, projected as decals.
void BuildRoadDecals(Scenery& scenery);

/// A spinning trigger that floats over a place on the ground.
GameObject& AddPickup(GameObject& parent, const char* tag, Vec3 ground, MeshPtr mesh);
/// Pickup sets, building atlases and rain.
void RegisterWorldResources();

}  // namespace coachline
