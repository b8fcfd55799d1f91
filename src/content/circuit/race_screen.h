#pragma once

#include "engine/render/fwd.h"

namespace coachline::circuit {

class UiManager;

/// Gauges, standings, start lights, map, the result, and the template of the pause menu.
void BuildRaceScreen(UiManager& race, TexturePtr map);

}  // namespace coachline::circuit
