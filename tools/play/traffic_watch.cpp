/*
 * Checks the pooled vehicles against two limits, distance from their lane and time spent standing,
 * and throws a `Failure` for the first one that breaks either. The standing counts live in the
 * watch between calls, so the same object has to be used from tick to tick. Only every 60th tick
 * does any work, and each such look counts as one second.
 */
#include "play/traffic_watch.h"

#include <fmt/core.h>

#include "content/map/world_map.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "play/player.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_vehicle.h"

namespace coachline::play {
namespace {

constexpr float kSight = 250;       // m
constexpr float kOffLane = 4.5f;    // m
constexpr float kHeldUpByBus = 22;  // m
constexpr int kLongestStand = 60;   // s

bool InYard(Vec3 place) {
  return std::ranges::any_of(GetWorldMap().yards,
                             [&](const Yard& yard) { return yard.Paved().DistanceTo(place) < 0; });
}

}  // namespace

void TrafficWatch::Look() {
  const Ref<TrafficController> traffic = TrafficController::Instance;
  if (!traffic || !traffic->trafficStarted || Time::TickCount() % 60 != 0) return;
  for (const GameObject* object : traffic->TraffiCarsPoolContainer->ChildrenView()) {
    const TrafficVehicle& vehicle = *object->Get<TrafficVehicle>();
    const Vec3 at = object->Position();
    const float fromBus = Distance(at, traffic->PlayerCar->Position());
    const bool watched =
        object->Active() && !vehicle.poolState && !vehicle.stopTheCar && fromBus < kSight;
    int& standing = standingSeconds[object];
    // The cause is judged at the head of the queue, not at this vehicle. A car 80 m behind a head
    // that is 10 m from the bus is excused.
    const TrafficVehicle& head = vehicle.HeadOfQueue();
    const Vec3 headAt = head.Owner().Position();
    const bool causedByBus =
        head.stopTheCar || Distance(headAt, traffic->PlayerCar->Position()) < kHeldUpByBus;
    const bool stands = Length(object->Get<RigidBody>()->Velocity()) < 0.3f;
    // Runs before the skip below, so a vehicle that goes out of sight or into the pool starts
    // again from zero. The failure comes at the 61st standing look in a row.
    standing = watched && stands && !causedByBus ? standing + 1 : 0;
    if (!watched) continue;
    const bool offRoad =
        vehicle.followTarget->m_Path->Line().ClosestTo(at).gap > kOffLane && !InYard(at);
    if (offRoad || standing > kLongestStand) {
      throw Failure(fmt::format(
          "a {} of {} {} at ({:.0f}, {:.0f}), in a queue from ({:.0f}, {:.0f})", object->name,
          vehicle.followTarget->m_Path->Owner().name,
          offRoad ? "left the road" : "has stood for a minute", at.x, at.z, headAt.x, headAt.z));
    }
  }
}

// Counts the pool's non-null entries, whether or not they are active or near the bus.
int TrafficCount() {
  if (!TrafficController::Instance) return 0;
  return static_cast<int>(
      std::ranges::count_if(TrafficController::Instance->TrafficCarsPool,
                            [](const Ref<GameObject>& car) { return car.Get() != nullptr; }));
}

}  // namespace coachline::play
