#pragma once

namespace coachline {

/// Every model of assets/buses.json, with the wheels, vinyls, materials and effects they use.
void RegisterBuses();

}  // namespace coachline
