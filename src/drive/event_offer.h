#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Offers the event that the bus has driven up to, and withdraws the offer.
class EventOffer : public DriveTopic {
 public:
  void ActivateEventTriggerParent(bool startedMissions);
  void CancelEventTrigger();
  /// Says what a speed camera ahead asks for; any other marker is ignored.
  void EventInfo(GameObject& eventPropertiesObject);
  void DisableFreeModeParent() const;

  Ref<Touchable> startEventButton;
  Ref<Label> eventTitleLabel, winCashLabel;
  Ref<GameObject> freeModeStart;  // optional

  Ref<GameObject> fastEventInfoParent, fastEventObject;
  Ref<Label> fastEventNameLabel, fastEventPurposeLabel, fastEventCashLabel;
};

}  // namespace coachline
