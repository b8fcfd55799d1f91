/*
 * Turns the trigger contacts of the player's bus into passengers and offers, with the trigger's
 * tag choosing the case. Entering a station's lane spawns passengers and leaving it removes them;
 * touching enough stop boxes raises a route offer, and leaving the last one cancels it.
 * `stoppedCount`, the event's `once` flag and `heldStation` together keep an offer from being
 * repeated.
 */
#include "world/bus_station_system.h"

#include "core/the_manager.h"
#include "drive/event_offer.h"
#include "drive/route_mission.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "world/bus_inside_points.h"
#include "world/bus_stations.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"
#include "world/passenger_controller.h"

namespace coachline {

bool BusStationSystem::IsPlayers() const {
  return passengerController::Instance && TheManager::carObject.Get() == &Owner();
}

RefList<GameObject> BusStationSystem::Randomize(RefList<GameObject>& list) {
  RefList<GameObject> shuffled = std::exchange(list, {});
  Random().Shuffle(shuffled);
  return shuffled;
}

void BusStationSystem::Start() {
  if (!IsPlayers()) return;
  const BusInsidePoints& points = *Owner().Get<BusInsidePoints>();
  RefList<GameObject> way = points.enterPoints;
  // The walk starts at the hold, so the luggage point goes in front of the enter points.
  way.insert(way.begin(), points.luggagePoint);
  RefList<GameObject> seats = points.seatPoints;
  // `Randomize` empties the list it is given, so it gets the local copy; the seats of the bus stay
  // intact for the count below.
  passengerController::Instance->setPoints(way, rndSeats ? Randomize(seats) : seats,
                                           points.exitPoints);
  // A third of the seats, rounded down: 40 seats give 13.
  passengerSpawnCount = static_cast<int>(points.seatPoints.size()) / 3;
}

void BusStationSystem::OnTriggerEnter(Collider& other) {
  if (!IsPlayers()) return;
  const GameObject& trigger = other.Owner();
  if (trigger.tag == "Station") {
    if (heldStation && trigger.Parent().Get() == heldStation.Get()) return;
    passengerController::Instance->spawnPassengers(
        trigger.Position(), passengerSpawnCount, Owner().Position(),
        static_cast<int>(Owner().Get<BusInsidePoints>()->LuggageAreas.size()));
  } else if (trigger.tag == "stopped") {
    TouchStopBox(trigger);
  } else if (trigger.tag == "event") {
    const auto event = trigger.GetInParent<EventProperties>();
    // A pickup has an offer of its own, and nothing to start.
    if (event->eventType == "FreeMoney") return;
    MenuController::Instance->eventProperties = event;
    Drive<EventOffer>().ActivateEventTriggerParent(GamePlayManager::Instance->startedMissions);
  }
}

void BusStationSystem::OnTriggerExit(Collider& other) {
  if (!IsPlayers()) return;
  if (other.Owner().tag == "Station") {
    passengerController::Instance->DestroyPassengers();
    if (heldStation && other.Owner().Parent().Get() == heldStation.Get()) heldStation = {};
  }
  if (other.Owner().tag == "stopped") LeaveStopBox(other.Owner());
}

void BusStationSystem::TouchStopBox(const GameObject& box) {
  stoppedCount = std::min(stoppedCount + 1, kStopBoxes);
  const auto event = box.GetInParent<EventProperties>();
  // `once` stays set while the bus still touches a box. Going from four boxes to three and back to
  // four therefore raises no second offer.
  if (stoppedCount < kStopBoxes || !event || event->once) return;
  // Checked before `once` is set, so a held station leaves nothing for `LeaveStopBox` to cancel.
  if (heldStation && box.Parent().Get() == heldStation.Get()) return;
  event->once = true;
  MenuController::Instance->eventProperties = event;
  const auto station = box.GetInParent<BusStations>();
  if (!station) return;
  Drive<RouteMission>().busStation = station;
  tempOther = station->Owner();
  Drive<EventOffer>().ActivateEventTriggerParent(GamePlayManager::Instance->startedMissions);
}

void BusStationSystem::LeaveStopBox(const GameObject& box) {
  // Read before the count drops, so the offer survives going from 4 to 1 and ends on the way to 0.
  // Once `LeaveOrCancelEvent` has zeroed the count, further exits leave it at 0 and cancel
  // nothing.
  const bool wasLast = stoppedCount == 1;
  stoppedCount = std::max(stoppedCount - 1, 0);
  const auto event = box.GetInParent<EventProperties>();
  if (!wasLast || !event || !event->once) return;
  event->once = false;
  Drive<EventOffer>().CancelEventTrigger();
}

void BusStationSystem::SnapTo(const GameObject& stop) const {
  GameObject& bus = Owner();
  bus.Get<RigidBody>()->SetKinematic(true);
  // Takes x, z and the rotation from the stop but keeps the bus's own height. The body remains
  // kinematic afterwards.
  bus.SetPose({stop.Position().x, bus.Position().y, stop.Position().z}, stop.Rotation());
}

void BusStationSystem::PassengerEnter(const GameObject& stop) const {
  SnapTo(stop);
  passengerController::Instance->spawnAsistant();
  passengerController::Instance->startAsistant();
  // Switched on after the bus has been moved, so the obstacle stands where the bus will wait.
  Owner().Get<NavMeshObstacle>()->SetEnabled(true);
}

}  // namespace coachline
