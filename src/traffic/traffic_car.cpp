/*
 * Adds recovery from mishaps, toll stops and the restart after placement to the shared vehicle
 * behaviour. AI counts the ticks a car spends overturned or far from its cart and parks it out of
 * reach when either count runs out. After placement, lookToFollowTarget settles the car and hands
 * over to WaitForward, which gives the body back to physics last.
 */
#include "traffic/traffic_car.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "world/toll_pass.h"

namespace coachline {
namespace {

/// So far from any player that the next distance check recycles the car.
constexpr Vec3 kParkingPosition{20000, 20000, 20000};
constexpr float kOverturnedDegrees = 45;
constexpr float kCartLostMetres = 35;
constexpr float kTollSeconds = 1.4f;

}  // namespace

void TrafficCar::AI() {
  if (Time::Scale() != 1) return;
  if (Angle(Owner().Up(), kUp) > kOverturnedDegrees) {
    // The count is not cleared when the car rights itself, so separate spells add up. Starting
    // from 0, the 102nd tilted tick moves the car.
    if (rePoolTimer > 100) {
      Owner().SetPosition(kParkingPosition);
      rePoolTimer = 0;
    }
    ++rePoolTimer;
  }
  // The order of the tests matters: poolCounter rises only when the car is not being placed and
  // its cart is over 35 m away. The 26th such tick parks it.
  if (!poolState &&
      Distance(Owner().Position(), followTarget->Owner().Position()) > kCartLostMetres &&
      ++poolCounter > 25) {
    Owner().SetPosition(kParkingPosition);
    poolCounter = 0;
  }
  IsWaiting() ? Halt() : DriveOn();
}

void TrafficCar::checkRotateError() {
  const float pitch = DeltaAngle(0, Owner().EulerAngles().x);
  // DeltaAngle makes the angle signed: 350 becomes -10 and passes, while 300 becomes -60 and has
  // the car placed anew.
  if (pitch > 55 || pitch < -35) StartSequence(pooling());
}

Sequence TrafficCar::lookToFollowTarget() {
  // Facing along the lane from the first frame, so that it is never seen standing across it.
  Owner().LookAt(followTarget->Owner().Position());
  co_await EndOfFrame();
  rb->Sleep();
  RaiseClearOfGround(5);
  co_await EndOfFrame();
  rb->Sleep();
  stopTheCar = false;
  co_await EndOfFrame();
  poolState = false;
  co_await WaitForward(0.5f);
}

Sequence TrafficCar::WaitForward(float seconds) {
  if (Time::Scale() != 1) {
    co_await EndOfFrame();
    rb->SetKinematic();
  }
  co_await GameSeconds(seconds);
  // Aimed again because the cart may have moved on during the wait.
  Owner().LookAt(followTarget->Owner().Position());
  co_await NextTick();
  Owner().SetPosition(Owner().Position() - Owner().Forward() * 3.0f);
  co_await NextTick();
  rb->SetKinematic(false);
}

void TrafficCar::OnTriggerEnter(Collider& other) {
  TrafficVehicle::OnTriggerEnter(other);
  if (other.Owner().tag != "TollpassTrigger") return;
  if (const auto toll = other.Owner().Get<TollPassTrigger>(); toll && toll->ShouldPay) {
    StartSequence(changeStopState(kTollSeconds));
  }
}

Sequence TrafficCar::changeStopState(float seconds) {
  stop = true;
  co_await GameSeconds(seconds);
  stop = false;
}

}  // namespace coachline
