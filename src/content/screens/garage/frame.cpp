// What lies round and over every garage screen: the top bar, the curtain and the notices.

#include <algorithm>
#include <array>

#include "content/screens/garage/garage_screens.h"
#include "core/translation_manager.h"
#include "garage/garage_back.h"
#include "garage/garage_exits.h"
#include "garage/garage_menus.h"
#include "garage/garage_notices.h"
#include "garage/garage_rewards.h"
#include "garage/garage_start_up.h"
#include "garage/garage_tutorial.h"

namespace coachline {
namespace {

// Buttons and purses share this height, so everything in the bar's rows lines up.
constexpr float kBarButton = 54;

// A radius of half the height gives round ends. The price is 28 narrower than the card, so a purse
// of 190 leaves it 162, with 14 free at each end.
Built<Label> AddPurse(const Ui& row, Currency currency, std::string name, float width) {
  return row.Card("purse", {width, kBarButton})
      .Round(kBarButton / 2)
      .Price(currency, std::move(name), width - 28);
}

// `side` is 1 for the upper half and -1 for the lower. The cloth is centred 600 outwards from the
// pivot, so its inner edge lies exactly on the pivot and the halves meet when both pivots are at
// 0. The hem covers the first 3 units of the cloth, from 0 to 3, and doesn't stick out over the
// gap.
Ref<GameObject> AddCurtainHalf(const Ui& curtain, std::string name, float side) {
  // Tall enough for a window that is higher than it is wide.
  constexpr float kHeight = 1200;
  auto half = curtain.Group(std::move(name)).At(0, side * TranslationManager::kRestOffset);
  half.Box("cloth", {0, kHeight}, theme::kNight).At(0, side * kHeight / 2).FullWidth();
  half.Box("hem", {0, 3}, theme::kAmber).At(0, side * 1.5f).FullWidth();
  return half;
}

}  // namespace

// Fills GarageMenus and GarageTutorial with the parts of the bar that other code shows, hides or
// writes to. The buttons on the left have a group of their own, apart from the back button and the
// title, so they can be hidden without those.
void BuildTopBar(const Ui& ui, MainGarageManager& garage) {
  auto& menus = garage.Topic<GarageMenus>();
  auto& hints = garage.Topic<GarageTutorial>()._tutorials;
  auto bar = ui.Group("upBarParent").Layer(theme::kBarLayer);
  menus.upBarParent = bar;

  // Added to the bar's own layer this comes to -1, which puts the shade behind the screen's
  // content although it still appears and disappears with the bar.
  AddTopShade(bar).Layer(-theme::kBarLayer - 1);
  auto left = bar.Row().Pivot(edge::kLeft).Pin(edge::kTopLeft, theme::kGap, -kTopBarHeight / 2);
  auto buttons = left.Row(theme::kGapSmall, "topLeftButtonsParent");
  menus.topLeftButtonsParent = buttons;
  buttons
      .IconButton(
          "ExitGameButton", "power_settings_new",
          [&] { garage.Topic<GarageNotices>().ExitGameButton(); }, kBarButton)
      .Keys({Key::Escape});
  menus.settingsButton = buttons.IconButton(
      "OpenSettings", "settings", [&] { menus.OpenSettings(); }, kBarButton);
  buttons.IconButton(
      "OpenDailyRewards", "redeem", [&] { garage.Topic<GarageRewards>().OpenDailyRewards(); },
      kBarButton);
  // This button and the exit button both answer Escape. It starts hidden, so at first the key asks
  // about leaving the game; keep just one of the two on show.
  menus.backButtonObject = left.IconButton(
                                   "BackButton", "arrow_back",
                                   [&] { garage.Topic<GarageBack>().BackButton(); }, kBarButton)
                               .Keys({Key::Escape})
                               .Hidden();
  menus.mainTitleLabel = left.Value("mainTitleLabel", 210, theme::kTitle).Left().Shadowed().Fades();

  auto target = bar.Group("upBarTargetPoint");
  menus.upBarTargetPoint = target;
  auto right = target.Row(theme::kGapSmall)
                   .Pivot(edge::kRight)
                   .Pin(edge::kTopRight, -theme::kGap, -kTopBarHeight / 2);
  menus.cashLabel = AddPurse(right, Currency::Cash, "cashLabel", 190);
  menus.diamondLabel = AddPurse(right, Currency::Diamond, "diamondLabel", 130);
  auto shop = right.IconButton(
      "OpenMarket", "storefront", [&] { menus.OpenMarket(); }, kBarButton);
  menus.shopButton = shop;
  menus.bankAdvisorParent =
      shop.Box("bankAdvisorParent", Vec2(16), theme::kDanger, 8).At(22, 22).Hidden();

  // Each hint hangs from a corner of the bar, so it stays next to its buttons whatever the width
  // of the window.
  hints.tutTopLeft = AddHint(bar.Corner(edge::kTopLeft), "tutTopLeft",
                             "Your settings and daily gifts", {150, -76}, edge::kTop);
  hints.tutTopRight = AddHint(bar.Corner(edge::kTopRight), "tutTopRight", "Your cash and diamonds",
                              {-220, -76}, edge::kTop);
}

// The curtain serves changes of screen, fadeStart uncovers the garage at the start, and the two
// closing faders darken it on the way out. All of them are on the curtain layer.
void BuildCurtainAndFades(const Ui& ui, MainGarageManager& garage) {
  auto curtain = ui.Backdrop("translationParent", kClear).Layer(theme::kCurtainLayer).Hidden();
  garage.Topic<GarageMenus>().translationParent = curtain;
  auto& translation = curtain.Object().Add<TranslationManager>();
  translation.bottomPivot = AddCurtainHalf(curtain, "bottomPivot", -1);
  translation.topPivot = AddCurtainHalf(curtain, "topPivot", 1);
  // A child of the upper half, so the logo travels with it.
  auto logo = Ui(*translation.topPivot)
                  .Value("logo", 520, theme::kHuge, "COACHLINE")
                  .WithIcon("directions_bus", theme::kAmber);
  translation.logo = logo.At(0, 52).Fades(0.8f);
  // Closing, it holds every touch, so that no second screen change starts under it; opening, it
  // holds only those on its halves, and the new screen answers as soon as it can be seen.
  curtain->acceptsTouch = [&translation](Vec2 point) {
    if (!translation.opening) return true;
    // Measures the cloths where they are on the screen at that moment, so the open gap grows as
    // the halves part. The lookup is by name: renaming "cloth" in AddCurtainHalf would break it.
    return std::ranges::any_of(
        std::array{translation.topPivot, translation.bottomPivot},
        [point](const Ref<GameObject>& half) {
          return half->Find("cloth")->Get<Widget>()->ScreenRect().Contains(point);
        });
  };

  auto& startUp = garage.Topic<GarageStartUp>();
  auto opening = ui.Box("fadeStart", Vec2(0), theme::kNight)
                     .FullScreen()
                     .Layer(theme::kCurtainLayer)
                     .Fades(0.5f);
  startUp.fadeStart = opening;
  AlphaTween& fade = *opening.Object().Get<AlphaTween>();
  // Runs from opaque to clear, and this box isn't hidden like the others, so the first thing seen
  // is darkness. It is switched off once it has cleared.
  fade.from = 1;
  fade.to = 0;
  fade.onFinished = [&startUp] { startUp.fadeStart->SetActive(false); };
  // No onFinished is set for these, so after darkening they stay over the screen until other code
  // acts.
  const auto closing = [&](std::string name) {
    return ui.Backdrop(std::move(name), theme::kNight)
        .Layer(theme::kCurtainLayer)
        .Hidden()
        .Fades(0.28f);
  };
  garage.Topic<GarageExits>().fadeClose = closing("fadeClose");
  startUp.restartSceneFirstFader = closing("restartSceneFirstFader");
}

// All the dialogs here are children of one group on the dialog layer, so they appear over ordinary
// pages. Some buttons just hide their dialog; the others go through GarageNotices, which then
// learns that the dialog was closed.
void BuildNotices(const Ui& ui, MainGarageManager& garage) {
  auto& notices = garage.Topic<GarageNotices>();
  const Ui front = ui.Group("notices").Layer(theme::kDialogLayer);

  auto message = front.Dialog("messageParent", "", "info");
  notices.messageParent = message;
  notices.messagePivot = message.pivot;
  notices.messageLabel =
      message.Value("messageLabel", 0, theme::kBody).Size(message.innerWidth, 110);
  message.Primary("CloseMessage", "OK", [&] { notices.CloseMessage(); }).Keys({Key::Escape});
  // The dialog's own tween is turned round to serve as a fade out. It must not play when the
  // message is shown, or the message would vanish at once; when it finishes, DisableMessage is
  // called.
  AlphaTween& fadeOut = *message.Object().Get<AlphaTween>();
  fadeOut.from = 1;
  fadeOut.to = 0;
  fadeOut.playsWhenShown = false;
  fadeOut.onFinished = [&] { notices.DisableMessage(); };

  auto warning = front.Dialog("mainWarningParent", "", "warning_amber");
  notices.mainWarningParent = warning;
  notices.mainWarningLabel =
      warning.Value("mainWarningLabel", 0, theme::kHeading).Size(warning.innerWidth, 70);
  warning.Primary("CloseWarning", "OK", warning.Hide()).Keys({Key::Escape});

  auto exit = front.Dialog("exitGameConfirmation", "LEAVE THE GAME?", "power_settings_new");
  notices.exitGameConfirmation = exit;
  exit.Message("Your progress is saved.");
  exit.Secondary("CancelExit", "STAY", exit.Hide());
  exit.Primary("ExitGame", "QUIT", [&] { notices.ExitGame(); });

  auto career = front.Dialog("newCareerCreatedParent", "ALL SET!", "verified");
  notices.newCareerCreatedParent = career;
  career.Primary("CloseCareerCreatedParent", "CONTINUE",
                 [&] { notices.CloseCareerCreatedParent(); });

  auto loading = front.Dialog("adLoadingParent", "PLEASE WAIT");
  notices.adLoadingParent = loading;
  loading.Spinner();
  loading.Secondary("CloseLoadingParent", "CANCEL", [&] { notices.CloseLoadingParent(); });

  // Held by GarageStartUp, not by GarageNotices, and given no button here, so closing it is up to
  // the code that has the reference.
  garage.Topic<GarageStartUp>().thanksForPermissionParent =
      front.Dialog("thanksForPermissionParent", "ALL SET!", "verified");
}

}  // namespace coachline
