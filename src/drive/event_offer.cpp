/*
 * Fills and shows the offer for the event in MenuController's eventProperties, and takes it back
 * when the player turns away. A route is passed on to RouteMission, which has its own choice of
 * routes, while other events use the common panel. Withdrawing depends on whether the event has
 * started, because a started one still needs its descriptor.
 */
#include "drive/event_offer.h"

#include "core/show_tools.h"
#include "core/widget_tweens.h"
#include "drive/event_start.h"
#include "drive/rewarded_boosts.h"
#include "drive/route_mission.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "world/event_properties.h"

namespace coachline {
namespace {

// Maps an event type to its title on the panel. A type that isn't listed leaves the label's
// previous text in place.
constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
    {"TimeTrial", "TIME TRIAL"}, {"StreetShow", "STREET-X"}, {"Parkour", "PARKOUR"},
    {"DriftExtreme", "DRIFT-X"}, {"Cargo", "CARGO"},
};

}  // namespace

// Needs a current event, as it is read without a check. The start button is enabled again here
// because EventStart::Prepare disables it on each start.
void EventOffer::ActivateEventTriggerParent(bool startedMissions) {
  const EventProperties& event = *Menu().eventProperties;
  Topic<RouteMission>().startedMissionsGL = startedMissions;
  startEventButton->interactable = true;
  winCashLabel->text = FormatNumber(event.cashReward, "n0");
  for (const auto& [type, title] : kTitles) {
    if (type == event.eventType) eventTitleLabel->text = title;
  }
  // An offer left open would now start the station's descriptor, with no route chosen.
  Menu().eventTriggerParent->SetActive(!event.IsRoute());
  if (event.IsRoute()) return Topic<RouteMission>().OfferRoutes();
  TheManager::AlphaTweener(Menu().eventTriggerParent);
}

// Can be called with no offer open: the panels are hidden and the method ends there. For an event
// not yet started, the route offer is withdrawn while the descriptor is still set, and then the
// descriptor is dropped.
void EventOffer::CancelEventTrigger() {
  MenuController& menu = Menu();
  Topic<RewardedBoosts>().ShowAdEventClose();
  ShowAll({menu.eventTriggerParent, menu.topBarParent}, false);
  if (!menu.eventProperties) return;
  // A started event keeps its descriptor, and the stations their state, until it is torn down.
  if (Topic<EventStart>().IsStarted()) return Topic<EventStart>().RestoreDescriptor();
  if (menu.eventProperties->IsRoute()) Topic<RouteMission>().WithdrawOffer();
  menu.eventProperties = nullptr;
}

void EventOffer::EventInfo(GameObject& eventPropertiesObject) {
  const auto event = eventPropertiesObject.Get<EventProperties>();
  // The test also protects the lines below, which expect a SpeedCameraKeeper on the object.
  if (!event || event->eventName != "SpeedCamera") return;
  fastEventNameLabel->text = "SPEED CAMERA";
  fastEventPurposeLabel->text = eventPropertiesObject.Get<SpeedCameraKeeper>()->RequiredSpeedText();
  fastEventCashLabel->text = FormatNumber(event->cashReward, "n0");
  fastEventInfoParent->SetActive(true);
  fastEventObject = eventPropertiesObject;
}

void EventOffer::DisableFreeModeParent() const { ShowIfPresent(freeModeStart, false); }

}  // namespace coachline
