#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace coachline {

/// Templates of a `Figure`, in varied clothes.
std::vector<Template> PassengerLooks();
Template ConductorLook();
/// The poses that passengers wait in.
std::vector<std::string> WaitingPoses();
/// A row of cheering spectators along z, who face +x (`side` 1) or -x (-1).
Template CrowdLook(int side);

/// "People/Luggage/N": the suitcases as they lie in the hold.
void RegisterLuggage();

}  // namespace coachline
