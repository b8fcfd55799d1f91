#pragma once

namespace coachline {

/// Registers the sounds of a bus under "Audios/Vehicle/", and those of its cabin.
void RegisterVehicleClips();

}  // namespace coachline
