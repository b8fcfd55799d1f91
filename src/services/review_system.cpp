/*
 * Decides when to ask whether the player enjoys the game, and opens the store's page on a yes. The
 * decision rests on the saved FirstOpened, which goes from never checked through unanswered to
 * settled, and on `once`, which tells a later run from the first.
 */
#include "services/review_system.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/storage/settings.h"
#include "services/daily_rewards.h"

namespace coachline {
namespace {

// The values of "firstopened".
constexpr int kNeverChecked = 0, kUnanswered = 1, kSettled = 2;

}  // namespace

void ReviewSystem::CheckDaily() const {
  if (!DailyRewards::Instance->canTakeReward) ShowReview();
}

void ReviewSystem::ShowReview() const {
  if (keys::FirstOpened.Get() == kNeverChecked) {
    keys::FirstOpened.Set(kUnanswered);
    once = false;
  }
  if (keys::FirstOpened.Get() != kUnanswered) return;
  // In a later run `once` is still true: the state is settled and the panel shown straight away,
  // for the last time. In the first run it is false, so the state stays open and garage visits 2
  // and 4 ask.
  if (once) keys::FirstOpened.Set(kSettled);
  const int visit = TheManager::mainGarageOpenedCount;
  if (once || visit == 2 || visit == 4) _enjoyingAskParent->SetActive(true);
}

void ReviewSystem::YesEnjoying() {
  _enjoyingAskParent->SetActive(false);
  keys::FirstOpened.Set(kSettled);
  StartSequence(Review());
  LogDebug("Review Panel Opened");
}

Sequence ReviewSystem::Review() {
  co_await NextTick();
  if (!TheDevice().OpenUrl(Settings::Current().Get("storeUrl")))
    LogDebug("ReviewErrorCode :NoStoreAddress");
}

}  // namespace coachline
