/*
 * Takes the player from a result panel or a running event to the next event, to a retry or back to
 * free driving. A button first checks that no exit is already under way and that the game isn't
 * online, then either restarts through EventStart or starts a short sequence. That sequence covers
 * the screen with a flash, changes the camera behind it and ends in HandBackControl. The leaving
 * handle is what keeps a second press from starting a second exit.
 */
#include "drive/event_exits.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/camera_views.h"
#include "drive/checkpoint_course.h"
#include "drive/event_finish.h"
#include "drive/event_offer.h"
#include "drive/event_start.h"
#include "drive/hud_map.h"
#include "drive/passenger_comfort.h"
#include "drive/pause_menu.h"
#include "drive/result_panels.h"
#include "drive/rewarded_boosts.h"
#include "drive/route_mission.h"
#include "drive/stunt_events.h"
#include "engine/scene/time.h"
#include "online/online_manager.h"
#include "services/game_analytics.h"
#include "traffic/traffic_controller.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_properties.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kNoThanksSeconds = 1.5f;

}  // namespace

// Cancels the multiplayer game as a side effect of the test, so callers must return at once when
// it gives true.
bool EventExits::LeaveOnlineGame() const {
  if (!TheManager::onlineMode) return false;
  OnlineManager::Get().CancelMultiplayer();
  return true;
}

void EventExits::FlashOut() const {
  const MenuController& menu = Menu();
  menu.faderEvent->SetActive(false);
  ShowAll({menu.faderpanel, menu.flashEventContinue}, true);
  TheManager::AlphaTweener(menu.flashEventContinue);
}

// The common end of continuing and leaving. Panels are hidden and time runs again before the
// free-drive objects come back. ForgetDescriptor destroys the event's record, so whatever needs
// Current must be done before this is called. The inputs are reset before the vehicle is enabled,
// so it doesn't start off with old ones.
void EventExits::HandBackControl() const {
  MenuController& menu = Menu();
  auto& start = Topic<EventStart>();
  Topic<ResultPanels>().Hide();
  Topic<RewardedBoosts>().OnResultsClosed();
  Time::SetScale(1);
  menu.eventMenu = false;
  menu.EnableCarSounds(true);
  menu.SetActiveAllButtons(true);
  Destroy(menu.checkpointCollider);
  // An offer met while the result was up is about to lose its descriptor.
  ShowAll({menu.topBarParent, start.starterWaitParent, menu.eventTriggerParent}, false);
  ShowAll({menu.gamePlayParent, TheManager::currentEventParent, start.freeroamParent,
           menu.CargoStationParent},
          true);
  start.ShowEventButtons(false);
  start.ForgetDescriptor();
  menu.ResetCarInputs();
  VehicleController& bus = *TheManager::vehicle_controller;
  bus.SetEnabled(true);
  bus.canControl = true;
  bus.handbrakeInput = 0;
}

void EventExits::FinishedContinue() {
  GameAnalytics::Clicked("FinishedContinue");
  // The order of the tests matters: a running exit swallows the press, an online game is
  // cancelled, and only then may another event be offered.
  if (leaving.Running() || LeaveOnlineGame() || OfferNextEvent()) return;
  // Also tells a waiting FinishedContinueNoThanks that the offer is gone, so it doesn't show its
  // button again.
  nextEventProperties = nullptr;
  auto& results = Topic<ResultPanels>();
  ShowAll({results.continueRacingBtnObj, results.continueNoThanks}, false);
  Topic<PassengerComfort>().Reset();
  passengerController::Instance->EventLeaveOrCancel();
  passengerController::Instance->DestroyPassengers();
  Topic<EventFinish>().sameEventList.clear();
  leaving = StartSequence(FinishedContinueCo());
  Menu().UpdateMainLabels();
}

// The offer stays until the player takes it or turns it down, which a second press here does.
bool EventExits::OfferNextEvent() {
  auto& others = Topic<EventFinish>().sameEventList;
  const EventRecord& event = Topic<EventStart>().Current();
  // Routes and jumps aren't followed by an offer, and an empty list means there is nothing to
  // offer.
  if (others.empty() || event.IsRoute() || event.eventType == "JumpX") return false;
  // The list is sorted by number, so with events 3, 5 and 8 left, 3 is offered. Clearing it makes
  // this method return false on the next press, which then goes on to free driving.
  nextEventProperties = others.front();
  others.clear();
  auto& results = Topic<ResultPanels>();
  ShowAll({results.doubleCashButtonParent, results.doubleCashNoThanks,
           results.continueEventButtonParent, results.continueNoThanks},
          false);
  results.continueRacingBtnObj->SetActive(true);
  TheManager::ScaleTweener(results.continueRacingBtnObj);
  StartSequence(FinishedContinueNoThanks());
  return true;
}

