/*
 * Runs the customize screen as a small state machine over `currentCustomizationMenu`, with one
 * pending item at a time. `Enter` and `OpenVisual` bring the screen up, `GoTo` makes each change
 * of menu, and a shop calls `OpenSubmenu` and then `Offer`. From there the path is
 * `ConfirmationAskCustomization`, `BuyCustomizationYes` and `ApplyChanges`, which takes the cash,
 * runs the shop's callback and goes back. The order matters, because `GoTo` throws the pending
 * item away.
 */
#include "garage/workshop.h"

#include "core/save_keys.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "garage/bus_buying.h"
#include "garage/bus_lists.h"
#include "garage/fleet.h"
#include "garage/garage_back.h"
#include "garage/garage_menus.h"
#include "garage/garage_orbit.h"
#include "garage/garage_view.h"
#include "garage/vinyl_shop.h"
#include "garage/wheel_shop.h"
#include "services/game_analytics.h"
#include "vehicle/bus_look.h"

namespace coachline {
namespace {

// How far to the right a row slides before it is hidden.
constexpr float kRowOut = 212;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

bool Workshop::Enter(Menu menu, const std::string& title) {
  // Checked before anything changes, so a refused bus leaves the title, the menu and the saved
  // current bus as they were.
  if (!Fleet::Owns(Manager().currentCarID)) return false;
  Topic<GarageMenus>().ChangeTitle(title);
  Topic<GarageMenus>().ShowBackButton(true);
  keys::CurrentCarID.Set(Manager().currentCarID);
  TheManager::GetCurrentCarValues(true);
  Manager().currentMenu = menu;
  Topic<GarageView>().cameraRotateAround->SetEnabled(false);
  Hide(Topic<BusLists>().selectCarParent, Topic<BusLists>().garageCarsParent);
  return true;
}

void Workshop::OpenVisual() {
  GameAnalytics::Clicked("CarsSelectOpenVisual");
  if (!Enter(Menu::Visual, "CUSTOMIZE")) return;
  Hide(Topic<BusLists>().performanceDashboardParent);
  Topic<GarageView>().VisualCamera();
  FadeIn(visualParent);
  GoTo(CustomizationMenu::Main);
}

bool Workshop::OpenSubmenu(CustomizationMenu from, CustomizationMenu to) {
  // A second tap on a button whose submenu is already open ends here. Callers must return on
  // false, or they would offer an item in the wrong menu.
  if (Manager().currentCustomizationMenu != from) return false;
  GoTo(to);
  return true;
}

void Workshop::GoTo(CustomizationMenu menu) {
  Manager().currentCustomizationMenu = menu;
  for (const auto& control : controls) Hide(control);
  Hide(customizationPanel);
  // Without this, the callback of the menu being left could still be bought from the next one.
  saveItem = {};
  for (const auto& [owner, row] : rows) {
    for (const auto& button : row->GetAllInChildren<Button>()) button->interactable = owner == menu;
  }
  // The row on show stays where it is, but the loop above has already disabled its buttons.
  if (!rows.contains(menu)) return;
  // The top bar closes the gap while one row makes way for the next.
  Topic<GarageMenus>().SetUpBarTarget(1);
  // A quick second change of menu would otherwise let the first timer bring the bar back in the
  // middle of the new slide.
  barReturn.Cancel();
  barReturn = Invoke(kSlideSeconds,
                     [this] { Topic<GarageMenus>().SetUpBarTarget(GarageMenus::kBarBesideList); });
  for (const auto& [owner, row] : rows) {
    if (owner == menu) {
      // A row left lowered by a part comes back whole: at once if it is still in place, else
      // as it slides in.
      const float delay = row->ActiveSelf() ? 0 : kSlideSeconds;
      Show(row);
      // Waits for the old row to leave: that one slides out from 0 to 0.3 s, this one comes in
      // from 0.3 to 0.6 s.
      Tween(row).MoveLocal(kZero, kSlideSeconds, Tween::kX).Delay(kSlideSeconds);
      if (lifts.contains(owner)) {
        Tween(lifts[owner]).MoveLocal(kZero, kSlideSeconds, Tween::kY).Delay(delay);
      }
    } else if (row->ActiveSelf()) {
      // The row is hidden only when its slide has ended. The callback keeps its own copy of the
      // handle because it runs after this loop is over.
      Tween(row).MoveLocal(kRight * kRowOut, kSlideSeconds, Tween::kX).Then([row = row] {
        Hide(row);
      });
    }
  }
}

void Workshop::LowerRow(CustomizationMenu menu, float seconds) {
  if (lifts.contains(menu)) Tween(lifts[menu]).MoveLocal({0, -kRowDrop, 0}, seconds, Tween::kY);
}

void Workshop::RaiseRow(CustomizationMenu menu, float seconds) {
  if (lifts.contains(menu)) Tween(lifts[menu]).MoveLocal(kZero, seconds, Tween::kY);
}

void Workshop::Offer(std::string name, const std::string& verb, int price,
                     std::function<void()> save) {
  currentCustomizationName = std::move(name);
  installTextLabel->text = verb;
  saveItem = std::move(save);
  SetPrice(price);
  ShowInstall(true);
  Show(customizationPanel);
}

// Can be called again while an item is pending, as `WheelShop` does for each rim. The callback
// stays the same and the latest price is the one charged.
void Workshop::SetPrice(int price) {
  currentCustomizationPrice = price;
  customizationCostLabel->text = FormatNumber(price, "n0");
}

void Workshop::ShowInstall(bool shown) {
  installButton->SetActive(shown);
  customizationCostParent->SetActive(shown);
}

void Workshop::ConfirmationAskCustomization() {
  // Cash equal to the price is enough: 2500 buys an item at 2500, while 2499 does not.
  if (keys::Cash.Get() < currentCustomizationPrice) return Topic<BusBuying>().NotEnoughCash();
  Topic<BusBuying>().AskToConfirm(currentCustomizationPrice, false);
}

void Workshop::BuyCustomizationYes() {
  Hide(Topic<BusBuying>().buyConfirmationParent);
  ApplyChanges();
}

void Workshop::ApplyChanges() {
  // With nothing pending, no cash is taken and the call only goes back. The callback has to run
  // before the way back, since `GoTo` empties `saveItem`.
  if (saveItem) {
    keys::Cash.Add(-currentCustomizationPrice);
    saveItem();
  }
  Topic<GarageBack>().BackButton();
}

void Workshop::PlayInstallSound(float volume) {
  const auto clips = Resources::LoadAll<AudioClip>("Audios/Garage/Install");
  Manager().effectAudioSource->PlayOneShot(Random().Pick(clips), volume);
}

void Workshop::PlayPaintSound() {
  Manager().effectAudioSource->PlayOneShot(LoadClip("Audios/Garage/Paint"));
}

void Workshop::LeaveCustomizationSubmenu() {
  using enum CustomizationMenu;
  // Kept in a local because the steps below depend on the menu being left, and `GoTo` overwrites
  // the member.
  const CustomizationMenu open = Manager().currentCustomizationMenu;
  auto& lists = Topic<BusLists>();
  Topic<GarageView>().VisualCamera();
  if (open == Rims || open == TuningStance) Topic<WheelShop>().RestoreSaved();
  if (open == VinylsMain) Topic<VinylShop>().ClearDots();
  // `Paint` and `Metal` lie two levels deep and return to their own parent menus; the other
  // submenus return to `Main`. Only `Main` itself gets past this line and closes the screen.
  if (open != Main) return GoTo(open == Paint ? PaintMain : open == Metal ? MetalMain : Main);

  // A bar return still waiting from the last `GoTo` must not fire once the screen is closed.
  barReturn.Cancel();
  Topic<GarageMenus>().SetUpBarTarget(GarageMenus::kBarBesideList);
  Topic<GarageMenus>().ChangeTitle("GARAGE");
  Manager().currentMenu = Menu::Garage;
  Hide(visualParent);
  Show(lists.performanceDashboardParent, lists.selectCarParent, lists.garageCarsParent);
}

}  // namespace coachline
