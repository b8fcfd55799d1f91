#pragma once

#include <string>

#include "engine/scene/component.h"

namespace coachline {

/// What an event is, pays and asks for.
struct EventRecord {
  bool IsRoute() const { return eventType == "Cargo"; }

  /// "Cargo", "TimeTrial", "Parkour", "DriftExtreme", "StreetShow", "DragRace", "SpeedCamera",
  /// "JumpX" or "FreeMoney".
  std::string eventType;
  /// The number of its line, as text.
  std::string eventNo;
  std::string eventName;
  int cashReward = 0;
  float time = 0;  // s
  int requiredPointsToComplete = 0;
  bool driftCheckpointMode = false;
  int lap = 0;
  float requiredMeter = 0;
};

/// The descriptor on an event's marker, a station or a route's ticket.
class EventProperties : public Component, public EventRecord {
 public:
  static constexpr bool kCloneable = true;

  explicit EventProperties(EventRecord record = {}) : EventRecord(std::move(record)) {}

  /// It has fired for the bus, and waits for the bus to leave.
  bool once = false;
};

/// The descriptor on the root of an online course.
class EventPropertiesOnline : public Component, public EventRecord {
 public:
  explicit EventPropertiesOnline(EventRecord record = {}) : EventRecord(std::move(record)) {}
};

/// On a speed camera's marker: the speed to reach.
class SpeedCameraKeeper : public Component {
 public:
  /// In the player's unit, rounded up: "80 KPH".
  std::string RequiredSpeedText() const;

  float requiredSpeed = 0;  // km/h
};

/// The folder of the starters at one level, such as "Events/EventStarters/2/".
std::string StarterFolder(int level);

}  // namespace coachline
