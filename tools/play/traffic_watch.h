#pragma once

#include <map>

namespace coachline {
class GameObject;
}

namespace coachline::play {

/// Watches the vehicles in sight of the bus, and fails the script if one leaves the road or stands
/// for a minute without the bus being the cause.
class TrafficWatch {
 public:
  /// Call once a tick.
  void Look();

 private:
  std::map<const GameObject*, int> standingSeconds;
};

/// The vehicles that placement has made and that still exist.
int TrafficCount();

}  // namespace coachline::play
