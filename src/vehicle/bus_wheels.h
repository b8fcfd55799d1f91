#pragma once

// Rims, tyres and stance.

#include <string>

#include "engine/scene/ref.h"

namespace coachline {

class VehicleController;
class VehicleWheel;

/// Puts a rim on each wheel position, scaled to fit the tyre size. Returns them in order.
RefList<GameObject> FitRims(const RefList<GameObject>& positions, const std::string& rimID,
                            const std::string& tireSizeID);
RefList<GameObject> FitTires(const RefList<GameObject>& positions, const std::string& tireType,
                             const std::string& tireSizeID);
/// Leans wheels (in the controller's order) by `camber`, moves them out from their stock x to
/// match, and sets their travel.
void SetStance(const RefList<VehicleWheel>& wheels, float stockFrontX, float stockRearX,
               float camber, float height);

namespace TheManager {

/// The scale of a rim inside a tyre of this size.
float CurrentRimSize(const std::string& tireSizeID);
/// Notes a bus's wheel track, from which the stance is then set.
void SetStockPositionsOffer(const VehicleController& controller);
/// The stance of the current bus.
void SetSuspension(float camberValue, float heightValue);

}  // namespace TheManager
}  // namespace coachline
