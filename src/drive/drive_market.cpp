/*
 * Shows the shop over a halted drive and puts the screen back afterwards. Opening stops time and
 * the vehicle controller and hides the drive's panels; closing returns either to the pause menu or
 * to the running drive, depending on the menu's paused flag.
 */
#include "drive/drive_market.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/frozen_frame.h"
#include "drive/hud_map.h"
#include "drive/pause_menu.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "services/shop_manager.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {

void DriveMarket::OpenMarket() {
  MenuController& menu = Menu();
  menu.ResetCarInputs();
  menu.vehicleController->SetEnabled(false);
  Time::SetScale(0);
  // Built on the first opening and then reused, since closing merely hides it.
  if (!TheManager::marketParent) {
    TheManager::marketParent =
        Instantiate(Resources::RequireTemplate("MenuObjects/MarketParent"), *marketHolder);
  }
  TheManager::marketParent->SetActive(true);
  ShowAll({menu.gamePlayParent, menu.topBarParent, Topic<PauseMenu>().pauseParent}, false);
  if (menu.eventMenu) ShowIfPresent(menu.eventTriggerParent, false);
  // Over the full map the market's own page stands in for the frozen drive.
  const bool map = Topic<HudMap>().openMap;
  if (map) TheManager::marketParent->Get<ShopManager>()->background->SetActive(true);
  // The frame is frozen only when the drive itself was showing, not the pause menu, the event menu
  // or the map.
  if (!menu.paused && !menu.eventMenu && !map) Topic<FrozenFrame>().FreezeFrame();
}

void DriveMarket::CloseMarket() {
  MenuController& menu = Menu();
  menu.UpdateTopBar();
  TheManager::marketParent->SetActive(false);
  // Opened from the pause menu, it goes back there: time stays stopped and the vehicle controller
  // stays disabled.
  if (menu.paused) return Topic<PauseMenu>().pauseParent->SetActive(true);
  if (menu.eventMenu) ShowIfPresent(menu.eventTriggerParent, true);
  menu.gamePlayParent->SetActive(true);
  menu.vehicleController->SetEnabled(true);
  CloseMarketAsk();
}

void DriveMarket::CloseMarketAsk() {
  MenuController& menu = Menu();
  menu.EnableCarSounds(true);
  Time::SetScale(1);
  menu.ResetCarInputs();
  menu.SetActiveAllButtons(true);
  Topic<FrozenFrame>().DisableBlur();
}

}  // namespace coachline
