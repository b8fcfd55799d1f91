#pragma once

#include "content/models/bus/bus_plan.h"

namespace coachline {

class BusWiperSystem;
class LensFlaresArray;
class StockCarProperties;

/// The driver, both dashboards, the instruments and the live mirrors; fills the record's pieces.
void BuildCab(const BusPlan& plan, GameObject& chassis, StockCarProperties& record);
void BuildWipers(const BusPlan& plan, GameObject& chassis, BusWiperSystem& system);
/// The six light groups.
void BuildLights(const BusPlan& plan, GameObject& chassis, LensFlaresArray& lights);

}  // namespace coachline
