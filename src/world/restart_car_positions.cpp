/*
 * Gathers the restart points open at the saved career level, once, on starting.
 */
#include "world/restart_car_positions.h"

#include "core/pref_manager_for_station.h"

namespace coachline {

void RestartCarPositions::Start() {
  const int level = PrefManagerForStation::GetCareerLevel();
  int opensAt = 2;
  for (const auto* locked : {&Lvl2LockPoints, &Lvl3LockPoints, &Lvl4LockPoints, &Lvl5LockPoints}) {
    // The count rises on every pass, pairing the lists with levels 2 to 5; level 3 adds the first
    // two.
    if (level >= opensAt++) points.insert(points.end(), locked->begin(), locked->end());
  }
  points.insert(points.end(), NonLockPoints.begin(), NonLockPoints.end());
}

}  // namespace coachline
