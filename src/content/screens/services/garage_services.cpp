/*
 * Adds the services to a garage that already has its home screen, top bar and bus lists.
 * BuildGarageServices first hangs buttons on those screens, then builds the dialogs, partly
 * through the builders of neighbouring files. GarageRewards is the hub: it keeps the buttons and
 * most of the dialogs made here and answers their presses, while FreeMoneyManager runs the free
 * money panel. Both objects that offer a video reward for cash go into rewards.watchAdsPanel, so
 * that they can be switched together.
 */
#include "content/screens/services/service_screens.h"
#include "engine/base/format.h"
#include "garage/bus_lists.h"
#include "garage/garage_menus.h"
#include "garage/garage_rewards.h"
#include "services/free_money.h"
#include "services/notifications.h"

namespace coachline {
namespace {

constexpr Vec2 kOffer{190, 150};

/// By page of `FreeMoneyManager`.
constexpr struct {
  // Entry n belongs to entry n of FreeMoneyManager::kPages. BuildFreeMoney indexes both with one
  // number, so a page added there needs its look at the same position here.
  const char *caption, *icon;
} kPageLooks[] = {
    {"Studio photos", "photo_camera"}, {"Game photos", "collections"}, {"Videos", "smart_display"},
    {"Short clips", "music_note"},     {"News", "campaign"},           {"Our company", "work"}};

// Makes two faces of one offer in the holder: a tile to press, and a box with a tick that starts
// hidden. Both measure kOffer, so the one can replace the other without changing the shape of the
// row.
FreeMoneyManager::ButtonPair AddOffer(const Ui& holder, const char* name, const char* caption,
                                      const char* icon, Currency currency, int amount,
                                      Ui::Action action) {
  const auto tile = holder.Tile(name, kOffer, std::move(action)).Tint(theme::kRaised);
  tile.Icon(icon, 46, theme::kAmber).At(0, 38);
  tile.Text(caption, 174, theme::kStrong).At(0, -8);
  tile.Price(currency, "reward", 174).At(0, -44)->text = "+" + FormatNumber(amount, "n0");
  const auto done = holder.Box("done", kOffer, theme::kWell, theme::kRadius).Hidden();
  done.Icon("check_circle", 46, theme::kCash).At(0, 24);
  done.Text(caption, 174, {20, Weight::Bold, theme::kMuted}).At(0, -28);
  return {tile, done};
}

void BuildFreeMoney(const Ui& ui, GarageRewards& rewards) {
  const DialogUi panel = ui.Dialog("freeMoneyParent", "FREE MONEY", "favorite", 860);
  // The component sits on the dialog's own object, not on the garage's owner. The chained
  // assignment below gives the same dialog to it and to GarageRewards.
  FreeMoneyManager& free = panel.Object().Add<FreeMoneyManager>();
  rewards.freeMoneyParent = free.freeMoneyPanel = panel;
  const auto top = panel.Row(theme::kGap);
  const auto bottom = panel.Row(theme::kGap);
  for (size_t page = 0; page < FreeMoneyManager::kPages.size(); ++page) {
    const FreeMoneyManager::Page& terms = FreeMoneyManager::kPages[page];
    // Pages 0 to 2 go in the top row, where the video follows them, and later pages go in the
    // bottom one. The lambda copies page, because the loop variable is gone by the time the button
    // is pressed.
    free.followButtons[page] =
        AddOffer(page < 3 ? top : bottom, terms.operation, kPageLooks[page].caption,
                 kPageLooks[page].icon, terms.diamonds ? Currency::Diamond : Currency::Cash,
                 terms.amount, [&free, page] { free.Follow(page); });
  }
  // The space holds both faces of the video offer, and it is the space that goes on the list.
  // Switching that entry therefore covers the tile and the tick alike, whichever of them is
  // showing.
  const auto video = top.Space(kOffer.x, kOffer.y);
  rewards.watchAdsPanel.push_back(video);
  free.watchVideo = AddOffer(video, "WatchAdButton", "Watch a video", "ondemand_video",
                             Currency::Cash, 1000, [&free] { free.WatchAdButton(); });
  // AddOffer returns its faces as plain objects, so the Touchable that the cool-down needs is
  // fetched from the tile.
  AddCooldown(*free.watchVideo.active->Get<Touchable>());
  free.freeMoneyCount = panel.Stat("freeMoneyCount", "Rewards left", 280, "redeem");
  panel.Secondary("ClosePanelButton", "CLOSE", [&free] { free.ClosePanelButton(); });

  // Cash and diamonds get a dialog each, unlike the calendar's reward, which has both lines in
  // one. The amounts start empty, and the manager keeps the labels to fill them in.
  const PrizeDialog cash =
      AddPrizeDialog(ui, "successCashPanel", Currency::Cash, "", "CloseCashSuccessButton",
                     [&free] { free.CloseCashSuccessButton(); });
  const PrizeDialog diamonds =
      AddPrizeDialog(ui, "successDiamondPanel", Currency::Diamond, "", "CloseDiamondSuccessButton",
                     [&free] { free.CloseDiamondSuccessButton(); });
  free.successCashPanel = cash.dialog;
  free.successCashLabel = cash.amount;
  free.successDiamondPanel = diamonds.dialog;
  free.successDiamondLabel = diamonds.amount;
}

void BuildAdDialogs(const Ui& ui, GarageRewards& rewards) {
  const DialogUi ask = ui.Dialog("askRewardedParent", "FREE DIAMONDS", "diamond");
  rewards.askRewardedParent = ask;
  ask.Price(Currency::Diamond)->text = "+10";
  // Refusing needs nothing from GarageRewards, so the dialog's own Hide serves as the action.
  ask.Secondary("CloseAskRewarded", "No Thanks", ask.Hide());
  ask.Primary(
      "ShowRewardedVideo", "WATCH", [&rewards] { rewards.ShowRewardedVideo(); }, "ondemand_video");

  // One action closes either of the two dialogs below. Being const, it is copied into each call,
  // so the first use leaves it whole for the second.
  const Ui::Action close = [&rewards] { rewards.CloseRewardedAdSucces(); };
  rewards.rewardAdSuccesParent = AddPrizeDialog(ui, "rewardAdSuccesParent", Currency::Diamond,
                                                "+10", "CloseRewardedAdSucces", close)
                                     .dialog;
  rewards.rewardAdSuccesParentCash = AddPrizeDialog(ui, "rewardAdSuccesParentCash", Currency::Cash,
                                                    "+1,000", "CloseRewardedAdSucces", close)
                                         .dialog;
  rewards.instaFollowSuccessParent =
      AddPrizeDialog(ui, "instaFollowSuccessParent", Currency::Diamond, "+1",
                     "CloseInstaFollowSuccess", [&rewards] { rewards.CloseInstaFollowSuccess(); })
          .dialog;
  rewards.youtubeFollowSuccessParent =
      AddPrizeDialog(ui, "youtubeFollowSuccessParent", Currency::Diamond, "+1",
                     "CloseYoutubeFollowSuccess",
                     [&rewards] { rewards.CloseYoutubeFollowSuccess(); })
          .dialog;
}

/// A column of small buttons up the home screen's left edge.
void AddHomeButtons(GarageMenus& menus, GarageRewards& rewards) {
  // The column is held by its bottom edge, so it grows upwards as hidden buttons appear.
  const auto column = Ui(*menus.homeScreenPivot)
                          .Column(theme::kGapSmall, "homeOffers")
                          .Pivot(edge::kBottom)
                          .Pin(edge::kBottomLeft, 44, 136);
  // Each button starts hidden, and GarageRewards keeps a reference through which it can be shown.
  const auto add = [&](const char* name, const char* icon, Ui::Action action) {
    return column.IconButton(name, icon, std::move(action), 54).Fades().Hidden();
  };
  rewards.dailyRewardsButtonMain =
      add("OpenDailyRewardsMain", "redeem", [&rewards] { rewards.OpenDailyRewards(); })
          .Tint(Rgb(0xd9822b))
          .Pulses();
  rewards.instaFollowButton = add("OpenInstagramFromRewarded", "photo_camera",
                                  [&rewards] { rewards.OpenInstagramFromRewarded(); });
  rewards.youtubeFollowButton = add("OpenYoutubeFromRewarded", "smart_display",
                                    [&rewards] { rewards.OpenYoutubeFromRewarded(); });
  // This button belongs to the top bar and is found by name, so the bar must be built first and
  // the name must stay the same in both places. It starts inactive, like those in the column.
  rewards.dailyRewardsButton = menus.topLeftButtonsParent->Find("OpenDailyRewards");
  rewards.dailyRewardsButton->SetActive(false);
  // The home screen's video button is found by name too, at whatever depth it lies.
  AddCooldown(*menus.homeScreenPivot->FindDescendant("ShowRewardedVideoHome")->Get<Touchable>());
}

/// The cash advertisement, above the figures of the bus on the stand.
void AddBusListOffer(BusLists& lists, GarageRewards& rewards) {
  const auto offer =
      Ui(*lists.selectCarParent)
          .Secondary(
              "ShowRewardedVideoCarsSelect", "+1,000",
              [&rewards] { rewards.ShowRewardedVideoCarsSelect(); }, "ondemand_video")
          .Size(170, 50)
          .Pin(edge::kBottomLeft, 101, 173);
  // AddCooldown measures the button to place its bar, so it comes after Size.
  AddCooldown(*offer);
  rewards.watchAdsPanel.push_back(offer);
}

}  // namespace

void BuildGarageServices(const Ui& ui, MainGarageManager& garage) {
  AddAdvertisements();
  garage.Owner().Add<NotificationTest>();
  GarageRewards& rewards = garage.Topic<GarageRewards>();
  // These two extend screens that exist already, while the calls after them make dialogs of their
  // own under ui.
  AddHomeButtons(garage.Topic<GarageMenus>(), rewards);
  AddBusListOffer(garage.Topic<BusLists>(), rewards);
  BuildPrompts(ui, garage);
  BuildDailyRewards(ui, garage);
  BuildFreeMoney(ui, rewards);
  BuildInvitations(ui, garage);
  BuildAdDialogs(ui, rewards);
}

}  // namespace coachline
