#pragma once

namespace coachline {

/// The click of a button, traffic, rain and the no-gravity zones.
void RegisterWorldSounds();

}  // namespace coachline
