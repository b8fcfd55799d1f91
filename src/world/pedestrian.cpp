/*
 * Drives one walker. Start sets up two checks that run once a second, one for a new goal and one
 * for the distance to the bus, while Update sets speed and animation from what MustWait finds
 * ahead. A walker left too far behind is moved near the bus, or hidden if no place is free. While
 * poolState marks it hidden, Update and the goal check do nothing, and the distance check keeps
 * looking for a place.
 */
#include "world/pedestrian.h"

#include "core/the_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "traffic/traffic_light.h"
#include "traffic/traffic_vehicle.h"
#include "vehicle/vehicle_controller.h"
#include "world/figure.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {

constexpr float kStrollRadius = 70;  // m
constexpr float kNearGoal = 3;       // m
constexpr float kRayRestSeconds = 2;

}  // namespace

void Pedestrian::Start() {
  figure = Owner().Get<Figure>();
  figure->SetCarCanHit(true);
  figure->suitcase->SetActive(false);
  figure->nm->areaMask = kPedestrianAreas;
  // Kept because Update sets the agent's speed to 0 during a wait and needs the walking speed back
  // afterwards.
  nmSpeed = figure->nm->speed;
  figure->randomPosToWalk(kStrollRadius);
  InvokeRepeating(1, 1, &Pedestrian::checkDestinationDistance);
  InvokeRepeating(1, 1, &Pedestrian::checkDistanceToPlayer);
}

void Pedestrian::Update() {
  if (figure->die || poolState) return;
  const bool waits = MustWait();
  figure->nm->speed = waits ? 0 : nmSpeed;
  figure->Animate(waits || !figure->nm->HasPath() ? "idle" : "walk");
}

// Casts a short ray forward from one unit above the walker's position; a vehicle, or a marker
// whose pedestrian light is red, makes it wait.
bool Pedestrian::MustWait() {
  if (!useRay) return false;
  const auto hit = physics::Raycast(Owner().Position() + kUp, Owner().Forward(),
                                    static_cast<float>(RayDistance), layer);
  if (!hit) return false;
  const GameObject& thing = hit->collider->Carrier();
  // Something on this layer does not stop the walker, and it rests the ray for two seconds, during
  // which nothing else can make it wait.
  if (thing.Layer() == physics::kIgnoreRaycastLayer) {
    useRay = false;
    Invoke(kRayRestSeconds, [this] { useRay = true; });
    return false;
  }
  if (thing.Get<TrafficVehicle>() || thing.Get<VehicleController>()) return true;
  const auto marker = thing.Get<TrafficLightRayCeck>();
  return marker && marker->light &&
         marker->light->_PedestrianLightState == TrafficLight::PedestrianLightState::red;
}

void Pedestrian::checkDestinationDistance() {
  if (figure->die || poolState || !Running()) return;
  if (!figure->nm->HasPath() || figure->nm->RemainingDistance() < kNearGoal) {
    figure->randomPosToWalk(kStrollRadius);
  }
}

void Pedestrian::checkDistanceToPlayer() {
  const passengerController& people = *passengerController::Instance;
  const float distance = Distance(Owner().Position(), TheManager::carObject->Position());
  // A visible walker is left alone up to the limit: with 130 it stays at 130 m and moves at 131 m.
  // A hidden one goes on at whatever distance, since it still needs a place.
  if (figure->die || !Running() || (!poolState && distance <= people.PollDistanceToPlayer)) return;
  const auto place = people.FreePlaceNearBus(people.PoolPedestrianArea);
  poolState = !place;
  figure->characterMesh->SetActive(!poolState);
  figure->SetCarCanHit(!poolState);
  // The old path leads from the place being left, so it goes before the warp, and a hidden walker
  // keeps none.
  figure->nm->ResetPath();
  if (!place) return;
  figure->nm->Warp(*place);
  figure->randomPosToWalk(people.PoolPedestrianArea);
}

}  // namespace coachline
