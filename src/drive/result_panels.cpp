/*
 * Plays the results of an event as a chain of coroutines kept in one handle, so that showing again
 * or hiding stops the step in progress. After a flash the chain branches: a finish counts up a
 * route's bill or a challenge's prize and ends with the double-cash offer, while a failure may
 * offer nitro for a video. The saved cash is taken to hold the reward already, so the balance
 * before it is found by subtraction.
 */
#include "drive/result_panels.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/camera_views.h"
#include "drive/drive_distances.h"
#include "drive/event_finish.h"
#include "drive/event_start.h"
#include "drive/hud_map.h"
#include "drive/passenger_comfort.h"
#include "drive/rewarded_boosts.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "online/online_car_manager.h"
#include "online/the_manager_online.h"
#include "services/game_analytics.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

constexpr float kPrizeCountSeconds = 2;
constexpr float kRowPauseSeconds = 0.4f;
constexpr float kRefusalDelaySeconds = 3;
constexpr Color kOwnRow = Rgb(0x54dd86);

std::string Amount(double value) { return FormatNumber(value, "n0"); }

}  // namespace

void ResultPanels::Show(bool finished) {
  // A jump is judged without ever having been started.
  auto& start = Topic<EventStart>();
  if (!TheManager::onlineMode && !start.IsStarted()) start.KeepDescriptor();
  // Also stops a sequence that is still running, so two of them never write to the same labels.
  Hide();
  running = StartSequence(FinishedGameCoroutine(finished));
}

void ResultPanels::Hide() {
  running.Stop();
  ShowAll({finishedParent, finishedTextParent, finishedTotalParent, finishedCashPivot,
           finishedParentforBus, _continueButtonBus, FinalPanelOnline, continueEventButtonParent,
           continueRacingBtnObj, continueNoThanks, doubleCashButtonParent, doubleCashNoThanks,
           eventFailedParent, finalButtonsParent, watchVideoNitroParent, videoAdNoThanksObj},
          false);
  // The rows are made transparent rather than inactive; `FinalPanelCounter` brings them back one
  // at a time.
  for (const Row& row : routeRows) row.object->Get<Widget>()->alpha = 0;
}

bool ResultPanels::IsShown() const {
  // The handle covers the opening moments, when neither panel is up yet; the panels cover the time
  // after the sequence has run out.
  return running.Running() || finishedParent->ActiveSelf() || finishedParentforBus->ActiveSelf();
}

void ResultPanels::Flash() const {
  flashEvent->SetActive(true);
  TheManager::AlphaTweener(flashEvent);
}

Sequence ResultPanels::FinishedGameCoroutine(bool finished) {
  MenuController& menu = Menu();
  const EventRecord& event = Topic<EventStart>().Current();
  const auto report =
      TheManager::onlineMode ? GameAnalytics::EventCompletedOnline : GameAnalytics::EventCompleted;
  report(event.eventType, event.eventNo, finished);
  // Set before anything else reads it: the standings, the count-up and later the doubling in
  // `RewardedBoosts` all work from this copy.
  totalReward = event.cashReward;
  finishedCashLabel->text = "0";
  Topic<HudMap>().activeIconsOnMap(true);
  Topic<EventStart>().ShowEventButtons(false);
  ShowAll({menu.gamePlayParent, Topic<CameraViews>().finishedEventCinematicFade}, false);
  Flash();
  co_await RealSeconds(0.1f);

  menu.ResetCarInputs();
  // Follows the reset of the inputs, so that the reset cannot release the handbrake again.
  TheManager::vehicle_controller->handbrakeInput = 1;
  if (TheManager::onlineMode) FillStandings();
  if (finished) {
    co_await FinishCheck();
  } else {
    co_await FailureCheck();
  }
}

Sequence ResultPanels::FinishCheck() {
  const bool online = TheManager::onlineMode;
  const bool route = Topic<EventStart>().Current().IsRoute();
  finishedParentforBus->SetActive(route);
  ShowAll({finishedParent, finishedTextParent}, !route);
  co_await RealSeconds(online ? 3 : 2);
  Flash();
  co_await RealSeconds(0.1f);

  finishedTextParent->SetActive(false);
  FinalPanelOnline->SetActive(online);
  finishedTotalParent->SetActive(true);
  // Opens with the balance before the reward: with 5,000 saved and a reward of 1,000 it shows
  // 4,000, and ends at 5,000.
  totalCashLabel->text = Amount(keys::Cash.Get() - totalReward);
  totalDiamondLabel->text = Amount(keys::Diamond.Get());
  co_await RealSeconds(0.2f);
  finishedCashPivot->SetActive(!route);
  co_await RealSeconds(1);

  if (route) {
    co_await CountBill();
  } else if (totalReward != 0) {
    co_await CountPrize();
  }
  // The count-up stops before its share reaches 1, so its last frame can fall short. The exact
  // amounts are written here, also when the reward was 0 and nothing was counted.
  finishedCashLabel->text = Amount(totalReward);
  totalCashLabel->text = Amount(keys::Cash.Get());
  co_await OfferDoubleCash(route);
}

Sequence ResultPanels::CountPrize() {
  TheManager::ScaleTweener(finishedCashPivot);
  const int before = keys::Cash.Get() - totalReward;
  // Real time keeps the count at two seconds whatever the time scale. At a share of 0.25, a reward
  // of 1,000 shows 250, and the balance has risen by the same 250.
  for (float share = 0; share < 1; share += Time::RealDelta() / kPrizeCountSeconds) {
    // One rounded amount for both, or the two labels may disagree by one in a frame.
    const int shown = RoundToInt(share * static_cast<float>(totalReward));
    finishedCashLabel->text = Amount(shown);
    totalCashLabel->text = Amount(before + shown);
    co_await NextTick();
  }
}

