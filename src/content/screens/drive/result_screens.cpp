// The panels after an event: a route's bill, a prize, the standings and a failure.

#include "content/screens/drive/event_screens.h"
#include "content/screens/kit/ui.h"
#include "drive/event_exits.h"
#include "drive/event_finish.h"
#include "drive/passenger_comfort.h"
#include "drive/result_panels.h"
#include "drive/rewarded_boosts.h"
#include "drive/road_services.h"
#include "engine/ui/confetti.h"
#include "engine/ui/widget_tween.h"

namespace coachline {
namespace {

// Builds the panels that follow an event, nearly all hidden at first, and hands them to
// ResultPanels and a few other topics. BuildResultScreens runs four builders that do not depend on
// each other: the route bill, the outcome sheet, the totals with their buttons, and the
// celebration. The parts can be revealed one by one, because each has its own reference and its
// own fade or pop. The buttons lead on to EventExits, RewardedBoosts, ResultPanels or
// RoadServices.
constexpr float kWidth = 440;
constexpr float kButtonWidth = 230;
constexpr float kOfferWidth = 320;

void BuildBill(const Ui& screen, MenuController& menu) {
  auto& results = menu.Topic<ResultPanels>();
  auto& comfort = menu.Topic<PassengerComfort>();
  const auto bill = screen.Sheet("finishedParentforBus", theme::kGapSmall)
                        .Pin(edge::kLeft, 270, 22)
                        .Fades()
                        .Pops()
                        .Hidden();
  results.finishedParentforBus = bill;
  bill.Text("ROUTE COMPLETED", kWidth, theme::kTitle);
  const auto ends = bill.Row(theme::kGapSmall);
  comfort._fromTxt = ends.Value("_fromTxt", 195).Right();
  ends.Icon("arrow_forward", 26, theme::kAmber);
  comfort._targetTxt = ends.Value("_targetTxt", 195).Left();

  // The dark inset is 6 smaller in both directions, so this box shows as a coloured ring 3 wide.
  // The stored reference is to the outer box, so tinting it changes the ring, and faintly the
  // inset, which is slightly translucent.
  const auto mood = bill.Box("happenessBG", {kWidth, 56}, theme::kCash, 28);
  mood.Box("inset", {kWidth - 6, 50}, theme::kNight.WithAlpha(0.88f), 25);
  comfort.happenessBG = mood;
  comfort.customerHappenessTxt = mood.Text("Passenger satisfaction", 320, theme::kStrong).At(20, 0);
  // Both faces lie on the same spot and are left active here, so PassengerComfort has to show one
  // and hide the other.
  comfort.happenessSmile =
      mood.Icon("sentiment_very_satisfied", 40, theme::kCash).Named("happenessSmile").At(-186, 0);
  comfort.happenessAngry = mood.Icon("sentiment_very_dissatisfied", 40, theme::kDanger)
                               .Named("happenessAngry")
                               .At(-186, 0);

  // The order of the table is the order on the bill and also the index into routeRows: 0 is the
  // time and 4 the sum earned. A new row needs room in routeRows, and moving one changes which
  // figure lands where.
  constexpr struct {
    const char *name, *caption, *icon;
    Color color;
  } kRows[] = {{"_timeCt", "Time", "schedule", theme::kText},
               {"_distanceCT", "Distance", "straighten", theme::kText},
               {"_priceCT", "Fare", "confirmation_number", theme::kText},
               {"_penaltyCT", "Penalty", "warning", theme::kDanger},
               {"_remainingMoneyCT", "Earned", "payments", theme::kCash}};
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    // The result is the group inside the well, not the well itself. Hiding or popping the row
    // therefore leaves its dark background in place.
    const auto row = bill.Box("well", {kWidth, 44}, theme::kWell, 10).Group("row").Pops();
    results.routeRows[i] = {
        row,
        row.Stat(kRows[i].name, kRows[i].caption, kWidth - 32, kRows[i].icon).Tint(kRows[i].color)};
  }
}

void BuildStandings(const Ui& parent, ResultPanels& results) {
  const auto table = parent.Column(theme::kGapSmall, "FinalPanelOnline").Hidden();
  results.FinalPanelOnline = table;
  table.Text("RESULTS", kWidth, theme::kTitle).WithIcon("emoji_events", theme::kAmber);
  // Names and scores are appended in the same pass, so index place - 1 means the same row in both
  // lists: first place is index 0. Building the table twice would add another four entries to each
  // list.
  for (int place = 1; place <= 4; ++place) {
    const auto row = table.Box("standing", {kWidth, 46}, theme::kWell, 10);
    // The place covers -212 to -172, the name -164 to 76 and the cash 81 to 211, all inside the
    // row's half width of 220.
    row.Value("place", 40, theme::kHeading, std::to_string(place)).Tint(theme::kAmber).At(-192, 0);
    results.namesTxt.push_back(row.Value("namesTxt", 240).Left().At(-44, 0));
    results.scoresTxt.push_back(
        row.Price(Currency::Cash, "scoresTxt", 130, theme::kStrong).At(146, 0));
  }
}

// Title, standings, prize, failure, buttons and nitro offer share one sheet, and each of them
// starts hidden. Showing the sheet alone gives an empty panel; the parts that suit the outcome
// must be switched on as well.
void BuildOutcome(const Ui& screen, MenuController& menu) {
  auto& results = menu.Topic<ResultPanels>();
  auto& exits = menu.Topic<EventExits>();
  const auto sheet = screen.Sheet("finishedParent").At(0, 22).Fades().Pops().Hidden();
  results.finishedParent = sheet;
  results.finishedTextParent = sheet.Text("COMPLETED", kWidth, theme::kHuge)
                                   .Named("finishedTextParent")
                                   .WithIcon("emoji_events", theme::kAmber)
                                   .Hidden();
  BuildStandings(sheet, results);
  // The column holds the trophy, the caption and the amount, so the prize fades and pops as one
  // piece.
  const auto prize = sheet.Column(0, "finishedCashPivot").Fades().Pops().Hidden();
  results.finishedCashPivot = prize;
  prize.Icon("emoji_events", 64, theme::kAmber);
  prize.Text("REWARD", kWidth, theme::kHeading);
  results.finishedCashLabel =
      prize.Price(Currency::Cash, "finishedCashLabel", kWidth, theme::kHuge);

  results.eventFailedParent = sheet.Text("FAILED", kWidth, theme::kHuge)
                                  .Named("eventFailedParent")
                                  .WithIcon("timer_off", theme::kDanger)
                                  .Hidden();
  // LEAVE has no key, so Enter in this row means RETRY.
  const auto buttons = sheet.Row(theme::kGap, "finalButtonsParent").Fades().Hidden();
  results.finalButtonsParent = buttons;
  buttons
      .Secondary(
          "LeaveButton", "LEAVE", [&exits] { exits.LeaveButton(); }, "exit_to_app")
      .Width(212);
  buttons
      .Primary(
          "RetryButton", "RETRY", [&exits] { exits.RetryButton(false); }, "replay")
      .Width(212)
      .Keys({Key::Enter});

  const auto nitro = sheet.Column(theme::kGap, "watchVideoNitroParent").Fades().Hidden();
  results.watchVideoNitroParent = nitro;
  nitro.Text("Try again with nitro?", kWidth, theme::kTitle).WithIcon("whatshot", theme::kDiamond);
  nitro.Primary(
      "VideoAdForNitro", "WATCH", [&menu] { menu.Topic<RewardedBoosts>().VideoAdForNitro(); },
      "ondemand_video");
  // Kept apart from its column and given its own fade, so declining can appear later than the
  // offer. It is not hidden itself, but it stays out of sight while the column is.
  results.videoAdNoThanksObj = nitro
                                   .Secondary("ContinueWithoutNitro", "No Thanks",
                                              [&results] { results.ContinueWithoutNitro(); })
                                   .Fades();
}

void BuildTotalsAndButtons(const Ui& screen, MenuController& menu) {
  auto& results = menu.Topic<ResultPanels>();
  const auto totals = screen.Card("finishedTotalParent", {340, 52})
                          .Pin(edge::kTopRight, -186, -42)
                          .Fades()
                          .Hidden();
  results.finishedTotalParent = totals;
  results.totalCashLabel = totals.Price(Currency::Cash, "totalCashLabel", 190).At(-64, 0);
  results.totalDiamondLabel = totals.Price(Currency::Diamond, "totalDiamondLabel", 120).At(98, 0);

  // The offer is the main action, in the middle; declining it is the smaller button under it.
  const auto row = screen.Column(theme::kGapSmall, "offerButtons")
                       .Pivot(edge::kBottom)
                       .Pin(edge::kBottom, 0, 30);
  // Shared by the four buttons that simply go on. The topic is looked up at the press, not while
  // building.
  const auto onward = [&menu] { menu.Topic<EventExits>().FinishedContinue(); };
  // Gives each button the normal width, a fade and a hidden start. The caller can still change the
  // result, as the offer does with its Width of 320 in place of 230.
  const auto add = [](const Built<Button>& button) {
    return button.Width(kButtonWidth).Fades().Hidden();
  };
  results.doubleCashButtonParent =
      add(row.Primary(
              "DoubleCashAD", "DOUBLE CASH",
              [&menu] { menu.Topic<RewardedBoosts>().DoubleCashAD(); }, "ondemand_video"))
          .Width(kOfferWidth);
  // Enter declines the offer; DOUBLE CASH itself has no key.
  results.doubleCashNoThanks =
      add(row.Secondary("FinishedContinue", "No Thanks", onward)).Keys({Key::Enter});
  // Two buttons that look and act alike, each with its own reference, so either can be shown
  // without the other. The loop goes through pointers in order to fill the fields themselves.
  for (Ref<GameObject>* button :
       {&results.continueEventButtonParent, &results._continueButtonBus}) {
    *button =
        add(row.Primary("FinishedContinue", "Continue", onward, "play_arrow")).Keys({Key::Enter});
  }
  // Has no key, so it can stand beside NEXT EVENT without both answering to Enter.
  results.continueNoThanks = add(row.Secondary("FinishedContinue", "No Thanks", onward));
  results.continueRacingBtnObj =
      add(row.Primary(
              "ContinueRacingBtn", "NEXT EVENT",
              [&menu] { menu.Topic<EventExits>().ContinueRacingBtn(); }, "skip_next"))
          .Pops()
          .Keys({Key::Enter});
}

void BuildCelebration(const Ui& screen, MenuController& menu) {
  auto& finish = menu.Topic<EventFinish>();
  auto& services = menu.Topic<RoadServices>();
  const auto notice = screen.Dialog("LevelUnlockUi", "LEVEL UP", "star");
  services.LevelUnlockUi = notice;
  finish.LevelUnlockUiLvl = notice.Value("LevelUnlockUiLvl", 400, theme::kHuge).Tint(theme::kAmber);
  notice.Message("New routes and roads are open.");
  // This is just the text on the label; no diamonds are added here. It has to be kept in step with
  // the reward that is really given.
  notice.Price(Currency::Diamond)->text = "+10";
  notice
      .Primary("DisableUnlockLevelPanel", "OK", [&services] { services.DisableUnlockLevelPanel(); })
      .Keys({Key::Enter});

  // A wide, low strip along the bottom edge.
  const auto confetti =
      screen.Add<Confetti>("confetti", {900, 40}).Pin(edge::kBottom).Layer(theme::kHintLayer);
  confetti->palette = {theme::kAmber, theme::kCash, theme::kDiamond, theme::kDanger, kWhite};
  finish.confetti = confetti;

  // The size of zero is a placeholder, since FullScreen stretches the box over the whole screen.
  const Ref<GameObject> flash = screen.Box("flashEvent", Vec2(0), kWhite).FullScreen().Hidden();
  menu.Topic<ResultPanels>().flashEvent = flash;
  auto& fade = flash->Add<AlphaTween>();
  // Marks the finish without washing out the picture behind the panel.
  fade.from = 0.3f;
  // The flash starts at 0.3 opacity and is gone after 0.3 s.
  fade.to = 0;
  fade.duration = 0.3f;
  // The reference is captured by value because the local one ends with this function. Switching
  // the object off means it must be activated again for the next finish.
  fade.onFinished = [flash] { flash->SetActive(false); };
}

}  // namespace

void BuildResultScreens(const Ui& screen, MenuController& menu) {
  BuildBill(screen, menu);
  BuildOutcome(screen, menu);
  BuildTotalsAndButtons(screen, menu);
  BuildCelebration(screen, menu);
}

}  // namespace coachline
