#pragma once

namespace coachline {

/// Traffic, rain and the no-gravity zones.
void RegisterWorldSounds();

}  // namespace coachline
