#pragma once

#include "drive/menu_controller.h"
#include "engine/base/date_time.h"

namespace coachline {

struct EventRecord;

/// Seconds as "mm:ss:cc".
std::string ClockText(float seconds);

/// Counts a timed event down and fails it at zero.
class TimerObject : public Component {
 public:
  void Update() override;

  float time = 0;  // seconds left
  /// The clock stands until this is set.
  Ref<MenuController> mc;
};

/// Starts events of every kind, and holds what all of them share while they run.
class EventStart : public DriveTopic {
 public:
  /// The diamonds that a boost costs during an event.
  static constexpr int eventBoostDiamond() { return 1; }

  /// Starts the event of the controller's `eventProperties`. `retry` skips a route's boarding.
  void StartEvent(bool retry);
  void StartOnlineEvent();
  /// 3, 2, 1, GO. Keep its handle in `countdownCo`.
  Sequence CountDownChallenge();
  /// The event's timer, made if there is none.
  TimerObject& Timer();
  void DestroyTimer();

  /// Takes the traffic off the road, and puts it back.
  void changeTrafficCarsState();
  Sequence trafficCarsRePool();

  /// Swaps the controller's `eventProperties` for a copy that outlives the marker or ticket, and
  /// notes the original in `marker`. From then until `ForgetDescriptor` the event is started.
  void KeepDescriptor();
  /// Undoes another marker's taking of `eventProperties` while an event is started.
  void RestoreDescriptor() const;
  void ForgetDescriptor();
  bool IsStarted() const { return static_cast<bool>(kept); }
  /// The online or offline event in hand.
  const EventRecord& Current() const;
  /// The view that challenges begin and end in.
  void UseEventCamera() const;
  /// Shows or hides the HUD's and the pause menu's ways out of an event.
  void ShowEventButtons(bool shown) const;

  Ref<EventProperties> marker;
  SequenceHandle eventCo, countdownCo;
  DateTime eventStartedTime;
  bool eventFinished = false;
  bool fromRetry = false;

  Ref<GameObject> timerObject;
  Ref<GameObject> starterWaitParent, leaveEventButton, pauseChallangeParent, PausePanelRetryCover;
  Ref<Label> starterWaitLabel;
  // These belong to the challenges' dashboards, and are optional.
  Ref<Label> currentTimerLabel, currentDashboardTitleLabel;
  Ref<GameObject> eventLoadingParent, freeroamParent;

 private:
  void Prepare();
  void StartCourse(const EventRecord& event, bool online, bool retry);
  void Announce(const char* text, const char* voice) const;

  Ref<EventProperties> kept;
  int removedTraffic = 0;
};

}  // namespace coachline
