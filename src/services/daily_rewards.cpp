/*
 * Offers a reward for each 24 hours in a row of days, counted by the server's time and not the
 * device's. A readable reply in GetTimeFromWebsite leads to CheckDaily, which works out the day
 * from the stored start of the row, starts over if a day was missed, and updates the garage's
 * buttons and the cells. TakeReward pays, marks the day as taken and runs CheckDaily again, still
 * with the time of the last reply.
 */
#include "services/daily_rewards.h"

#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "garage/fleet.h"
#include "garage/garage_menus.h"
#include "garage/garage_rewards.h"
#include "services/game_analytics.h"
#include "services/review_system.h"
#include "services/server_link.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

constexpr double kDaySeconds = 24 * 60 * 60;
constexpr int kLastDay = DailyRewards::kDays - 1;
constexpr const char* kPrizeBus = "100";

bool IsTaken(int day) { return keys::DayReward(day).Get() == 1; }

}  // namespace

void DailyRewards::Awake() {
  if (!Instance) Instance = this;
}

void DailyRewards::Start() {
  if (TheDevice().networkReachable) GetTimeFromWebsite();
}

void DailyRewards::GetTimeFromWebsite() {
  GetSystem<ServerLink>().Get(*this, "/api/json/utc/now", [this](const JsonNode& reply) {
    const std::optional<DateTime> now = DateTime::ParseIso(reply["currentDateTime"].Text());
    if (!now) return;
    currentTimeFromWebsite = *now;
    // Without a stored start, the row begins at the time of this reply, which makes it day 0.
    if (!keys::LastDateTime.Exists()) keys::LastDateTime.Set(now->LocalIso());
    CheckDaily();
  });
}

void DailyRewards::ResetWeek() {
  for (int day = 0; day < kDays; ++day) keys::DayReward(day).Set(0);
  keys::LastDateTime.Set(currentTimeFromWebsite.LocalIso());
  currentDay = 0;
}

void DailyRewards::CheckDaily() {
  const std::optional<DateTime> anchor = DateTime::ParseIso(keys::LastDateTime.Get());
  if (anchor)
    currentDay = static_cast<int>(currentTimeFromWebsite.SecondsSince(*anchor) / kDaySeconds);
  // 30 hours after the start is day 1, as 30 / 24 is cut to a whole number. If day 0 wasn't taken
  // by then, the row starts again from now at day 0. It also restarts once its last day has
  // passed, or if the stored start can't be read.
  if (!anchor || currentDay > kLastDay || (currentDay > 0 && !IsTaken(currentDay - 1))) ResetWeek();
  // A clock that has gone back offers nothing until it has caught up.
  canTakeReward = currentDay >= 0 && !IsTaken(currentDay);

  GarageRewards& garage = Garage<GarageRewards>();
  garage.ShowDailyRewardsButtons(canTakeReward);
  if (canTakeReward && keys::CompletedTutorialGarage.Get() == 1) garage.OpenDailyRewards();
  for (int day = 0; day < kDays; ++day) {
    cells[day].done->SetActive(IsTaken(day));
    cells[day].take->SetActive(!IsTaken(day) && day == currentDay);
    cells[day].nextDay->SetActive(!IsTaken(day) && day != currentDay);
  }
  ReviewSystem::Instance->CheckDaily();
}

void DailyRewards::TakeReward(int day) {
  GameAnalytics::Clicked("DailyRewardsTake" + std::to_string(day));
  if (IsTaken(day)) return;
  if (day == kLastDay) GrantBus();
  (day == kLastDay ? keys::Diamond : keys::Cash).Add(rewards.at(day));
  keys::DayReward(day).Set(1);
  Garage<GarageMenus>().UpdateMainLabels();
  // Must follow the marking of the day: CheckDaily would otherwise find the reward still open and
  // could bring up the rewards menu again.
  CheckDaily();
  ShowSuccessScreen(day);
  MainGarageManager::Instance->PlayPurchasedSound();
}

void DailyRewards::GrantBus() const {
  // A bus already owned is left as it is; TakeReward still pays the diamonds.
  if (keys::Owned(kPrizeBus).Get() == 1) return;
  keys::Owned(kPrizeBus).Set(1);
  SetCarPrefs(StockCarProperties::Of(kPrizeBus));
}

void DailyRewards::ShowSuccessScreen(int whichDay) const {
  successCash->Owner().SetActive(whichDay != kLastDay);
  successDiamonds->Owner().SetActive(whichDay == kLastDay);
  // Both labels get the text, but only the one for the day's currency is active.
  successCash->text = successDiamonds->text = FormatNumber(rewards.at(whichDay), "n0");
  successParent->SetActive(true);
}

void DailyRewards::DailyRewardsOkBtn() const {
  Garage<GarageRewards>().ShowDailyRewardsButtons(canTakeReward);
  Garage<GarageRewards>().CloseDailyRewards();
}

void DailyRewards::DailyRewardsSuccessOkBtn() const {
  GameAnalytics::Clicked("DailyRewardsSucces");
  successParent->SetActive(false);
  DailyRewardsOkBtn();
}

}  // namespace coachline
