/*
 * Implements the small operations on the shared drive state, with settings read from the save on
 * each call.
 */
#include "core/the_manager.h"

#include "core/save_keys.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"

namespace coachline {

std::string NameOf(EventTypeOnline type) {
  // Indexed by the enum's value, so the order must match `EventTypeOnline`.
  constexpr const char* kNames[] = {"FreeRoam", "Race", "DragRace", "Drift"};
  return kNames[static_cast<int>(type)];
}

int TheManager::currentGraphicsLevel() { return keys::CurrentGraphicsLevel.Get(); }

int TheManager::currentGearShiftingType() { return keys::CurrentGearShiftingType.Get(); }

bool TheManager::shouldRewardedVideoEnabled() {
  constexpr double kPauseSeconds = 1800;
  // `lastWatchedRewarded` starts at -1800, so a first video needn't wait: at time 1 the difference
  // is already 1801.
  return Time::Now() - lastWatchedRewarded > kPauseSeconds;
}

void TheManager::SetControllerType(const std::string& controllerType) {
  keys::ControllerType.Set(controllerType);
}

std::string TheManager::GetControllerType() { return keys::ControllerType.Get(); }

void TheManager::UpdateGameHour(float timeMinutes) {
  theGameHour += timeMinutes / 60;
  // 23.75 plus 30 minutes is 24.25, which wraps to 0.25.
  if (theGameHour >= 24) theGameHour -= 24;
}

void TheManager::EventParentInstantiate() {
  currentEventParent = Instantiate(Resources::RequireTemplate("Events/EventsParent"), kZero);
}

}  // namespace coachline
