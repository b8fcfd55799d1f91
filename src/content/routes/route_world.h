#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

class MenuController;

/// Puts into the driving scene what routes need: stations, tolls, fuel pumps, people and screens.
void BuildRouteWorld(GameObject& world, MenuController& menu);

/// The stations' icons, the parking target, the event timer, luggage and the sounds of events.
void RegisterRouteResources();

}  // namespace coachline
