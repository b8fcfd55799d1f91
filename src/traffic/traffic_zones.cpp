/*
 * Thickens traffic while the player is inside a city, and changes vehicles' speeds at highway
 * gates. Entering starts the extra vehicles at once and changes the controller's distances after a
 * delay; leaving restores the distances at once and destroys vehicles later. Both handlers work on
 * the one `TrafficController`, whose `inCity` flag makes a repeated enter or exit do nothing.
 */
#include "traffic/traffic_zones.h"

#include "engine/physics/collider.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_vehicle.h"

namespace coachline {

void TrafficAreaTrigger::Start() {
  // Armed late, so that it leaves the first fill alone.
  Invoke(static_cast<float>(TrafficController::Instance->changeAreaAfterInit + 1),
         &TrafficAreaTrigger::startTrigger);
}

void TrafficAreaTrigger::startTrigger() { Owner().Get<SphereCollider>()->SetEnabled(true); }

void TrafficAreaTrigger::changeArea() const {
  TrafficController::Instance->DistanceToPoint = inArea;
  TrafficController::Instance->PoolAreaSize = minPoolArea;
}

void TrafficAreaTrigger::deleteCars() const {
  const RefList<GameObject>& pool = TrafficController::Instance->TrafficCarsPool;
  // Capped at the pool's size, so that `end() - count` can't pass the beginning: asked for 8 with
  // 5 in the pool, it takes 5.
  const auto count = std::min<std::ptrdiff_t>(spawnCarCount, std::ssize(pool));
  for (auto car = pool.end() - count; car != pool.end(); ++car) Destroy(*car);
}

void TrafficAreaTrigger::OnTriggerEnter(Collider& other) {
  TrafficController& traffic = *TrafficController::Instance;
  if (other.Carrier().tag != "Player" || traffic.inCity) return;
  traffic.inCity = true;
  traffic.MinDistanceToInit = minDistanceToinit;
  for (int i = 0; i < spawnCarCount; ++i) traffic.StartController2(true);
  Invoke(3, [this] { changeArea(); });
}

void TrafficAreaTrigger::OnTriggerExit(Collider& other) {
  TrafficController& traffic = *TrafficController::Instance;
  if (other.Carrier().tag != "Player" || !traffic.inCity) return;
  traffic.RestoreDistances();
  traffic.inCity = false;
  Invoke(5, [this] { deleteCars(); });
}

void HighwayGate::OnTriggerEnter(Collider& other) {
  const Ref<TrafficVehicle> vehicle = other.Carrier().Get<TrafficVehicle>();
  // Vehicles on other paths may touch the gate too, so one must be following this lane to count.
  if (!vehicle || vehicle->followTarget->m_Path != lane) return;
  entersHighway ? vehicle->enterHighWay() : vehicle->exitHighWay();
}

}  // namespace coachline
