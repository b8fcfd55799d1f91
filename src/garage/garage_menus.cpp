/*
 * Runs the frame around the garage screens: the curtain, the top bar, the home pages, the shop and
 * the settings. A button calls TranslateDelay, and its Delay method changes the screen once the
 * curtain has closed. That method sets currentMenu or currentAltMenu, which GarageBack later reads
 * to find the way back. The shop counts as open while TheManager::marketParent is set, and the
 * settings freeze the main camera until DisableBlur is called.
 */
#include "garage/garage_menus.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "core/translation_manager.h"
#include "core/widget_tweens.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garage/bus_lists.h"
#include "garage/company.h"
#include "garage/driver_panels.h"
#include "garage/garage_back.h"
#include "garage/garage_rewards.h"
#include "garage/garage_tutorial.h"
#include "garage/garage_view.h"
#include "garage/mission_list.h"
#include "garage/start_point_map.h"
#include "services/game_analytics.h"

namespace coachline {
namespace {

constexpr float kCurtainClosedSeconds = 1.5f;
constexpr float kBarFollowSeconds = 0.25f;
constexpr float kSettingsBlur = 0.6f;

/// The home page that a scroll offset snaps to. The first pages end at these offsets and each one
/// after them a page further; a pull the wrong way past the first page shows the last.
int HomePageAt(float x, int pages) {
  // Offsets grow more negative towards later pages. With five pages, -300 lies beyond -60 and -280
  // but not -600, so it gives page 2; the fourth page ends one page width after -600.
  constexpr float kFirstEnds[] = {-60, -280, -600};
  // With no pages at all this is 0 rather than -1.
  const int last = std::max(pages - 1, 0);
  if (x > 1) return last;
  for (int page = 0; page < last; ++page) {
    const float end = page < std::ssize(kFirstEnds)
                          ? kFirstEnds[page]
                          : kFirstEnds[std::size(kFirstEnds) - 1] -
                                GarageMenus::kHomePageWidth *
                                    static_cast<float>(page + 1 - std::ssize(kFirstEnds));
    if (x >= end) return page;
  }
  return last;
}

}  // namespace

// The operation runs 1.5 seconds later, so it must read the menu state then and not rely on what
// held at the press.
void GarageMenus::TranslateDelay(std::function<void()> operation) {
  Show(translationParent);
  // Not by its instance, which a curtain that has never been on screen has not registered.
  translationParent->Get<TranslationManager>()->ActivatePanels();
  Invoke(kCurtainClosedSeconds, std::move(operation));
}

void GarageMenus::ChangeTitle(const std::string& text) {
  mainTitleLabel->text = text;
  // The match is exact: "HOME" does not snap the pages, so callers that use it do so themselves.
  if (text == "Home") HomeScrollviewDragFinished();
  TheManager::AlphaTweener(mainTitleLabel->Owner());
}

void GarageMenus::UpdateMainLabels() {
  cashLabel->text = FormatNumber(keys::Cash.Get(), "n0");
  diamondLabel->text = FormatNumber(keys::Diamond.Get(), "n0");
}

void GarageMenus::SetUpBarTarget(float xPos) {
  Tween(upBarTargetPoint).MoveLocal({xPos, 0, 0}, kBarFollowSeconds).Ease(Ease::OutCubic);
}

void GarageMenus::ShowBackButton(bool shown) {
  backButtonObject->SetActive(shown);
  topLeftButtonsParent->SetActive(!shown);
}

// The flag governs the two buttons; the arrows are left to BusLists.
void GarageMenus::SetActiveAllButtons(bool active) {
  settingsButton->interactable = shopButton->interactable = active;
  Topic<BusLists>().SetActiveArrows();
}

void GarageMenus::SlideHomeIn() {
  Show(homeScreenParent);
  TheManager::PositionTweener(homeScreenPivot);
}

// Snaps the list to a whole page and lights that page's mark. The active and passive marks are
// read with the same index, so both lists need the same length.
void GarageMenus::HomeScrollviewDragFinished() {
  const Vec2 offset = homeScrollview->Offset();
  const int page = HomePageAt(offset.x, static_cast<int>(std::ssize(homeScrollviewActivePages)));
  homeScrollview->SetOffset({-kHomePageWidth * static_cast<float>(page), offset.y});
  for (int i = 0; i < std::ssize(homeScrollviewActivePages); ++i) {
    homeScrollviewActivePages[i]->SetActive(i == page);
    homeScrollviewPassivePages[i]->SetActive(i != page);
  }
}

void GarageMenus::HomeDriveBtn() {
  TranslateDelay([this] { HomeDriveBtnDelay(); });
}

void GarageMenus::HomeDriveBtnDelay() {
  GameAnalytics::Clicked("HomeDrive");
  ShowModes();
}

// Also called directly by DriveButton, without the curtain.
void GarageMenus::ShowModes() {
  Manager().currentMenu = Menu::Modes;
  ChangeTitle("MODES");
  Hide(homeScreenParent);
  FadeIn(modesScreenParent);
  ShowBackButton(true);
  HomeScrollviewDragFinished();
}

void GarageMenus::HomeGarageBtn() {
  GameAnalytics::Clicked("HomeGarage");
  auto& lists = Topic<BusLists>();
  // A drive button pressed in MY BUSES leaves that list's state behind.
  Manager().currentAltMenu = AltMenu::None;
  lists.currentCarNumber = lists.IndexOfCurrentBus();
  Topic<GarageView>().VisualCamera();
  Manager().currentMenu = Menu::Garage;
  Hide(homeScreenParent, lists.buyBtn);
  ShowBackButton(true);
  ChangeTitle("GARAGE");
  FadeIn(lists.carsChooseParent);
  Show(lists.driveBtn);
  lists.UpdateCarSlider();
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::selectGallery);
}

