#pragma once

namespace coachline {

/// What the assembly hangs on a bus, and what its collisions leave behind: "Misc/" templates, the
/// skid material and "PlayerIconMinimap".
void RegisterBusEffects();

}  // namespace coachline
