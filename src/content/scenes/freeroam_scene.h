#pragma once

namespace coachline {

/// Registers the driving scene "Freeroam" and the resources of its world.
void RegisterFreeroamScene();

}  // namespace coachline
