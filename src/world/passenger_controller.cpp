/*
 * Runs the people around the bus: a station's passengers, the conductor and the strolling
 * pedestrians. `setPoints` must come first, then `spawnPassengers`, then `spawnAsistant`, because
 * spawning passengers also removes the conductor. Once started, the conductor launches
 * `startPassengers`; seated passengers are counted in `passengerHasSit`, which sends the conductor
 * back in after the last one. `passengersLeaveCarFunc` later calls them off the bus. Pedestrians
 * are independent of all this and come from a repeating timer.
 */
#include "world/passenger_controller.h"

#include "core/the_manager.h"
#include "drive/cabin_controls.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/scene/time.h"
#include "vehicle/bus_door_system.h"
#include "world/bus_station_system.h"
#include "world/figure.h"
#include "world/passenger.h"
#include "world/pedestrian.h"

namespace coachline {
namespace {

constexpr int kPlaceDraws = 4;  // before a search gives up until its next turn

}  // namespace

void passengerController::Start() {
  // Tries once a second until there is walkable ground near the bus. After that
  // `PedestriansSpawned` makes the further calls return at once.
  InvokeRepeating(1, 1, [this] { spawnPedestrians(sawpnPedestrianCount, false); });
}

void passengerController::Update() {
  const auto setPace = [this](const Ref<GameObject>& person) {
    // The conductor is destroyed at the end of `GetIn`, and there is none before `spawnAsistant`.
    if (!person) return;
    Figure& figure = *person->Get<Figure>();
    figure.anim->speed = figure.nm->speed = figure.pace = passengersAnimSpeed;
  };
  std::ranges::for_each(passengers, setPace);
  setPace(assistant);
}

// While held, the bus isn't moved by forces and is an obstacle to walking figures. Both switch
// together, so each hold needs its release before the bus can drive.
void passengerController::HoldBus(bool held) {
  const GameObject& bus = *TheManager::carObject;
  bus.Get<RigidBody>()->SetKinematic(held);
  bus.Get<NavMeshObstacle>()->SetEnabled(held);
}

void passengerController::setPoints(const RefList<GameObject>& positions,
                                    const RefList<GameObject>& sitPositions,
                                    const RefList<GameObject>& exitPoints) {
  // The first set of points stays; later calls change nothing.
  if (!carPoints.empty()) return;
  carPoints = positions;
  carPoints.push_back(exitPoints.at(0));  // `Stage::sitDown` has no point of its own
  // Six positions and three exits give ten entries: 0 to 5 for boarding, 6 as a filler, and 7 to 9
  // for `leaveCar` to `leavePos2`. Another number of positions would shift the exits away from
  // their stages.
  carPoints.insert(carPoints.end(), exitPoints.begin(), exitPoints.end());
  sitPoints = sitPositions;
}

Vec3 passengerController::randomPosForSpawn(float radius, Vec3 origin) const {
  if (const auto place = RandomWalkablePoint(origin, radius)) return *place;
  // With no walkable ground nearby, the place is up to `spawnOffset` away from the origin on x and
  // on z.
  return origin + Vec3{Random().Range(-1.f, 1.f), 0, Random().Range(-1.f, 1.f)} * spawnOffset;
}

void passengerController::spawnPassengers(Vec3 area, int spawnCount, Vec3 lookTarget,
                                          int luggageAreas) {
  // A station that was hidden under the bus leaves its people behind.
  DestroyPassengers();
  std::vector<Template> looks = passengerPrefabs;
  Random().Shuffle(looks);
  for (int j = 0; j < spawnCount; ++j) {
    const Vec3 place = randomPosForSpawn(1.5f * spawnOffset, area);
    const float yaw = Heading(lookTarget - place) + Random().Range(-rotateOffset, rotateOffset);
    const Template& look = j + 1 < std::ssize(looks) ? looks[j] : Random().Pick(looks);
    GameObject& person = Instantiate(look, place, Euler(0, yaw, 0));
    Passenger& passenger = person.Add<Passenger>();
    passenger.setTriggerAnim(Random().Pick(idleTriggerAnimNames));
    // Every third passenger carries luggage while there are areas for it. With luggageAreas = 2
    // these are j = 0 and j = 3; j = 6 gives 6 / 3 = 2 and goes without.
    passenger.useBagage(j % 3 == 0 && j / 3 < luggageAreas);
    // The order in this list also assigns the seats in `getSitPosition`.
    passengers.push_back(person);
  }
}

void passengerController::spawnAsistant() {
  assistant = Instantiate(Random().Pick(asistantrPrefabs));
  assistant->Add<Conductor>();
  assistant->SetPosition(carPoints.at(static_cast<int>(Stage::goDriverPosUp))->Position());
}

void passengerController::startAsistant() const { assistant->Get<Conductor>()->setStartState(); }

Sequence passengerController::startPassengers() const {
  // With nobody waiting, nobody's sitting down would ever call the conductor in.
  if (passengers.empty()) {
    // The tick lets `GetOut`, which starts this sequence, reach its turning loop before `setTask`
    // stops it.
    co_await NextTick();
    Drive<CabinControls>().DoorLuggageButton();
    assistant->Get<Conductor>()->setTask();
  }
  // Goes by index and reads the size anew each time, as the list can change while the sequence
  // sleeps.
  for (std::size_t i = 0; i < passengers.size(); ++i) {
    passengers[i]->Get<Passenger>()->setStartState(true);
    co_await GameSeconds(callPassengrDelayTime / passengersAnimSpeed);
  }
}

GameObject& passengerController::getSitPosition(const GameObject& passenger) const {
  // The passenger must be in the list: its index there is its seat number, so the bus needs a seat
  // point for each entry.
  const auto found = std::ranges::find(passengers, &passenger, &Ref<GameObject>::Get);
  return *sitPoints.at(found - passengers.begin());
}

void passengerController::passengerHasSit() {
  // With three passengers the first two calls return here. The third resets the count for the next
  // station, works the luggage door and calls the conductor.
  if (++passengerHasEnterBus < std::ssize(passengers)) return;
  passengerHasEnterBus = 0;
  Drive<CabinControls>().DoorLuggageButton();
  assistant->Get<Conductor>()->setTask();
}

void passengerController::passengersLeaveCarFunc() {
  // The handle is kept so that `DestroyPassengers` can stop the sequence halfway.
  _passengersLeaveCar = StartSequence(passengersLeaveCar());
}

Sequence passengerController::passengersLeaveCar() const {
  HoldBus(true);
  BusDoorSystem& doors = *TheManager::carObject->Get<BusDoorSystem>();
  doors.CloseAllDoors();
  if (!doors.isDoorOpen) Drive<CabinControls>().DoorButton();
  for (std::size_t i = 0; i < passengers.size(); ++i) {
    // An empty entry is passed over, though its delay still runs.
    if (passengers[i]) passengers[i]->Get<Passenger>()->setTask();
    co_await GameSeconds(callPassengrDelayTime / passengersAnimSpeed);
  }
  EventLeaveOrCancel();
}

void passengerController::DestroyPassengers() {
  // Stopped first, because the sequence walks the list that is emptied below.
  _passengersLeaveCar.Stop();
  // Passengers who have got off stay in the list and stroll until this clears them, together with
  // the conductor.
  passengers.push_back(std::exchange(assistant, {}));
  for (const auto& person : std::exchange(passengers, {})) DestroyImmediate(person);
  passengerHasEnterBus = 0;
}

void passengerController::EventLeaveOrCancel() const {
  HoldBus(false);
  TheManager::carObject->Get<BusStationSystem>()->LeaveOrCancelEvent();
}

void passengerController::setTimeScale(float timeScale) const { Time::SetScale(timeScale); }

bool passengerController::checkDistanceForOtherPedestrians(Vec3 position) const {
  return std::ranges::none_of(pedestrians, [&](const Ref<GameObject>& other) {
    return other && Distance(other->Position(), position) < DistanceForOtherPedestrian;
  });
}

std::optional<Vec3> passengerController::FreePlaceNearBus(float radius) const {
  const Vec3 bus = TheManager::carObject->Position();
  for (int draw = 0; draw < kPlaceDraws; ++draw) {
    auto place = RandomWalkablePoint(bus, radius);
    if (!place) break;
    // Keeps new pedestrians from appearing right beside the bus or close to one another.
    if (Distance(*place, bus) > MinPoolPedestrianArea && checkDistanceForOtherPedestrians(*place)) {
      return place;
    }
  }
  return {};
}

void passengerController::spawnPedestrians(int count, bool afterDie) {
  if (PedestriansSpawned && !afterDie) return;
  const Vec3 bus = TheManager::carObject->Position();
  const auto probe = RandomWalkablePoint(bus, pedestrianSpawnRadius);
  // Returning before the flag is set leaves the timer free to try again a second later.
  if (!probe || Distance(*probe, bus) >= 1.5f * pedestrianSpawnRadius) return;
  PedestriansSpawned = true;
  std::erase(pedestrians, nullptr);
  for (int i = 0; i < count; ++i) {
    const auto place = FreePlaceNearBus(pedestrianSpawnRadius);
    if (!place) {
      // Each failed place gets its own later try. With count = 10 and three failures, seven
      // pedestrians appear now and three single spawns follow after a second.
      spawnPedestrianAfterDie();
      continue;
    }
    const Quat facing = Euler(0, Random().Range(-rotateOffset, rotateOffset), 0);
    GameObject& person =
        Instantiate(Random().Pick(passengerPrefabs), *place, facing, PedestrianParent);
    person.Add<Pedestrian>().layer = pedestrianRayLayers;
    // Added at once, so the next draw in this loop already keeps its distance from this one.
    pedestrians.push_back(person);
  }
}

void passengerController::spawnPedestrianAfterDie() {
  // Passing true gets past the `PedestriansSpawned` check, which would otherwise block any spawn
  // after the first round.
  Invoke(1, [this] { spawnPedestrians(1, true); });
}

}  // namespace coachline
