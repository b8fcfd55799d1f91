/*
 * Sets up the traffic around the bus, picks a lane for each new vehicle and starts, hides or
 * relights the pool. Start saves the normal distances, widens them for the first fill and calls
 * StartController2, which passes a fresh cart and a chosen lane to PlaceNewVehicle. Vehicles to be
 * reused go through getPoolPos2 to PlaceAgain instead. The saved distances are later put back by
 * changeDistanceForiNIT or RestoreDistances.
 */
#include "traffic/traffic_controller.h"

#include "core/graphics_levels.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/rigid_body.h"
#include "traffic/traffic_car.h"

namespace coachline {
namespace {

constexpr int kMostDraws = 200;

// Both ends are included: {16, 20} yields lanes 16 to 20.
struct LaneRange {
  int first, last;
};
/// The lanes that are filled first, by start point: with a mission, and without.
constexpr LaneRange kStartLanes[][2] = {
    {{16, 20}, {16, 20}}, {{0, 3}, {31, 32}},   {{24, 30}, {0, 3}},   {{31, 32}, {27, 30}},
    {{25, 26}, {22, 23}}, {{27, 30}, {24, 30}}, {{22, 23}, {25, 26}}, {{25, 30}, {25, 30}},
};

}  // namespace

void TrafficController::Awake() {
  if (!Instance) Instance = this;
}

void TrafficController::Start() {
  if (const GraphicsLevel* graphics = CurrentGraphics()) {
    MaxTraficCarCount = graphics->trafficVehicles;
  }
  PlayerCar = TheManager::carObject;
  selectedArea = keys::StartPoint.Get();
  // These copies must be taken before the distances are widened below, or the wide values would be
  // restored as normal. With the default of 380, start point 0 works with 1010 and the others with
  // 2380.
  _BufferDistanceToPoint = DistanceToPoint;
  _bufferPollAreaSize = PoolAreaSize;
  _BufferMinDistanceToInit = MinDistanceToInit;
  // Taken from the first follower alone and later given to all of them, so the list must not be
  // empty.
  _bufferDistanceHighWayFollower = highWayFollower.at(0)->Get<PathFollowPlayer>()->distance;
  LogDebug("Start Traffic");
  if (selectedArea == 0) {
    DistanceToPoint += 630;
    StartController2(false);
    return;
  }
  DistanceToPoint += 2000;
  for (const Ref<GameObject>& follower : highWayFollower) {
    int& range = follower->Get<PathFollowPlayer>()->distance;
    if (selectedArea == 3) {
      range = 150;
      // This sets only the number; the cart's object gets there at its next SetCartPosition.
      follower->Get<PathCart>()->m_Position = kPin3HighwayPosition;
    }
    if (selectedArea == 7) range = 520;
  }
  StartSequence(startDiffererntArea());
}

Sequence TrafficController::startDiffererntArea() {
  co_await EndOfFrame();
  StartController2(false);
}

void TrafficController::StartController2(bool trigger) {
  const int lane = ChooseLane(trigger);
  StartSequence(PlaceNewVehicle(Instantiate(PathFollower).Get<PathCart>(), lane, trigger));
}

int TrafficController::ChooseLane(bool trigger) {
  const auto startLane = [this] { return getSelectedArea(selectedArea); };
  int lane = trigger ? AnyLane() : startLane();
  // With the default limits of -1 and 0 and a count of 0, this test and the next both fail, and
  // the last line asks for a lane not reserved for buses.
  if (BusAiCount <= minBusAiCount) lane = DrawLane([this] { return AnyLane(); }, true);
  if (LaneAt(lane).BusAiPath && BusAiCount < maxBusAiCount) {
    const int reserved = BusAiCount;
    // Up to 11 draws look for a bus lane without a bus. Finding one raises BusAiCount, which ends
    // the loop; an unchanged count means none was found, and a car lane is drawn instead.
    for (int draw = 0; draw < 11 && BusAiCount == reserved; ++draw) {
      lane = AnyLane();
      if (LaneAt(lane).BusAiPath && !LaneAt(lane).BusinPath) ++BusAiCount;
    }
    if (BusAiCount == reserved) lane = DrawLane(startLane, false);
  }
  return BusAiCount >= maxBusAiCount ? DrawLane(startLane, false) : lane;
}

int TrafficController::getSelectedArea(int selectedPath) const {
  // A start point beyond the table is itself used as a lane number, limited to the lanes that
  // exist. Paths must not be empty, or the upper bound would fall below 0.
  if (selectedArea < 0 || selectedArea >= std::ssize(kStartLanes)) {
    return std::clamp(selectedPath, 0, static_cast<int>(Paths.size()) - 1);
  }
  // Start point 1 without a mission gives lane 31 or 32. The result is not checked against Paths,
  // which must therefore hold all lanes the table names.
  const LaneRange range = kStartLanes[selectedArea][keys::StartWithMission.Get() == 1 ? 0 : 1];
  return Random().Range(range.first, range.last + 1);
}

int TrafficController::AnyLane() const { return Random().Range(0, static_cast<int>(Paths.size())); }

int TrafficController::DrawLane(const std::function<int()>& draw, bool busLane) const {
  int lane = draw();
  // The limit ends the search when the range holds no lane of the wanted kind, so callers may
  // receive one of the other kind.
  for (int i = 0; i < kMostDraws && LaneAt(lane).BusAiPath != busLane; ++i) lane = draw();
  return lane;
}

std::vector<int> TrafficController::getClosestPoints() const {
  std::vector<int> lanes;
  // The follower's index doubles as the lane number, so this list and Paths must keep the same
  // order.
  for (int i = 0; i < std::ssize(pathinsedeFollower); ++i) {
    if (Distance(pathinsedeFollower[i]->Owner().Position(), PlayerCar->Position()) <
        static_cast<float>(DistanceToPoint)) {
      lanes.push_back(i);
    }
  }
  return lanes;
}

int TrafficController::NearCarLane(int otherwise) const {
  std::vector<int> lanes = getClosestPoints();
  std::erase_if(lanes, [this](int lane) { return LaneAt(lane).BusAiPath; });
  return lanes.empty() ? otherwise : Random().Pick(lanes);
}

PathDirection& TrafficController::LaneAt(int lane) const {
  return *Paths[lane]->Owner().Get<PathDirection>();
}

void TrafficController::getPoolPos2(GameObject& followTarget, GameObject& Car) {
  // The sequence is started on the controller, not on the car that is hidden next.
  StartSequence(PlaceAgain(followTarget.Get<PathCart>(), Car));
  Car.SetActive(false);
  Car.Get<TrafficVehicle>()->SetEnabled(false);
  Car.Get<RigidBody>()->SetKinematic();
}

void TrafficController::MakeRoom(Vec3 place, float radius) const {
  if (!TraffiCarsPoolContainer) return;
  for (const Ref<GameObject>& object : TraffiCarsPoolContainer->Children()) {
    TrafficVehicle& vehicle = *object->Get<TrafficVehicle>();
    if (object->Active() && Distance(object->Position(), place) < radius) vehicle.RecycleNow();
  }
}

Sequence TrafficController::changeDistanceForiNIT(int time) {
  co_await RealSeconds(static_cast<float>(time));
  DistanceToPoint = _BufferDistanceToPoint;
  for (const Ref<GameObject>& follower : highWayFollower) {
    // RestoreDistances leaves these ranges alone; only this sequence resets them.
    follower->Get<PathFollowPlayer>()->distance = _bufferDistanceHighWayFollower;
  }
}

void TrafficController::RestoreDistances() {
  PoolAreaSize = _bufferPollAreaSize;
  DistanceToPoint = _BufferDistanceToPoint;
  MinDistanceToInit = _BufferMinDistanceToInit;
}

void TrafficController::startTrafficCars() {
  for (const Ref<GameObject>& car : TrafficCarsPool) {
    // One that is hidden is being placed anew, and is started when that is done.
    if (car && car->ActiveSelf() && car->Get<RigidBody>()->IsKinematic()) {
      car->Get<TrafficCar>()->changeKinemathic(true);
    }
  }
  trafficStarted = true;
  openLights(false);
}

void TrafficController::openLights(bool b) const {
  for (const Ref<GameObject>& car : TrafficCarsPool) {
    if (car) car->Get<TrafficVehicle>()->fakeLight->SetActive(b);
  }
}

bool TrafficController::IsOnHighway(const PathCart& cart) const {
  // Calling an empty std::function would throw, so without a test set every place counts as off
  // the highway.
  return isHighway && isHighway(cart.Owner().Position());
}

}  // namespace coachline
