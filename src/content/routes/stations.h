#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// Adds the parent of the `BusStations`, with their routes and destinations, and returns it. This
/// is all that the garage needs of them.
GameObject& BuildStations(GameObject& parent);

}  // namespace coachline
