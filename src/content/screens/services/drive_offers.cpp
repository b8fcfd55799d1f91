/*
 * Adds the offers of free rewards to a drive: sheets and buttons on the HUD, buttons in the
 * roadside panels and on the pause card, and dialogs that tell of the outcome. BuildDriveOffers
 * runs the builders over one RewardedBoosts, which receives most of the objects they make and
 * answers most of the buttons. MenuController gets entries in its button and video lists as well.
 * The HUD, the pause card and the roadside panels must exist beforehand, because the builders
 * dereference them to add to them.
 */
#include "content/screens/services/service_screens.h"
#include "drive/drive_market.h"
#include "drive/pause_menu.h"
#include "drive/rewarded_boosts.h"
#include "drive/road_services.h"
#include "engine/storage/settings.h"

namespace coachline {
namespace {

constexpr float kIcon = 46;
constexpr float kOfferWidth = 360;

/// An offer on the HUD, which leaves the pedals free. Its amounts go in before `Finish`.
struct HudOffer {
  // Makes the sheet with its title only, and hidden. Children stack in the order they are made, so
  // prices added between this and Finish land above the buttons.
  HudOffer(const Ui& hud, const char* name, const char* title)
      : sheet(hud.Sheet(name).At(0, 110).Fades().Hidden()) {
    sheet.Text(title, kOfferWidth, theme::kTitle).WithIcon("ondemand_video", theme::kAmber);
  }

  // Call it once for a sheet, since each call adds another row of buttons. The returned reference
  // is what RewardedBoosts keeps to show or hide the sheet.
  Ref<GameObject> Finish(const char* noName, Ui::Action no, const char* yesName,
                         Ui::Action yes) const {
    const auto buttons = sheet.Row(theme::kGap, "buttons");
    buttons.Secondary(noName, "No Thanks", std::move(no)).Width(172);
    buttons.Primary(yesName, "WATCH", std::move(yes), "play_arrow").Width(172);
    return sheet;
  }