void GarageMenus::OpenMarket() {
  TranslateDelay([this] { OpenMarketDelay(); });
}

void GarageMenus::OpenMarketDelay() {
  GameAnalytics::Clicked("UpBarMarket");
  const MainGarageManager& garage = Manager();
  // BackButton closes rewards and settings without a second curtain, so they are gone before the
  // shop is built.
  if (Topic<GarageRewards>().DailyRewardsShowing() || garage.currentAltMenu == AltMenu::Settings) {
    Topic<GarageBack>().BackButton();
  } else if (garage.currentMenu == Menu::Routes && garage.currentAltMenu == AltMenu::MapListView) {
    Topic<MissionList>().SelectListViewMissionnDelay();
  }
  if (garage.currentMenu == Menu::Drivers) Topic<DriverPanels>().HideDrivers();
  if (garage.currentMenu == Menu::Companies) Hide(Topic<Company>().companyParent);
  if (garage.currentMenu == Menu::Maps) Hide(Topic<StartPointMap>().modesMapParent);
  // Keeps a second shop from being made over the first.
  if (TheManager::marketParent) return;

  TheManager::marketParent =
      Instantiate(Resources::RequireTemplate("MenuObjects/MarketParent"), *uiRootObject);
  FadeIn(TheManager::marketParent);
  Hide(bankAdvisorParent);
  keys::BankOpened.Set(1);
  ShowBackButton(true);
  ChangeTitle("MARKET");
  SetUpBarTarget(0);
}

void GarageMenus::CloseMarket() {
  // Buying may have changed the balances, so the bar is refreshed as the shop goes.
  UpdateMainLabels();
  Destroy(TheManager::marketParent);
  // Cleared right away, because Back and the settings take a set reference to mean that the shop
  // is open.
  TheManager::marketParent = {};
  DisableBlur();
}

void GarageMenus::OpenSettings() {
  TranslateDelay([this] { OpenSettingsDelay(); });
}

void GarageMenus::OpenSettingsDelay() {
  GameAnalytics::Clicked("UpBarSettings");
  if (TheManager::marketParent || Topic<GarageRewards>().DailyRewardsShowing())
    Topic<GarageBack>().BackButton();
  Topic<Company>().CheckCompanyInfo();
  // Set before the freeze, so that the captured frame is blurred.
  Topic<GarageView>().mainCamera->effects.blur = kSettingsBlur;
  // Kept so that DisableBlur can stop it midway.
  freezeCo = StartSequence(FreezeFrame());
  Hide(homeScreenParent);
  FadeIn(settingsParent);
  ShowBackButton(true);
  Manager().currentAltMenu = AltMenu::Settings;
  ChangeTitle("SETTINGS");
}

// Swaps the live view for a still picture: the camera draws into a texture of the screen's size,
// the interface shows that texture, and the camera is then switched off.
Sequence GarageMenus::FreezeFrame() {
  Camera& camera = *Topic<GarageView>().mainCamera;
  co_await NextTick();
  const Vec2 screen = GetSystem<Input>().ScreenSize();
  camera.target = Texture::RenderTarget(RoundToInt(screen.x), RoundToInt(screen.y));
  renderedTextureObject->texture = camera.target;
  Show(&renderedTextureObject->Owner());
  co_await NextTick();
  // A slow machine may have drawn no frame in between.
  camera.RenderOnce();
  // Comes last, once the texture is sure to hold a frame.
  camera.SetEnabled(false);
}

void GarageMenus::DisableBlur() {
  // Must come first: a freeze still under way would otherwise switch the camera off again after it
  // is enabled below.
  freezeCo.Stop();
  Camera& camera = *Topic<GarageView>().mainCamera;
  // Without a target the camera draws to the screen again.
  camera.target = {};
  camera.effects.blur = 0;
  camera.SetEnabled(true);
  renderedTextureObject->texture = {};
  Hide(&renderedTextureObject->Owner());
}

}  // namespace coachline
