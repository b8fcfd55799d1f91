#pragma once

// The current bus's saved look, and the shared materials that carry it.

#include <string>

namespace coachline {

class StockCarProperties;

namespace TheManager {

/// Loads the shared materials into the hub.
void GetMaterials();
/// Loads the current bus's part ids; with true, first the id of the bus itself. A bus, rim, tyre or
/// vinyl that the game doesn't have gives way to the stock one.
void GetCurrentCarValues(bool getRealCarValues);
/// Paints the shared materials in the current bus's saved look, or its stock look if it has none.
void SetPartColors();
/// Paints them in a model's factory look.
void SetStockColors(const StockCarProperties& bus);
void SetBrakeMaterial(float emmissive);

}  // namespace TheManager

std::string RimPath(const std::string& rimID);
std::string TirePath(const std::string& tireType, const std::string& tireSizeID);

}  // namespace coachline
