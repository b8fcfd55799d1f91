/*
 * Builds the text for a speed camera's target and the resource folder of a level's starters.
 */
#include "world/event_properties.h"

#include <cmath>

#include "core/the_manager.h"
#include "engine/base/format.h"

namespace coachline {

std::string SpeedCameraKeeper::RequiredSpeedText() const {
  // Rounding up first keeps the format from rounding down: 80.2 shows as 81.
  return fmt::format("{:.0f} {}", std::ceil(requiredSpeed * TheManager::mileMultiplier),
                     TheManager::currentSpeedUnit);
}

std::string StarterFolder(int level) {
  return fmt::format("{}/EventStarters/{}/", TheManager::onlineMode ? "EventsOnline" : "Events",
                     level);
}

}  // namespace coachline
