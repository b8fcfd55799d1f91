/*
 * Steps back one level in the garage, guided by currentMenu, currentAltMenu and whether the shop
 * is open. BackButton decides if the curtain is needed, and BackButtonDelay does the work with the
 * Step that StepFor gives for the current menu. An open shop is closed first and the screen's
 * underMarket restores the top bar; otherwise the screen's leave runs. The leave methods close the
 * innermost thing that is open, and change currentMenu only when nothing lies over the screen.
 */
#include "garage/garage_back.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "garage/bus_lists.h"
#include "garage/company.h"
#include "garage/driver_panels.h"
#include "garage/driving_maps.h"
#include "garage/garage_menus.h"
#include "garage/garage_orbit.h"
#include "garage/garage_rewards.h"
#include "garage/garage_view.h"
#include "garage/mission_list.h"
#include "garage/missions_map.h"
#include "garage/start_point_map.h"
#include "garage/upgrades.h"
#include "garage/workshop.h"
#include "services/game_analytics.h"

namespace coachline {

// The lambdas capture nothing, which lets them convert to the plain function pointers in Step, and
// is why each takes the GarageBack as an argument. A pointer that a case leaves out stays null, so
// it must be tested before the call; Menu::Parts has none at all.
GarageBack::Step GarageBack::StepFor(Menu menu) {
  // Under the shop the top bar keeps to the screen, and its title may read differently.
  static constexpr auto stayIn = [](GarageBack& back, const std::string& title, bool besideList) {
    auto& menus = back.Topic<GarageMenus>();
    menus.ChangeTitle(title);
    menus.ShowBackButton(true);
    // OpenMarketDelay moved the bar to 0, so just the screens beside a list need it moved again.
    if (besideList) menus.SetUpBarTarget(GarageMenus::kBarBesideList);
  };
  // Returns to the home screen from one that lies over it.
  static constexpr auto backHome = [](GarageBack& back) {
    back.Topic<GarageMenus>().ChangeTitle("HOME");
    back.Topic<GarageMenus>().ShowBackButton(false);
  };
  switch (menu) {
    case Menu::Home:
      return {.leave =
                  [](GarageBack& back) {
                    // Opening the settings hid the home screen, so it has to be shown again here.
                    back.Topic<GarageMenus>().SlideHomeIn();
                    back.CloseOverlay("HOME");
                  },
              .underMarket =
                  [](GarageBack& back) {
                    back.Topic<GarageMenus>().SlideHomeIn();
                    back.Topic<GarageMenus>().HomeScrollviewDragFinished();
                    backHome(back);
                  }};
    case Menu::Modes:
      return {.leave = [](GarageBack& back) { back.LeaveModes(); },
              .underMarket = [](GarageBack& back) { stayIn(back, "Modes", false); }};
    case Menu::Routes:
      return {.leave = [](GarageBack& back) { back.LeaveRoutes(); },
              .underMarket = [](GarageBack& back) { stayIn(back, "MODES", false); }};
    case Menu::Garage:
      return {.atOnce = true,
              .leave = [](GarageBack& back) { back.LeaveGarage(); },
              .underMarket =
                  [](GarageBack& back) {
                    const AltMenu alt = back.Manager().currentAltMenu;
                    if (alt == AltMenu::Gallery) back.Topic<BusLists>().ShowGalleryDelay();
                    stayIn(back, alt == AltMenu::None ? "Garage" : "GARAGE", true);
                  }};
    case Menu::Upgrade:
      // The title and camera are set in first, so they apply whether the shop is open or not.
      // Without the shop, LeaveUpgrade may then change the title again.
      return {.atOnce = true,
              .first =
                  [](GarageBack& back) {
                    auto& menus = back.Topic<GarageMenus>();
                    menus.ChangeTitle("Upgrade");
                    menus.ShowBackButton(true);
                    back.Topic<GarageView>().VisualCamera();
                  },
              .leave = [](GarageBack& back) { back.LeaveUpgrade(); },
              .underMarket = [](GarageBack& back) { stayIn(back, "Upgrade", true); }};
    case Menu::Visual:
      return {.atOnce = true,
              .leave =
                  [](GarageBack& back) {
                    if (!back.CloseOverlay("CUSTOMIZE")) {
                      back.Topic<Workshop>().LeaveCustomizationSubmenu();
                    }
                  },
              .underMarket = [](GarageBack& back) { stayIn(back, "Visual", true); }};
    case Menu::Maps:
      return {.leave =
                  [](GarageBack& back) {
                    back.CloseMaps();
                    back.LeaveOffice();
                  },
              .underMarket =
                  [](GarageBack& back) {
                    back.CloseMaps();
                    backHome(back);
                  }};
    case Menu::Drivers:
    case Menu::Companies:
      return {.atOnce = true,
              .leave = [](GarageBack& back) { back.LeaveOffice(); },
              .underMarket =
                  [](GarageBack& back) {
                    back.Topic<DriverPanels>().HideDrivers();
                    backHome(back);
                  }};
    case Menu::LookCar:
      // The view has no exit of its own, and the first menu is where it was opened.
      return {.leave = [](GarageBack& back) { back.Topic<GarageView>().LeaveLook(); }};
    case Menu::Parts:
      break;
  }
  return {};
}

// Daily rewards and settings close without the curtain on any screen. From the modes, for example,
// Back waits for the curtain, but with the settings open over them it acts immediately.
void GarageBack::BackButton() {
  const bool atOnce = Topic<GarageRewards>().DailyRewardsShowing() ||
                      Manager().currentAltMenu == AltMenu::Settings ||
                      StepFor(Manager().currentMenu).atOnce;
  if (atOnce) return BackButtonDelay();
  Topic<GarageMenus>().TranslateDelay([this] { BackButtonDelay(); });
}

// The menu state is read here again rather than passed on from BackButton, because it can change
// while the curtain closes.
void GarageBack::BackButtonDelay() {
  MainGarageManager& garage = Manager();
  auto& menus = Topic<GarageMenus>();
  auto& lists = Topic<BusLists>();
  GameAnalytics::Clicked("BackButton");
  menus.DisableBlur();
  // Under the shop, a list keeps its place: Buy must go on meaning the bus that is shown.
  if (!TheManager::marketParent) lists.currentCarNumber = lists.IndexOfCurrentBus();

  menus.SetActiveAllButtons(true);
  Topic<GarageView>().cameraRotateAround->reset = true;
  // Taken before any step runs, since leave may change currentMenu.
  const Step step = StepFor(garage.currentMenu);
  if (step.first) step.first(*this);
  // The bus on show is left alone under the shop, so the refresh at the end is skipped.
  if (TheManager::marketParent) return LeaveMarket();
  if (step.leave) step.leave(*this);

  TheManager::currentVinylType = keys::VinylType(garage.currentCarID).Get();
  menus.HomeScrollviewDragFinished();
  // Looked up afresh, as the step above may have changed which list is being browsed.
  lists.UpdateShowingCar(lists.IndexOfCurrentBus());
}

void GarageBack::LeaveMarket() {
  auto& menus = Topic<GarageMenus>();
  menus.CloseMarket();
  // Settings opened from the shop can already be the current state here. On the home screen,
  // OpenSettingsDelay calls BackButton, which waits for the curtain, and then sets
  // AltMenu::Settings; the shop closes later, and the title must be that of the settings.
  if (Manager().currentAltMenu == AltMenu::Settings) {
    menus.ChangeTitle("Settings");
    menus.ShowBackButton(true);
    return;
  }
  if (const Step step = StepFor(Manager().currentMenu); step.underMarket) step.underMarket(*this);
}

void GarageBack::LeaveUpgrade() {
  // Asked before CloseOverlay, which hides the rewards.
  if (Topic<GarageRewards>().DailyRewardsShowing()) {
    Topic<GarageView>().cameraRotateAround->SetEnabled(false);
  }
  if (CloseOverlay("GARAGE")) return;
  auto& lists = Topic<BusLists>();
  Manager().currentMenu = Menu::Garage;
  Topic<GarageMenus>().ChangeTitle("Garage");
  Show(lists.selectCarParent, lists.garageCarsParent, Topic<GarageView>().cameraAroundButton);
  Hide(Topic<Upgrades>().upgradeParent);
}

// Serves three menus, so it hides the panels of each without asking which was open. CloseSettings
// is called even with no settings open, for the title, the back button and the reset of
// currentAltMenu.
void GarageBack::LeaveOffice() {
  Topic<DriverPanels>().HideDrivers();
  Hide(Topic<Company>().companyParent);
  Manager().currentMenu = Menu::Home;
  CloseSettings("HOME");
}

void GarageBack::LeaveModes() {
  Topic<MissionsMap>().HideObstacles();
  // One press closes one level: an overlay, else the mission list or map, else the modes
  // themselves.
  if (CloseOverlay("MODES") || CloseModePage()) return;
  Hide(Topic<GarageMenus>().modesScreenParent);
  ReturnHome("Home");
}

// Works through three cases: MY BUSES or the gallery returns to the bus choice, an overlay just
// closes, and otherwise the garage gives way to the home screen.
void GarageBack::LeaveGarage() {
  auto& menus = Topic<GarageMenus>();
  auto& lists = Topic<BusLists>();
  Hide(Topic<GarageView>().firstMenuParent);
  const AltMenu alt = Manager().currentAltMenu;
  if (alt == AltMenu::MyCars || alt == AltMenu::Gallery) {
    // When the daily rewards were open, the bar and the title stay as they are.
    if (!CloseDailyRewards()) {
      menus.SetUpBarTarget(0);
      menus.ChangeTitle("GARAGE");
    }
    Show(lists.carsChooseParent);
    Hide(lists.myCarsParent, lists.galleryParent, lists.carsMenuParent);
    lists.GalleryDelete();
    Manager().currentAltMenu = AltMenu::None;
    return;
  }
  if (CloseOverlay("GARAGE")) return;
  menus.SetUpBarTarget(0);
  ReturnHome("HOME");
  lists.GalleryDelete();
  lists.UpdateShowingCar(lists.currentCarNumber);
  Hide(lists.carsChooseParent);
  Topic<GarageView>().BackHomeCamera();
  Topic<GarageView>().cameraRotateAround->SetEnabled(false);
}

void GarageBack::LeaveRoutes() {
  Topic<MissionsMap>().HideObstacles();
  auto& menus = Topic<GarageMenus>();
  Manager().currentMenu = Menu::Modes;
  Manager().currentAltMenu = AltMenu::None;
  // Closes just one page, the list before the map, so the map is also hidden by name below.
  CloseModePage();
  Hide(Topic<StartPointMap>().modesMapParent, menus.settingsParent);
  menus.ShowBackButton(true);
  menus.ChangeTitle("MODES");
}

void GarageBack::CloseMaps() {
  auto& menus = Topic<GarageMenus>();
  Topic<DriverPanels>().DestroyDriversAvatar();
  Topic<DrivingMaps>().Close();
  Topic<GarageView>().BackHomeCamera();
  Hide(Topic<StartPointMap>().modesMapParent, menus.modesScreenParent);
  Show(menus.homeScreenParent);
}

// True means that this press has been used up and the caller must go no further. The rewards are
// tried first, and the title is used for the settings alone.
bool GarageBack::CloseOverlay(const std::string& titleAfterSettings) {
  if (CloseDailyRewards()) return true;
  if (Manager().currentAltMenu != AltMenu::Settings) return false;
  CloseSettings(titleAfterSettings);
  return true;
}

bool GarageBack::CloseDailyRewards() {
  if (!Topic<GarageRewards>().DailyRewardsShowing()) return false;
  Hide(Topic<GarageRewards>().dailyRewardsParent);
  Manager().currentAltMenu = AltMenu::None;
  return true;
}

void GarageBack::CloseSettings(const std::string& title) {
  auto& menus = Topic<GarageMenus>();
  Hide(menus.settingsParent);
  Manager().currentAltMenu = AltMenu::None;
  menus.ShowBackButton(false);
  menus.ChangeTitle(title);
}

bool GarageBack::CloseModePage() {
  const Ref<GameObject> list = Topic<MissionList>().modesMissionParent;
  // The list takes precedence; the map is looked at when the list is hidden, and false is returned
  // when that is hidden too.
  const Ref<GameObject> page = list->ActiveSelf() ? list : Topic<StartPointMap>().modesMapParent;
  if (!page->ActiveSelf()) return false;
  Hide(page);
  // Opening the map in TrafficModeButtonDelay hid both of these, so they come back together.
  Show(Topic<GarageMenus>().modesMainParent, Topic<GarageMenus>().upBarParent);
  return true;
}

// The caller hides its own screen; this brings in the home screen and the state that goes with it.
void GarageBack::ReturnHome(const std::string& title) {
  auto& menus = Topic<GarageMenus>();
  Manager().currentMenu = Menu::Home;
  menus.ChangeTitle(title);
  Hide(Topic<BusLists>().carsMenuParent);
  menus.SlideHomeIn();
  menus.ShowBackButton(false);
}

}  // namespace coachline