  Built<Stack> sheet;
};

void BuildOffers(const Ui& hud, RewardedBoosts& boosts) {
  const HudOffer ask(hud, "AskRewardedAd", "FREE DIAMONDS");
  ask.sheet.Price(Currency::Diamond)->text = "+10";
  // The first lambda captures boosts and looks up askRewardedParent when pressed. It could not
  // capture the sheet through that field now, as the field is assigned only after Finish returns.
  boosts.askRewardedParent = ask.Finish(
      "CloseAskRewarded", [&boosts] { boosts.askRewardedParent->SetActive(false); },
      "ShowRewardedVideoAdDiamond", [&boosts] { boosts.ShowRewardedVideoAdDiamond(); });

  const HudOffer timed(hud, "adTimerParent", "FREE DIAMONDS");
  timed.sheet.Price(Currency::Diamond)->text = "+10";
  boosts.adTimerParent = timed.Finish(
      "CloseAdTimer", [&boosts] { boosts.CloseAdTimer(); }, "ShowRewardedVideoTimer",
      [&boosts] { boosts.ShowRewardedVideoTimer(); });

  const HudOffer marker(hud, "adEventTimerParent", "FREE MONEY");
  // This sheet has a line for each currency, and the component keeps both labels. The cash text is
  // left for it to fill, while the diamond text is fixed at 1.
  boosts.offeredCash = marker.sheet.Price(Currency::Cash, "offeredCash");
  boosts.offeredDiamond = marker.sheet.Price(Currency::Diamond, "offeredDiamond");
  boosts.offeredDiamond->text = "1";
  boosts.adEventTimerParent = marker.Finish(
      "ShowAdEventClose", [&boosts] { boosts.ShowAdEventClose(); }, "ShowAdEventOkey",
      [&boosts] { boosts.ShowAdEventOkey(); });
}

void BuildOutcomes(const Ui& screen, RewardedBoosts& boosts) {
  // The empty action makes AddPrizeDialog fall back on the dialog's own Hide, so OK does nothing
  // but close it. The +10 repeats what the two diamond sheets above promise, so the three texts
  // change together.
  boosts.rewardAdSuccessParent =
      AddPrizeDialog(screen, "RewardedAdSuccesDiamond", Currency::Diamond, "+10",
                     "CloseRewardedAdSucces", {})
          .dialog;
  const PrizeDialog marker =
      AddPrizeDialog(screen, "adEventSuccessParent", Currency::Cash, "", "CloseAdEventSuccess", {});
  boosts.adEventSuccessParent = marker.dialog;
  boosts.grantedCash = marker.amount;
  boosts.grantedDiamond = AddDiamondLine(marker, "1");

  const DialogUi error = screen.Dialog("internetOrAdErrorPanel", "NO VIDEO", "cloud_off");
  boosts.internetOrAdErrorPanel = error;
  error.Message("Loading video... Please try again later.");
  error.Secondary("InternetOrAdErrorOkeyBtn", "OK",
                  [&boosts] { boosts.InternetOrAdErrorOkeyBtn(); });
}

void AddHudButtons(const Ui& hud, MenuController& menu, RewardedBoosts& boosts) {
  const auto corner = hud.Corner(edge::kTopRight, "offerButtons");
  menu.allGamePlayButtons.push_back(
      corner
          .IconButton(
              "OpenMarket", "storefront", [&boosts] { boosts.OpenMarket(); }, kIcon)
          .Tint(theme::kPanel)
          .At(-282, -44));
  const auto whileReady = corner.Group("watchAds").At(-282, -102);
  // The list takes the group, while RewardedBoosts takes the button inside it. The two can thus be
  // switched separately, and the button shows only while both are active.
  menu.watchAdsPanel.push_back(whileReady);
  boosts.rewardedVideoGameplayButtonObject =
      whileReady
          .IconButton(
              "AskRewarded", "diamond", [&boosts] { boosts.AskRewarded(); }, kIcon)
          .Tint(theme::kPanel);

  RoadServices& services = menu.Topic<RoadServices>();
  const auto addWatch = [](GameObject& panel, const char* name, Ui::Action action) {
    Ui(panel)
        .Secondary(name, "FREE WITH A VIDEO", std::move(action), "ondemand_video")
        .Size(kOfferWidth, 46);
  };
  addWatch(*services.refuelGasPanel, "ShowRewardedVideoRefuel",
           [&boosts] { boosts.ShowRewardedVideoRefuel(); });
  // Both panels get a button with the same name and action, so a search for that name has to start
  // from the panel in question.
  for (const Ref<GameObject>& panel : {services.TrollPassPanel, services.TrollPassGoldPanel}) {
    addWatch(*panel, "ShowRewardedTrollPass", [&boosts] { boosts.ShowRewardedTrollPass(); });
  }
}

void AddPauseButtons(MenuController& menu, RewardedBoosts& boosts) {
  const auto row = Ui(*menu.Topic<PauseMenu>().pauseParent->FindDescendant("pauseCard"))
                       .Row(6, "offers")
                       .Pivot(edge::kRight)
                       .At(58, 272);
  for (const char* setting :
       {"firstOtherGameUrl", "secondOtherGameUrl", "thirdOtherGameUrl", "fourthOtherGameUrl"}) {
    // A game without an address gets no button, so the row holds from two icons, the video and the
    // market, up to six.
    if (Settings::Current().Get(setting).empty()) continue;
    // The lambda keeps a bare pointer, which outlives the loop because it points to a string
    // literal.
    row.IconButton(
        "OpenOtherGame", "sports_esports", [setting] { RewardedBoosts::OpenOtherGame(setting); },
        44);
  }
  const auto video = row.IconButton(
      "ShowRewardedVideoPause", "ondemand_video", [&boosts] { boosts.ShowRewardedVideoPause(); },
      44);
  AddCooldown(*video);
  menu.watchAdsPanel.push_back(video);
  row.IconButton(
      "OpenMarket", "storefront", [&boosts] { boosts.OpenMarket(); }, 44);
}

}  // namespace

void BuildDriveOffers(const Ui& screen, MenuController& menu) {
  AddAdvertisements();
  RewardedBoosts& boosts = menu.Topic<RewardedBoosts>();
  const Ui hud(*menu.gamePlayParent);
  BuildOffers(hud, boosts);
  AddHudButtons(hud, menu, boosts);
  AddPauseButtons(menu, boosts);
  // The group stays empty here. DriveMarket gets it as the holder.
  menu.Topic<DriveMarket>().marketHolder = screen.Group("marketHolder");
  BuildOutcomes(screen, boosts);
}

}  // namespace coachline
