/*
 * Builds the notices that appear over the road while driving and the tint for zones without
 * gravity. All of them hang from one group under the gameplay parent, and their handles go to
 * `WorldNotices` and `GravityZones`. Two tweens report back when they finish, one to close a
 * message and one to end the gravity effect.
 */
#include "content/screens/drive/world_notice_screens.h"

#include "content/screens/kit/ui.h"
#include "core/scene_flow.h"
#include "drive/gravity_zones.h"
#include "drive/world_notices.h"

namespace coachline {
namespace {

constexpr float kWidth = 380;
// Shared by both lock notices, which therefore cover each other if they are shown together.
constexpr float kBelowTop = -170;

void BuildLockNotices(const Ui& ui, WorldNotices& notices) {
  auto alert = ui.Sheet("alertUnlockedArea", theme::kGapSmall)
                   .Pin(edge::kTop, 0, kBelowTop)
                   .Fades()
                   .Hidden();
  notices.alertUnlockedArea = alert;
  alert.Text("This road opens at", 280);
  notices.AlertUnlockeaLvlText =
      alert.Value("AlertUnlockeaLvlText", 280, theme::kTitle).WithIcon("lock", theme::kAmber);

  auto closed =
      ui.Sheet("lockedMapParent", theme::kGapSmall).Pin(edge::kTop, 0, kBelowTop).Fades().Hidden();
  notices.lockedMapParent = closed;
  notices.lockedMapTitle = closed.Value("lockedMapTitle", kWidth, theme::kHeading);
  notices.lockedMapInfo = closed.Value("lockedMapInfo", kWidth, theme::kBody).Size(kWidth, 84);
}

// The parent is the whole screen and the pivot is the sheet that slides within it; `notices` gets
// both.
void BuildShopEntrance(const Ui& ui, WorldNotices& notices) {
  auto shop = ui.Screen("shopEnterParent");
  notices.shopEnterParent = shop;
  auto sheet = shop.Sheet("shopEnterPivot").At(0, 150).Slides({0, 80});
  notices.shopEnterPivot = sheet;
  notices.shopEnterTitle = sheet.Value("shopEnterTitle", kWidth, theme::kHeading);
  notices.shopEnterDescriptionLabel =
      sheet.Value("shopEnterDescriptionLabel", kWidth, theme::kBody);
  // The opener sits on the screen object and the button merely forwards its click. No destination
  // is set here, so the opener has to receive one before ENTER is pressed.
  SceneOpenerButton& opener = shop.Object().Add<SceneOpenerButton>();
  notices.shopEnterButtonOpener = opener;
  sheet.Primary(
      "shopEnterButtonOpener", "ENTER", [&opener] { opener.OnClick(); }, "store");
}

void BuildMessages(const Ui& ui, WorldNotices& notices) {
  auto message = ui.Screen("messageParent");
  notices.messageParent = message;
  auto sheet = message.Sheet("messagePivot").At(0, 190).Slides({0, 80});
  notices.messagePivot = sheet;
  notices.messageLabel = sheet.Value("messageLabel", kWidth).Size(kWidth, 56);
  // This fade also times the message: its end calls `DisableMessage`. It stops at 0.6 rather than
  // 0, so the text can still be read until the message closes.
  AlphaTween& fade = notices.messageLabel->Owner().Add<AlphaTween>();
  fade.from = 1;
  fade.to = 0.6f;
  fade.onFinished = [&notices] { notices.DisableMessage(); };

  auto busy = ui.Box("ReCalculatinNavigation", {300, 46}, theme::kPanel, 23)
                  .Pin(edge::kTop, 0, -110)
                  .Fades()
                  .Hidden();
  notices.ReCalculatinNavigation = busy;
  busy.Text("Recalculating route", 270, theme::kStrong).WithIcon("alt_route", theme::kDiamond);
}

}  // namespace

// `gamePlayParent` is dereferenced at once, so it must be set before this is called.
void BuildWorldNotices(MenuController& menu) {
  // Part of the HUD, so that they hide with it.
  const Ui ui = Ui(*menu.gamePlayParent).Group("worldNotices");
  WorldNotices& notices = menu.Topic<WorldNotices>();
  BuildLockNotices(ui, notices);
  BuildShopEntrance(ui, notices);
  BuildMessages(ui, notices);

  GravityZones& gravity = menu.Topic<GravityZones>();
  // The empty size is replaced by the full screen, and layer -1 puts the tint beneath the notices
  // of the same group.
  gravity.gravityEffect =
      ui.Box("gravityEffect", {}, Rgb(0x7a5cff, 0.5f)).FullScreen().Layer(-1).Hidden();
  AlphaTween& tint = gravity.gravityEffect->Add<AlphaTween>();
  tint.duration = 0.6f;
  // The same tween can serve for fading in and out. Its target tells which has ended: only a fade
  // towards 0 switches the effect off, while a finished fade-in leaves the tint standing.
  tint.onFinished = [&gravity, &tint] {
    if (tint.to == 0) gravity.DisableGravityEffect();
  };
}

}  // namespace coachline
