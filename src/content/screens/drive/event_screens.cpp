/*
 * Builds the panels that lead a player through an event: the offer, a short info card, the
 * countdown and the ways to leave or retry. BuildEventScreens is the entry; it makes a layer of
 * its own next to the HUD and hands it to the parts as `screen`. Panels are stored in topics such
 * as EventOffer and EventStart, which show them later, while button presses call back into the
 * topics. The controller's gamePlayParent, the route mission's SkipPanel and the pause menu's
 * eventButtons are dereferenced during the build, so each must be set before the step that uses
 * it.
 */
#include "content/screens/drive/event_screens.h"

#include "content/screens/kit/ui.h"
#include "drive/event_exits.h"
#include "drive/event_offer.h"
#include "drive/event_start.h"
#include "drive/pause_menu.h"
#include "drive/route_mission.h"
#include "engine/ui/widget_tween.h"

namespace coachline {
namespace {

constexpr float kInfoSeconds = 5;

// Makes two hidden sheets on the HUD. The first waits for an answer, with Enter as START; the
// second only informs and has no buttons.
void BuildOffer(const Ui& hud, MenuController& menu) {
  auto& offer = menu.Topic<EventOffer>();
  const auto panel = hud.Sheet("eventTriggerParent").At(0, 110).Fades().Hidden();
  menu.eventTriggerParent = panel;
  offer.eventTitleLabel =
      panel.Value("eventTitleLabel", 360, theme::kTitle).WithIcon("flag", theme::kAmber);
  offer.winCashLabel = panel.Price(Currency::Cash, "winCashLabel");
  const auto buttons = panel.Row();
  buttons.Secondary("CancelEventTrigger", "NOT NOW", [&offer] { offer.CancelEventTrigger(); })
      .Width(172);
  offer.startEventButton =
      buttons
          .Primary(
              "StartEvent", "START", [&menu] { menu.Topic<EventStart>().StartEvent(false); },
              "play_arrow")
          .Width(172)
          .Keys({Key::Enter});

  const auto info = hud.Sheet("fastEventInfoParent", 2).At(0, 170).Hidden();
  offer.fastEventInfoParent = info;
  offer.fastEventNameLabel =
      info.Value("fastEventNameLabel", 240).WithIcon("photo_camera", theme::kAmber);
  offer.fastEventPurposeLabel = info.Value("fastEventPurposeLabel", 240, theme::kTitle);
  offer.fastEventCashLabel = info.Price(Currency::Cash, "fastEventCashLabel");
  // The card closes itself: it stays for kInfoSeconds, fades, and is then deactivated. Without the
  // deactivation it would remain active but invisible, and the next SetActive(true) would be no
  // fresh showing to replay the tween.
  auto& fade = info.Object().Add<AlphaTween>();
  fade.from = 1;
  fade.to = 0;
  fade.delay = kInfoSeconds;
  fade.playsWhenShown = true;
  fade.onFinished = [&offer] { offer.fastEventInfoParent->SetActive(false); };
}

// Sits on `screen` and not on the HUD, so the count stays in view if the HUD is hidden.
void BuildCountdown(const Ui& screen, EventStart& start) {
  const auto banner = screen.Group("starterWaitParent").At(0, 110).Fades().Pops().Hidden();
  start.starterWaitParent = banner;
  start.starterWaitLabel =
      banner.Value("starterWaitLabel", 420, {132, Weight::Black, theme::kAmber})
          .Shadowed()
          .Fades()
          .Pops();
}

// The door buttons ask first, through the AskLeaveEvent dialog, while LEAVE in the pause menu acts
// at once. Both end in the same `leave` callback.
void BuildWaysOut(const Ui& screen, MenuController& menu) {
  auto& start = menu.Topic<EventStart>();
  const auto leave = [&menu] { menu.Topic<EventExits>().LeaveEventYesButton(); };

  const auto question = screen.Dialog("AskLeaveEvent", "LEAVE?", "exit_to_app");
  question.Message("You will earn nothing for it.");
  question.Secondary("LeaveEventNoButton", "NO", question.Hide());
  // The question is hidden first, so it is already gone when LeaveEventYesButton starts to end the
  // event.
  question.Primary("LeaveEventYesButton", "YES", [leave, hide = question.Hide()] {
    hide();
    leave();
  });
  // The callbacks outlive this function, so they copy a reference to the dialog's object and don't
  // refer to the local `question`.
  const Ref<GameObject> asked = question;
  const auto addButton = [asked](const Ui& parent) {
    return parent
        .IconButton(
            "leaveEventButton", "exit_to_app", [asked] { asked->SetActive(true); }, 52)
        .Pin(edge::kLeft, 42, 120);
  };
  // Only this button is stored, for EventStart to show and hide. The one on SkipPanel needs no
  // field, since it appears and vanishes with that panel.
  start.leaveEventButton = addButton(Ui(*menu.gamePlayParent)).Hidden();
  // The HUD is hidden while passengers board.
  addButton(Ui(*menu.Topic<RouteMission>().SkipPanel));

  auto& pause = menu.Topic<PauseMenu>();
  // Wraps a container that the pause menu already owns, so eventButtons must be set by now.
  const Ui row(*pause.eventButtons);
  start.pauseChallangeParent = row;
  start.PausePanelRetryCover = row.Secondary(
                                      "RetryNew", "RETRY",
                                      [&menu, &pause] {
                                        // PlayGame goes first here and in LEAVE below, so that the
                                        // pause is dealt with before the event is restarted or
                                        // left.
                                        pause.PlayGame();
                                        menu.Topic<RouteMission>().RetryNew();
                                      },
                                      "replay")
                                   .Width(240);
  row.Secondary(
         "PauseLeaveButton", "LEAVE",
         [leave, &pause] {
           pause.PlayGame();
           leave();
         },
         "exit_to_app")
      .Width(240);
}

}  // namespace

void BuildEventScreens(MenuController& menu) {
  const Ui hud(*menu.gamePlayParent);
  // AddChild appends, which would put the layer over the pause menu and the fades. With the frozen
  // frame at index 0 and the HUD at 1, the move below brings it to 2.
  GameObject& layer = menu.gamePlayParent->Parent()->AddChild("EventScreens");
  // Over the HUD, and under the map and the pause menu.
  layer.SetSiblingIndex(menu.gamePlayParent->SiblingIndex() + 1);
  const Ui screen(layer);
  BuildRouteScreens(screen, hud, menu);
  BuildRoadServiceScreens(hud, menu);
  BuildOffer(hud, menu);
  BuildCountdown(screen, menu.Topic<EventStart>());
  BuildWaysOut(screen, menu);
  // Added last, so results cover the other event panels of this layer.
  BuildResultScreens(screen, menu);
}

}  // namespace coachline
