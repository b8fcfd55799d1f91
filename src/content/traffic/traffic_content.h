#pragma once

#include "content/map/world_map.h"
#include "engine/scene/template.h"

namespace coachline {

/// Builds the lanes, lights, city areas and buses of the traffic under `world`. Returns the
/// manager's object, hidden until the world manager wakes it.
GameObject& BuildTraffic(GameObject& world, const WorldMap& map);
void BuildTrafficLights(GameObject& world, const WorldMap& map);

/// One template for each kind of car and lorry; an instance draws its own paint.
std::vector<Template> TrafficCarTemplates();
Template TrafficBusTemplate();

/// The closed line that a lane's vehicles follow.
Polyline LaneLine(const WorldMap& map, const Lane& lane);

}  // namespace coachline
