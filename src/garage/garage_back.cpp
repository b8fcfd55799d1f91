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

void GarageBack::BackButton() {
  const Menu menu = Manager().currentMenu;
  const bool atOnce = Topic<GarageRewards>().DailyRewardsShowing() ||
                      Manager().currentAltMenu == AltMenu::Settings || menu == Menu::Drivers ||
                      menu == Menu::Upgrade || menu == Menu::Visual || menu == Menu::Companies ||
                      menu == Menu::Garage;
  if (atOnce) return BackButtonDelay();
  Topic<GarageMenus>().TranslateDelay([this] { BackButtonDelay(); });
}

void GarageBack::BackButtonDelay() {
  MainGarageManager& garage = Manager();
  auto& menus = Topic<GarageMenus>();
  auto& lists = Topic<BusLists>();
  auto& view = Topic<GarageView>();
  GameAnalytics::Clicked("BackButton");
  menus.DisableBlur();
  // Under the shop, a list keeps its place: Buy must go on meaning the bus that is shown.
  if (!TheManager::marketParent) lists.currentCarNumber = lists.IndexOfCurrentBus();

  menus.SetActiveAllButtons(true);
  view.cameraRotateAround->reset = true;
  if (garage.currentMenu == Menu::Upgrade) {
    menus.ChangeTitle("Upgrade");
    menus.ShowBackButton(true);
    view.VisualCamera();
  }
  if (TheManager::marketParent) return LeaveMarket();

  switch (garage.currentMenu) {
    case Menu::Home:
      menus.SlideHomeIn();
      CloseOverlay("HOME");
      break;
    case Menu::Modes:
      LeaveModes();
      Topic<MissionsMap>().HideObstacles();
      break;
    case Menu::Garage:
      LeaveGarage();
      break;
    case Menu::Upgrade:
      if (Topic<GarageRewards>().DailyRewardsShowing()) view.cameraRotateAround->SetEnabled(false);
      if (CloseOverlay("GARAGE")) break;
      garage.currentMenu = Menu::Garage;
      menus.ChangeTitle("Garage");
      Show(lists.selectCarParent, lists.garageCarsParent, view.cameraAroundButton);
      Hide(Topic<Upgrades>().upgradeParent);
      break;
    case Menu::Visual:
      if (!CloseOverlay("CUSTOMIZE")) Topic<Workshop>().LeaveCustomizationSubmenu();
      break;
    case Menu::Maps:
      CloseMaps();
      [[fallthrough]];
    case Menu::Drivers:
    case Menu::Companies:
      Topic<DriverPanels>().HideDrivers();
      Hide(Topic<Company>().companyParent);
      garage.currentMenu = Menu::Home;
      CloseSettings("HOME");
      break;
    case Menu::Routes:
      LeaveRoutes();
      Topic<MissionsMap>().HideObstacles();
      break;
    case Menu::LookCar:
      // The view has no exit of its own, and the first menu is where it was opened.
      view.LeaveLook();
      break;
    case Menu::Parts:
      break;
  }

  TheManager::currentVinylType = keys::VinylType(garage.currentCarID).Get();
  menus.HomeScrollviewDragFinished();
  // Looked up afresh, as the step above may have changed which list is being browsed.
  lists.UpdateShowingCar(lists.IndexOfCurrentBus());
}

void GarageBack::LeaveMarket() {
  auto& menus = Topic<GarageMenus>();
  const AltMenu alt = Manager().currentAltMenu;
  const auto stayIn = [&](const std::string& title, bool besideList) {
    menus.ChangeTitle(title);
    menus.ShowBackButton(true);
    if (besideList) menus.SetUpBarTarget(GarageMenus::kBarBesideList);
  };
  menus.CloseMarket();
  if (alt == AltMenu::Settings) return stayIn("Settings", false);
  switch (Manager().currentMenu) {
    case Menu::Modes:
      return stayIn("Modes", false);
    case Menu::Routes:
      return stayIn("MODES", false);
    case Menu::Garage:
      if (alt == AltMenu::Gallery) Topic<BusLists>().ShowGalleryDelay();
      return stayIn(alt == AltMenu::None ? "Garage" : "GARAGE", true);
    case Menu::Upgrade:
      return stayIn("Upgrade", true);
    case Menu::Visual:
      return stayIn("Visual", true);
    case Menu::Home:
      menus.SlideHomeIn();
      menus.HomeScrollviewDragFinished();
      break;
    case Menu::Maps:
      CloseMaps();
      break;
    case Menu::Drivers:
    case Menu::Companies:
      Topic<DriverPanels>().HideDrivers();
      break;
    case Menu::Parts:
    case Menu::LookCar:
      return;
  }
  menus.ChangeTitle("HOME");
  menus.ShowBackButton(false);
}

void GarageBack::LeaveModes() {
  if (CloseOverlay("MODES") || CloseModePage()) return;
  Hide(Topic<GarageMenus>().modesScreenParent);
  ReturnHome("Home");
}

void GarageBack::LeaveGarage() {
  auto& menus = Topic<GarageMenus>();
  auto& lists = Topic<BusLists>();
  Hide(Topic<GarageView>().firstMenuParent);
  const AltMenu alt = Manager().currentAltMenu;
  if (alt == AltMenu::MyCars || alt == AltMenu::Gallery) {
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
  auto& menus = Topic<GarageMenus>();
  Manager().currentMenu = Menu::Modes;
  Manager().currentAltMenu = AltMenu::None;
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
  const Ref<GameObject> page = list->ActiveSelf() ? list : Topic<StartPointMap>().modesMapParent;
  if (!page->ActiveSelf()) return false;
  Hide(page);
  Show(Topic<GarageMenus>().modesMainParent, Topic<GarageMenus>().upBarParent);
  return true;
}

void GarageBack::ReturnHome(const std::string& title) {
  auto& menus = Topic<GarageMenus>();
  Manager().currentMenu = Menu::Home;
  menus.ChangeTitle(title);
  Hide(Topic<BusLists>().carsMenuParent);
  menus.SlideHomeIn();
  menus.ShowBackButton(false);
}

}  // namespace coachline
