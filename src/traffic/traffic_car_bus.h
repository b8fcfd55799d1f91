#pragma once

#include "traffic/traffic_vehicle.h"

namespace coachline {

/// A bus of the traffic. At one "stationStopTrigger" it stands and then backs out of its bay; at
/// the next it stands again and drives on.
class TrafficCarBus : public TrafficVehicle {
 public:
  enum class BusState { goForStopPos, goForBackPos, trafficPos };

  TrafficCarBus() { overlappingHitSounds = 2; }

  BusState _BusState = BusState::trafficPos;
  bool busStopState = false;                     // it stands at a stop
  float busTriggerStopTime = 8;                  // s
  float busTriggerStopTimeOnBackStopPos = 1.5f;  // s

  void changeKinemathic(bool changePoolSatate) override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  void AI() override;
  Sequence pooling() override;
  Sequence lookToFollowTarget() override;
  float PushFactor() const override { return _BusState == BusState::goForBackPos ? -0.62f : 1; }

 private:
  Sequence TriggerBus();
  void continueAdventureBus(float seconds);

  int busTriggerCounter = 0;
};

}  // namespace coachline