// Shows the refusal button a moment after the offer. It waits in real time, so a changed game
// speed doesn't matter, and checks the pointer again because the offer may have been taken or
// turned down meanwhile.
Sequence EventExits::FinishedContinueNoThanks() {
  co_await RealSeconds(kNoThanksSeconds);
  if (nextEventProperties) Topic<ResultPanels>().continueNoThanks->SetActive(true);
}

void EventExits::ContinueRacingBtn() {
  auto& results = Topic<ResultPanels>();
  ShowAll({results.continueRacingBtnObj, results.continueNoThanks, results.doubleCashNoThanks},
          false);
  if (!nextEventProperties) return;
  GameAnalytics::Clicked("FinishedRetry");
  if (leaving.Running() || LeaveOnlineGame()) return;
  // Handing over a marker that isn't the kept record makes EventStart::KeepDescriptor take a new
  // copy. The exchange empties the offer in the same step, so it can't be started twice.
  Menu().eventProperties = std::exchange(nextEventProperties, nullptr);
  Restart(false);
}

// The camera changes after the flash has had its 0.2 seconds, so the jump in view is covered.
Sequence EventExits::FinishedContinueCo() {
  FlashOut();
  co_await RealSeconds(kFlashSeconds);
  auto& views = Topic<CameraViews>();
  views.currentCameraModeNumber = CameraViews::kThirdPerson;
  views.ChangeCamera(false);
  HandBackControl();
}

void EventExits::RetryButton(bool retry) {
  GameAnalytics::Clicked("FinishedRetry");
  if (leaving.Running() || LeaveOnlineGame()) return;
  // Puts the kept record back as the current event. KeepDescriptor then sees the same object and
  // leaves both the record and its marker as they are.
  Topic<EventStart>().RestoreDescriptor();
  Restart(retry);
}

// Clears the result and the last run's cargo object before StartEvent builds the course anew;
// without that the old object would stay beside the new one.
void EventExits::Restart(bool retry) {
  auto& start = Topic<EventStart>();
  Time::SetScale(0);
  Menu().EnableCarSounds(true);
  Topic<ResultPanels>().Hide();
  Topic<RewardedBoosts>().OnResultsClosed();
  passengerController::Instance->PedestrianParent->SetActive(false);
  start.fromRetry = true;
  Destroy(Menu().eventCargaParkOBJ);
  start.StartEvent(retry);
}

void EventExits::LeaveButton() {
  GameAnalytics::Clicked("FinishedLeave");
  if (leaving.Running() || LeaveOnlineGame()) return;
  // The sequence waits in real seconds, so its flash passes even if the game is still paused when
  // it begins.
  leaving = StartSequence(LeaveChallenge());
  Topic<PauseMenu>().PlayGame();
}

void EventExits::LeaveEventYesButton() {
  GameAnalytics::Clicked("AskLeaveEventYes");
  if (!leaving.Running()) leaving = StartSequence(LeaveChallenge());
}

// The offer is withdrawn first. For a started event that just restores the descriptor, which
// CancelEvent needs to know what to clean up. The station is armed again last, after the route has
// been cancelled.
Sequence EventExits::LeaveChallenge() {
  Topic<EventOffer>().CancelEventTrigger();
  FlashOut();
  co_await RealSeconds(kFlashSeconds);
  Topic<EventStart>().UseEventCamera();
  CancelEvent();
  Topic<RouteMission>().ReArmStation();
}

void EventExits::CancelEvent() {
  auto& start = Topic<EventStart>();
  Topic<EventFinish>().RestoreFreeDrive();
  // Free driving is restored before this test, so that part is done online too; the rest of the
  // teardown is for offline events.
  if (LeaveOnlineGame()) return;
  // The sequences stop before anything they use is removed; a countdown left running would go on
  // announcing and hand control back later.
  start.eventCo.Stop();
  start.countdownCo.Stop();
  start.DestroyTimer();
  if (start.IsStarted()) {
    // A reference into the kept record, which HandBackControl destroys below, so the clean-up by
    // type has to come first.
    const EventRecord& event = start.Current();
    if (event.IsRoute()) Topic<RouteMission>().CancelRoute();
    Topic<CheckpointCourse>().CleanUpAfterCancel(event.eventType);
    Topic<StuntEvents>().CleanUpAfterCancel(event.eventType);
  }
  Topic<HudMap>().activeIconsOnMap(true);
  if (const auto traffic = TrafficController::Instance) {
    // The container must be active again before vehicles are put back into it.
    traffic->TraffiCarsPoolContainer->SetActive(true);
    StartSequence(start.trafficCarsRePool());
  }
  HandBackControl();
}

// Sets the handbrake after the reset, because ResetCarInputs releases it.
void EventExits::StopCarForVisual() const {
  Menu().ResetCarInputs();
  VehicleController& bus = *TheManager::vehicle_controller;
  bus.handbrakeInput = bus.boostInput = 1;
  bus.gasInput = bus.steerInput = bus.brakeInput = 0;
}

}  // namespace coachline
