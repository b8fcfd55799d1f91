/*
 * Compares the index of a lock with the career level and shows or hides its barrier, minimap and
 * navigation objects to match.
 */
#include "drive/road_locks.h"

#include "core/pref_manager_for_station.h"

namespace coachline {
namespace {

/// This barrier never stands, although guidance avoids its roads until its level.
constexpr size_t kBarrierlessLock = 2;

// The lists may differ in length or hold empty slots; such a piece is skipped.
void Show(const RefList<GameObject>& pieces, size_t lock, bool shown) {
  if (lock < pieces.size() && pieces[lock]) pieces[lock]->SetActive(shown);
}

}  // namespace

void RoadLocking::UnlockRoads() {
  const int level = PrefManagerForStation::GetCareerLevel();
  for (size_t lock = 0; lock < RoadLocksForNavigationClose.size(); ++lock) {
    // At level 3, locks 0, 1 and 2 are open and lock 3 is closed.
    const bool open = static_cast<int>(lock) < level;
    Show(RoadLocksForNavigationOpen, lock, open);
    Show(RoadLocksForNavigationClose, lock, !open);
    // Barriers are only hidden here: a closed lock leaves its barrier as the scene has it.
    if (open || lock == kBarrierlessLock) {
      Show(RoadLocks, lock, false);
      Show(RoadLocksForMinimap, lock, false);
    }
  }
}

}  // namespace coachline
