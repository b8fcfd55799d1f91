/*
 * Fills the objectives panel, pays out rewards and counts down a window of seven days. Enabling
 * the panel makes the cards and starts the timer, and ClosePanel destroys them so that the next
 * opening can make them afresh. The window's start is a stored key, so time also passes while the
 * panel is closed.
 */
#include "garage/objectives.h"

#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "garage/garage_menus.h"

namespace coachline {
namespace {

constexpr int kWindowSeconds = 7 * 24 * 60 * 60;

}  // namespace

void ObjectiveManager::OnEnable() {
  // A new window opens only the first time that the panel is shown in a visit.
  if (!std::exchange(opened, true) && keys::ObjTime.Get() == 0) {
    keys::ObjTime.Set(1);
    keys::ObjCurDate.Set(WallClock::Now());
  }
  FillCards();
  StartSequence(checkTimeDone());
}

void ObjectiveManager::FillCards() {
  for (int key = 0; key < std::ssize(_cards); ++key) {
    const Cards& card = _cards[key];
    const ObjectivePrefab widgets = makeCard(key);
    widgets.rewardLabel->text = card.rewardTitle;
    widgets.rewardAmount->text = std::to_string(card.reward);
    widgets.conditionLabel->text = card.canTake ? card.winCondition : card.firstStatus;
    widgets.getRewardButton->SetActive(card.canTake && keys::Objective(key).Get() != 1);
  }
}

void ObjectiveManager::GetRewardButton(int key) {
  rewardTakenParent->SetActive(true);
  // A key out of range throws here, before any cash is added.
  rewardCashLbl->text = std::to_string(_cards.at(key).reward);
  keys::Cash.Add(_cards[key].reward);
  // FillCards reads this mark and leaves the button off the next time.
  keys::Objective(key).Set(1);
  Garage<GarageMenus>().UpdateMainLabels();
}

void ObjectiveManager::ClosePanel() {
  for (const auto& card : cardParent->Children()) DestroyImmediate(card);
  Owner().SetActive(false);
}

void ObjectiveManager::ContinueButton() {
  ClosePanel();
  rewardTakenParent->SetActive(false);
}

int ObjectiveManager::CheckGetTime() {
  const std::optional<DateTime> start = keys::ObjCurDate.Get();
  // No stored start counts as a window that is over: the timer clears ObjTime and shows zeros.
  if (!start) return -1;
  // The clamp keeps the cast and the subtraction within int, even after a large change of the
  // clock.
  const double elapsed = std::clamp<double>(WallClock::Now().SecondsSince(*start), -1e9, 1e9);
  return kWindowSeconds - static_cast<int>(elapsed);
}

// 90061 seconds read 01:01:01:01.
std::string ObjectiveManager::DisplayTime(int seconds) {
  const TimeSpan span(seconds);
  return fmt::format("{:02}:{:02}:{:02}:{:02}", span.days, span.hours, span.minutes, span.seconds);
}

Sequence ObjectiveManager::checkTimeDone() {
  while (true) {
    // A window that is over reads nought until the panel next opens a new one.
    const int left = CheckGetTime();
    if (left < 0) keys::ObjTime.Set(0);
    timer->text = DisplayTime(std::max(left, 0));
    co_await GameSeconds(1);
  }
}

}  // namespace coachline
