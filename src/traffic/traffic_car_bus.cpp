/*
 * Runs a traffic bus through its station stops by alternating between two states. A stop trigger
 * starts TriggerBus, which freezes the bus, switches the state and schedules the departure; the
 * new state decides through PushFactor whether the bus then drives forwards or backwards. It also
 * marks its lane as occupied while in use.
 */
#include "traffic/traffic_car_bus.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {

constexpr float kCartJumpMetres = 20;

}  // namespace

void TrafficCarBus::OnEnable() {
  TrafficVehicle::OnEnable();
  // A value left at 1 would make OnTriggerEnter ignore all further stops.
  busTriggerCounter = 0;
}

void TrafficCarBus::AI() {
  if (busStopState) return;
  IsWaiting() || Time::Scale() != 1 ? Halt() : DriveOn();
}

void TrafficCarBus::OnTriggerEnter(Collider& other) {
  TrafficVehicle::OnTriggerEnter(other);
  if (other.Owner().tag != "stationStopTrigger" || busTriggerCounter != 0) return;
  busTriggerCounter = 1;
  StartSequence(TriggerBus());
}

Sequence TrafficCarBus::TriggerBus() {
  co_await EndOfFrame();
  busStopState = true;
  rb->SetKinematic();
  // From trafficPos the bus stands 8 s by default and leaves in reverse; at the next trigger it
  // stands 1.5 s and leaves forwards.
  if (_BusState == BusState::goForBackPos) {
    _BusState = BusState::trafficPos;
    continueAdventureBus(busTriggerStopTimeOnBackStopPos);
  } else if (_BusState == BusState::trafficPos) {
    _BusState = BusState::goForBackPos;
    continueAdventureBus(busTriggerStopTime);
  }
  // This holds through the stop, because the call above only schedules the return to target speed.
  setCartSpeed(0);
  AdvanceCart(kCartJumpMetres);
}

void TrafficCarBus::continueAdventureBus(float seconds) {
  busTriggerCounter = 0;
  // A delayed call, so that a bus which is hidden during its stop does not stand for ever.
  Invoke(seconds, [this] {
    busStopState = false;
    setCartSpeed(pace.targetSpeed);
    rb->SetKinematic(false);
  });
}

Sequence TrafficCarBus::pooling() {
  _BusState = BusState::trafficPos;
  // ChooseLane reserves a bus lane only while this is false; changeKinemathic sets it again.
  Lane().BusinPath = false;
  co_await TrafficVehicle::pooling();
}

void TrafficCarBus::changeKinemathic(bool changePoolSatate) {
  TrafficVehicle::changeKinemathic(changePoolSatate);
  Lane().BusinPath = true;
}

Sequence TrafficCarBus::lookToFollowTarget() {
  co_await EndOfFrame();
  rb->Sleep();
  Owner().LookAt(followTarget->Owner().Position());
  RaiseClearOfGround(10);
  co_await EndOfFrame();
  rb->Sleep();
  // Clears a stop that recycling interrupted; AI does nothing while this is set.
  busStopState = false;
  rb->SetKinematic(false);
  stopTheCar = false;
  co_await EndOfFrame();
  poolState = false;
}

}  // namespace coachline
