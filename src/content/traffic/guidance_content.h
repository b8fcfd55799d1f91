#pragma once

#include "content/map/world_map.h"
#include "engine/scene/game_object.h"

namespace coachline {

class MenuController;

/// Builds the road points, the route finder, both guidance lines and each station's guidance
/// triggers under `world`, and hands the controller what it switches.
void BuildGuidance(GameObject& world, const WorldMap& map, MenuController& menu);

void RegisterGuidanceResources();

}  // namespace coachline