Sequence ResultPanels::CountBill() {
  const auto& fare = Topic<PassengerComfort>();
  // Metres are cut to whole kilometres, so 12,900 is billed as 12.
  const int kilometres = static_cast<int>(Topic<DriveDistances>()._totalDistance / 1000);
  // The minutes are those past the whole hours, which stand before them once there are any.
  const auto& finish = Topic<EventFinish>();
  co_await FinalPanelCounter(routeRows[0], finish._totalEventTime, " MIN", finish._totalEventHours);
  co_await FinalPanelCounter(routeRows[1], kilometres, " KM", 0);
  co_await FinalPanelCounter(routeRows[2], fare.price, "", 0);
  co_await FinalPanelCounter(routeRows[3], fare.penaltyPrice, "", 0);
  // What is paid is the fare less the penalty: 500 with a penalty of 80 leaves 420.
  co_await FinalPanelCounter(routeRows[4], fare.price - fare.penaltyPrice, "", 0);
  Topic<DriveDistances>()._totalDistance = 0;
  _continueButtonBus->SetActive(true);
}

// The arguments are taken by value, so the coroutine owns them across its suspensions.
Sequence ResultPanels::FinalPanelCounter(Row row, int value, std::string suffix, int hours) {
  // Two hours and a value of 10 read "2 H 10 MIN"; with no hours the prefix stays empty.
  const std::string prefix = hours > 0 ? Amount(hours) + " H " : "";
  row.object->Get<Widget>()->alpha = 1;
  TheManager::ScaleTweener(row.object);
  // This count runs on game time and takes one second at a time scale of 1. The exact value is
  // written after the loop.
  for (float share = 0; share < 1; share += Time::Delta()) {
    std::string text = prefix;
    row.value->text = text.append(Amount(share * value)).append(suffix);
    co_await NextTick();
  }
  row.value->text = prefix + Amount(value) + suffix;
  co_await RealSeconds(kRowPauseSeconds);
}

Sequence ResultPanels::OfferDoubleCash(bool route) {
  // With no video ready there is nothing to offer, so the plain continue button comes up at once,
  // except for a route, where `CountBill` has already shown one.
  if (!Topic<RewardedBoosts>().RewardedReady()) {
    Topic<EventFinish>().sameEventList.clear();
    continueEventButtonParent->SetActive(!route);
    co_return;
  }
  doubleCashButtonParent->SetActive(true);
  co_await RealSeconds(kRefusalDelaySeconds);
  // A route's own button is there already.
  doubleCashNoThanks->SetActive(!route && doubleCashButtonParent->ActiveSelf());
}

void ResultPanels::ShowRacingContinue() const {
  ShowAll({doubleCashButtonParent, doubleCashNoThanks}, false);
  // After a finish this panel is active only for events other than routes, so a route does not get
  // a second continue button.
  continueEventButtonParent->SetActive(finishedParent->ActiveSelf());
  totalCashLabel->text = Amount(keys::Cash.Get());
}

Sequence ResultPanels::FailureCheck() {
  ShowAll({finishedParent, eventFailedParent}, true);
  co_await RealSeconds(3);
  // Nitro is offered only offline, to a bus at nitro level 0 and with a video ready. Otherwise the
  // final buttons come straight away.
  if (TheManager::onlineMode || TheManager::currentNitroLevel != 0 ||
      !Topic<RewardedBoosts>().RewardedReady()) {
    finalButtonsParent->SetActive(true);
    co_return;
  }
  Flash();
  eventFailedParent->SetActive(false);
  watchVideoNitroParent->SetActive(true);
  // The refusal appears later than the offer, and this wait runs on game time, unlike the one
  // above.
  co_await GameSeconds(2.5f);
  videoAdNoThanksObj->SetActive(true);
}

void ResultPanels::ContinueWithoutNitro() const {
  ShowAll({watchVideoNitroParent, videoAdNoThanksObj}, false);
  ShowAll({eventFailedParent, finalButtonsParent}, true);
}

void ResultPanels::FillStandings() const {
  std::vector<std::string> names = Menu().gpm->CompleteList;
  // The names already listed are those who finished earlier, so the player's index equals their
  // number: after two of them, the player gets row 2, counted from 0.
  const std::size_t own = names.size();
  names.push_back(TheManager::carObject->Get<TheManagerOnline>()->DisplayName());
  for (const Cars& car : OnlineCarManager::CarList()) {
    // The player's own car is passed over because its name has just been added.
    if (!car.carTransform || car.carTransform == TheManager::carObject) continue;
    const TheManagerOnline& rival = *car.carTransform->Get<TheManagerOnline>();
    // Rivals who have finished come from the completed list; adding them here would list them
    // twice.
    if (!rival.HasFinished()) names.push_back(rival.DisplayName());
  }
  // Names beyond the last label are dropped. There must be at least as many score labels as name
  // labels, since only the names' size is checked.
  for (std::size_t row = 0; row < std::min(names.size(), namesTxt.size()); ++row) {
    namesTxt[row]->text = names[row];
    if (row == own) namesTxt[row]->color = kOwnRow;
    // The reward is divided by the place in whole numbers: 1,000 gives 1,000, 500 and 333 for the
    // first three rows.
    scoresTxt[row]->text = std::to_string(totalReward / static_cast<int>(row + 1));
  }
}

}  // namespace coachline
