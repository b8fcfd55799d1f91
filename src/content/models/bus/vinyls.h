#pragma once

namespace coachline {

/// "Vinyls/Plain/", "Vinyls/Colorful/" and "Vinyls/Camouflage/", each with a blank "000". A vinyl
/// covers one side of a bus: the tail at its left edge, the nose at its right, the roof on top.
void RegisterVinyls();

}  // namespace coachline
