/*
 * Builds the garage's calendar of daily rewards and the dialog that confirms a claim.
 * BuildDailyRewards puts a DailyRewards component on the garage's owner, fills in its amounts,
 * then has AddDay turn each one into a cell. The component receives the cells, labels and dialog
 * made here, and the buttons call back into it.
 */
#include "content/screens/services/service_screens.h"
#include "engine/base/format.h"
#include "garage/garage_rewards.h"
#include "services/daily_rewards.h"

namespace coachline {
namespace {

constexpr Vec2 kCell{116, 232};

void AddDay(const Ui& row, DailyRewards& calendar, int day) {
  const bool last = day == DailyRewards::kDays - 1;
  const Color color = last ? theme::kDiamond : theme::kCash;
  const auto cell = row.Box("day", kCell, theme::kWell, theme::kControlRadius);
  if (last) cell.Outline(theme::kDiamond.WithAlpha(0.6f));
  cell.Text("DAY", 100, theme::kCaption).At(0, 96);
  cell.Value("number", 100, theme::kTitle, std::to_string(day + 1)).At(0, 68);
  // Icons grow by 3 a day, from 38 on the first to 56 on the seventh.
  cell.Icon(last ? "diamond" : "payments", 38 + 3 * static_cast<float>(day), color).At(0, 14);
  cell.Value("amount", 104, {22, Weight::Black, color}, FormatNumber(calendar.rewards[day], "n0"))
      .At(0, -34);
  const Vec2 foot(0, -82);
  // Button, tick and clock share one spot and only the clock starts visible, so a change of state
  // must hide one as it shows another.
  calendar.cells[day] = {
      cell.Primary(std::to_string(day), "TAKE", [&calendar, day] { calendar.TakeReward(day); })
          .Size(100, 48)
          .At(foot)
          .Pulses(1.05f)
          .Hidden(),
      cell.Icon("check_circle", 40, theme::kCash).Named("taken").At(foot).Hidden(),
      cell.Icon("schedule", 32, theme::kMuted).Named("coming").At(foot)};
}

}  // namespace

void BuildDailyRewards(const Ui& ui, MainGarageManager& garage) {
  DailyRewards& calendar = garage.Owner().Add<DailyRewards>();
  // Set before the loop, as AddDay formats rewards[day] at once. The last is in diamonds, the
  // others in cash.
  calendar.rewards = {1000, 2000, 3500, 5000, 7500, 10000, 20};
  const DialogUi panel = ui.Dialog("dailyRewardsParent", "DAILY REWARDS", "redeem", 920);
  garage.Topic<GarageRewards>().dailyRewardsParent = panel;
  panel.Message("Come back every day. The seventh brings diamonds.");
  const auto row = panel.Row(theme::kGapSmall);
  for (int day = 0; day < DailyRewards::kDays; ++day) AddDay(row, calendar, day);
  panel.Secondary("DailyRewardsOkBtn", "CLOSE", [&calendar] { calendar.DailyRewardsOkBtn(); });

  const PrizeDialog success =
      AddPrizeDialog(ui, "successParent", Currency::Cash, "", "DailyRewardsSuccessOkBtn",
                     [&calendar] { calendar.DailyRewardsSuccessOkBtn(); });
  calendar.successParent = success.dialog;
  calendar.successCash = success.amount;
  // Both amounts start empty and sit in one dialog, so the component can fill the one that
  // applies.
  calendar.successDiamonds = AddDiamondLine(success, "");
}

}  // namespace coachline
