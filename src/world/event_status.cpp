/*
 * Tallies the challenges per kind and overall by counting starter templates and adding up saved
 * levels. `GetEventsStatus` clears the old tallies first, so it can run again without counting
 * twice.
 */
#include "world/event_status.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/scene/resources.h"
#include "world/event_properties.h"

namespace coachline {

float EventStatus::Tally::Fraction() const {
  // The clamp holds the result at 1 if the saved levels add up to more than the templates found.
  return count == 0 ? 0 : Clamp01(static_cast<float>(completed) / static_cast<float>(count));
}

void EventStatus::Awake() {
  if (!Instance) Instance = this;
}

void EventStatus::GetEventsStatus() {
  const bool online = TheManager::onlineMode;
  kinds = {};
  total = {};
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    const std::string kind = kKinds[i];
    const bool ownKeys = online && (kind == "DriftExtreme" || kind == "TimeTrial");
    // One range serves as the starters' levels and as the lines' numbers.
    for (int n = 0; n < (online ? 4 : 6); ++n) {
      kinds[i].count += static_cast<int>(Resources::List<Template>(StarterFolder(n) + kind).size());
      kinds[i].completed +=
          keys::EventLevel(kind, (ownKeys ? "Online" : "") + std::to_string(n)).Get();
    }
    total.count += kinds[i].count;
    total.completed += kinds[i].completed;
  }
  totalEventCompletedPercentage = total.Fraction();
}

}  // namespace coachline
