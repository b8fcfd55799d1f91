// Placement tries one spot a frame for each vehicle, until one is clear and in range of the bus.

#include "engine/base/random.h"
#include "engine/navigation/spline_path.h"
#include "traffic/traffic_car.h"
#include "traffic/traffic_car_bus.h"
#include "traffic/traffic_controller.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {

constexpr int kFillWindow = 600;      // m either side of a lane's follower during the first fill
constexpr int kWideTry = 16;          // every so many tries use the whole placing distance
constexpr int kMissesPerLane = 32;    // before a new vehicle gives its lane up
constexpr float kBusLaneRange = 300;  // m
constexpr float kKeepFromBus = 20;    // m
constexpr float kBusKeepFromStation = 15;

bool AnyWithin(const RefList<GameObject>& points, Vec3 place, float metres) {
  return std::ranges::any_of(points, [&](const Ref<GameObject>& point) {
    return Distance(point->Position(), place) < metres;
  });
}

}  // namespace

// Only moves the cart; the callers judge the spot a frame later. With a follower at 1000 m and a
// window of 600, the spot is drawn between 400 and 1600 m; a lane without a follower is drawn from
// over its whole length.
void TrafficController::TrySpot(PathCart& cart, int lane, int window) const {
  const Ref<PathCart> follower = LaneAt(lane).pathPoint;
  const auto reach = static_cast<float>(window);
  cart.m_Path = Paths[lane];
  cart.Owner().SetParent(Paths[lane]->Owner());
  cart.SetCartPosition(follower ? follower->m_Position + Random().Range(-reach, reach)
                                : Random().Range(0.0f, Paths[lane]->PathLength()));
}

// The spot must lie in a ring round the bus. Its outer edge is the distance beyond which
// checkDistanceToPlayer hands vehicles back, so one placed farther out would soon be recycled.
bool TrafficController::IsAcceptable(const PathCart& cart, int beyond, Ref<GameObject> car) const {
  const float distance = Distance(cart.Owner().Position(), PlayerCar->Position());
  return distance > static_cast<float>(beyond) && distance < static_cast<float>(DistanceToPoint) &&
         checkPointsIsNear(cart, car);
}

// True means that the spot is clear, despite the name. A vehicle being placed again still has its
// old cart in checkPoints, so the new spot must keep clear of that one too.
bool TrafficController::checkPointsIsNear(const PathCart& pos, Ref<GameObject> car) const {
  const Vec3 place = pos.Owner().Position();
  const auto spacing = static_cast<float>(minDistanceBetweenInitPoints);
  const bool isLong =
      car && car->Get<TrafficVehicle>()->_trafficCarType == TrafficVehicle::TrafficCarType::bus;
  // A null car, as for a new vehicle, gets the plain spacing. For the bus type, a spacing of 15 m
  // becomes 30, from other carts with a TrafficCar and from stations with a TrafficCarBus.
  const float fromCarts = isLong && car->Get<TrafficCar>() ? spacing * 2 : spacing;
  const float fromStations = isLong && car->Get<TrafficCarBus>() ? spacing * 2 : spacing;
  return !AnyWithin(BusStationCarPoints, place, fromStations) &&
         std::ranges::none_of(checkPoints, [&](const Ref<PathCart>& cart) {
           return cart && cart.Get() != &pos &&
                  Distance(cart->Owner().Position(), place) < fromCarts;
         });
}

Sequence TrafficController::PlaceNewVehicle(Ref<PathCart> cart, int lane, bool trigger) {
  for (int tries = 1;; ++tries) {
    // During the first fill, tries 1 to 15 stay near the follower and the 16th reaches out to
    // DistanceToPoint.
    TrySpot(*cart, lane, trafficStarted || tries % kWideTry == 0 ? DistanceToPoint : kFillWindow);
    co_await EndOfFrame();
    if (IsAcceptable(*cart, MinDistanceToInit, {})) break;
    if (tries % kMissesPerLane == 0) lane = NearCarLane(lane);
  }
  while (!TraffiCarsPoolContainer->Active()) co_await GameSeconds(1);
  // On a BusAiPath lane nothing is created once BusAiCount has reached its limit, but the steps
  // below still run.
  if (!LaneAt(lane).BusAiPath || BusAiCount >= maxBusAiCount) CreateVehicle(*cart, trigger);

  if (std::ssize(checkPoints) < MaxTraficCarCount) {
    StartController2(false);
  } else {
    StartSequence(changeDistanceForiNIT(3));
    startTrafficCars();
  }
}

int TrafficController::DrawTemplate() const {
  // The first vehicles are all of different kinds.
  const bool mustBeNew = std::ssize(TrafficCarsPool) < std::ssize(TrafficCars) - 1;
  std::vector<int> cars, unused;
  for (int i = 0; i < std::ssize(TrafficCars); ++i) {
    // CreateVehicle uses the TrafficCar without a check, so templates that lack one must not be
    // drawn.
    if (!TrafficCars[i].Prototype().Get<TrafficCar>()) continue;
    cars.push_back(i);
    if (std::ranges::find(carIDs, i) == carIDs.end()) unused.push_back(i);
  }
  // With six templates, pool sizes 0 to 4 ask for an unused kind. If only four of them have a
  // TrafficCar, the unused ones can run out sooner, and the draw falls back to all four.
  return Random().Pick(mustBeNew && !unused.empty() ? unused : cars);
}

void TrafficController::CreateVehicle(PathCart& cart, bool trigger) {
  const int kind = DrawTemplate();
  GameObject& vehicle =
      Instantiate(TrafficCars[kind], cart.Owner().Position(), cart.Owner().Rotation());
  TrafficCar& car = *vehicle.Get<TrafficCar>();
  // Start puts the vehicle where its followTarget is, so it needs its cart before that runs.
  car.Follow(cart);
  car.triggerAreaCar = trigger;
  checkPoints.push_back(cart);
  TrafficCarsPool.push_back(vehicle);
  // Trigger vehicles count towards the pool's size, but their kind stays unused for later draws.
  if (!trigger) carIDs.push_back(kind);
}

// The result goes out through the pointer, so the caller's variable must live until this ends;
// PlaceAgain awaits it. Without a fitting lane it searches on, pausing 6 s after misses 61, 122
// and so on.
Sequence TrafficController::ChooseBusLane(int* lane) {
  for (int misses = 1;; ++misses) {
    *lane = DrawLane([this] { return AnyLane(); }, true);
    co_await EndOfFrame();
    const PathDirection& drawn = LaneAt(*lane);
    if (drawn.pathPoint && !drawn.BusinPath &&
        Distance(drawn.pathPoint->Owner().Position(), PlayerCar->Position()) < kBusLaneRange) {
      co_return;
    }
    if (misses % 61 == 0) co_await GameSeconds(6);
  }
}

Sequence TrafficController::PlaceAgain(Ref<PathCart> cart, Ref<GameObject> car) {
  const bool isBus = static_cast<bool>(car->Get<TrafficCarBus>());
  // A speed left on the cart could carry it off the spot before the check a frame later.
  cart->m_Speed = 0;
  do {
    int lane = DrawLane([this] { return AnyLane(); }, false);
    if (isBus) co_await ChooseBusLane(&lane);
    TrySpot(*cart, lane, DistanceToPoint);
    co_await EndOfFrame();
    // Outside the city the outer limit follows the bus's speed on each try. The check below
    // already uses the new value, while the spot was drawn with the one before.
    if (!inCity) {
      const bool fast =
          PlayerCar->Get<VehicleController>()->speed > static_cast<float>(sppedLimitMultiply);
      DistanceToPoint = fast ? afterSpeedLimitPoolArea : _BufferDistanceToPoint;
    }
  } while (car && !(IsAcceptable(*cart, PoolAreaSize, car) && MoveVehicle(*cart, *car)));
}

// Both refusals come before any change, so PlaceAgain can simply try another spot.
bool TrafficController::MoveVehicle(PathCart& cart, GameObject& car) {
  // The vehicle stays hidden until it is moved: shown where it was, it would stand there solid and
  // still, and one cleared from the bus's way would block it.
  const Vec3 spot = cart.Owner().Position();
  if (car.Get<TrafficCarBus>() && AnyWithin(BusStationCarPoints, spot, kBusKeepFromStation)) {
    return false;
  }
  if (Distance(spot, PlayerCar->Position()) <= kKeepFromBus) return false;
  car.SetActive(true);
  TrafficVehicle& vehicle = *car.Get<TrafficVehicle>();
  vehicle.SetEnabled(true);

  // A bus of the scene has no entry of its own, and takes over the first.
  const auto entry = std::ranges::find(checkPoints, vehicle.followTarget);
  // The new cart takes over a slot, so the length of checkPoints, which PlaceNewVehicle compares
  // with the maximum, stays the same. The lookup and Destroy need the old followTarget, so both
  // come before Follow replaces it.
  if (!checkPoints.empty()) *(entry == checkPoints.end() ? checkPoints.begin() : entry) = cart;
  Destroy(vehicle.followTarget->Owner(), 1);
  // Follow must precede changeKinemathic, which moves the vehicle to its current cart and then
  // advances that cart 5 m in the direction taken from the new lane.
  vehicle.Follow(cart);
  vehicle.changeKinemathic(true);
  return true;
}

}  // namespace coachline
