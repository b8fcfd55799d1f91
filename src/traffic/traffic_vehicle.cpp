#include "traffic/traffic_vehicle.h"

#include <array>

#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "traffic/traffic_car.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_light.h"
#include "vehicle/vehicle_controller.h"
#include "world/passenger.h"

namespace coachline {
namespace {

constexpr float kForwardRayHeight = 1.85f;  // m
constexpr float kTurnBrakeDegrees = 4;
constexpr float kSideClearance = 0.4f;  // m beyond the corner rays' anchors that it keeps clear
constexpr int kLongestQueue = 60;
constexpr float kPastStopLine = 0.05f;  // m beyond a stop line's face that it looks on from
constexpr float kSightSlack = 0.5f;     // m round the box that a look's rays stay in

/// Rays that stay among `points`, which the world is asked about once; see `physics::RaysWithin`.
physics::RaysWithin RaysThrough(std::initializer_list<Vec3> points, std::uint32_t layerMask) {
  Vec3 low = *points.begin(), high = low;
  for (const Vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low - Vec3(kSightSlack), high + Vec3(kSightSlack), layerMask};
}

// How it watches the player's bus come across or into its way.
constexpr float kBusWatchSeconds = 2;    // s of the bus's way ahead that it keeps clear of
constexpr float kBusWatchStep = 0.25f;   // s between the places along it that it looks at
constexpr float kBusMovingSpeed = 3;     // m/s; slower, it is seen where it stands
constexpr float kRunsAlongDegrees = 25;  // a bus heading within this of its own runs with it
constexpr float kWayStep = 2;            // m between the points of its own way that it looks at
constexpr float kMeasuringReach = 20;    // m from the bus's middle that its size is seen from

/// The distance from `point` to the segment from `a` to `b`, seen from above.
float FlatDistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
  const Vec3 p = Flat(point), from = Flat(a), along = Flat(b) - from;
  const float share =
      LengthSquared(along) > 0 ? Clamp01(Dot(p - from, along) / LengthSquared(along)) : 0;
  return Distance(p, from + along * share);
}

/// Half the length and half the width of a vehicle's body, as it shows from ahead and from the
/// side; where something else stands in the view, those of a long bus.
Vec2 HalfSizeOf(const GameObject& vehicle) {
  constexpr Vec2 kLongBus{6.5f, 1.3f};
  Vec2 half = kLongBus;
  const Vec3 middle = vehicle.Position() + vehicle.Up();
  const Vec3 axes[] = {vehicle.Forward(), vehicle.Right()};
  for (const int axis : {0, 1}) {
    const auto hit = physics::Raycast(middle + axes[axis] * kMeasuringReach, -axes[axis],
                                      kMeasuringReach, MaskOf(layers::kBus));
    if (hit && &hit->collider->Carrier() == &vehicle) half[axis] = kMeasuringReach - hit->distance;
  }
  return half;
}

}  // namespace

void TrafficVehicle::Awake() {
  rb = Owner().Get<RigidBody>();
  streetPace = pace;
}

void TrafficVehicle::Start() {
  Owner().SetPosition(followTarget->Owner().Position());
  setCartSpeed(0);
  // The timers outlive hiding, so each asks whether there is still a body to drive.
  const auto every = [this](float first, float seconds, void (TrafficVehicle::*check)()) {
    InvokeRepeating(first, seconds, [this, check] {
      if (Running()) (this->*check)();
    });
  };
  every(1, rayCheckRate, &TrafficVehicle::checkAngleRay);
  every(1, rayCheckRate * 2, &TrafficVehicle::checkBackAngleRay);
  every(0.7f, rayCheckRate / 2.5f, &TrafficVehicle::AI);
  every(5, 1, &TrafficVehicle::checkDistanceToPlayer);
  Owner().SetParent(TrafficController::Instance->TraffiCarsPoolContainer);
}

void TrafficVehicle::OnEnable() {
  // Hiding ended the sequences that would have lifted a toll wait or the sounds' silence.
  stop = false;
  carAraundSoundCounter = hitCounter = 0;
  if (const Ref<AudioSource> source = Owner().Get<AudioSource>()) source->SetEnabled(true);
  // Left half started, it would stand in its lane for good.
  if (restarting) changeKinemathic(true);
}

PathDirection& TrafficVehicle::Lane() const {
  return *followTarget->m_Path->Owner().Get<PathDirection>();
}

void TrafficVehicle::Follow(PathCart& cart) {
  followTarget = cart;
  priority = Lane()._Priority;
  _direction = Lane()._Direction;
  const bool highway =
      TrafficController::Instance && TrafficController::Instance->IsOnHighway(cart);
  if (highway != onHighWay) highway ? enterHighWay() : exitHighWay();
}

void TrafficVehicle::enterHighWay() {
  onHighWay = true;
  pace = highWayPace;
}

void TrafficVehicle::exitHighWay() {
  onHighWay = false;
  pace = streetPace;
}

void TrafficVehicle::Halt() {
  applyBreakForce(0);
  const int heldMass = carMass * 70 / 100;  // whole kilograms, as the mass is kept
  if (const auto mass = static_cast<float>(heldMass); rb->Mass() != mass) rb->SetMass(mass);
  setCartSpeed(0);
}

void TrafficVehicle::DriveOn() {
  if (const auto mass = static_cast<float>(carMass); rb->Mass() != mass) rb->SetMass(mass);
  const Sight sight = LookAhead();
  blocker = {};
  heldUp = sight.obstacle || sight.stopLine;
  const bool lineFirst =
      sight.stopLine && (!sight.obstacle || sight.stopLine->distance < sight.obstacle->distance);
  if (lineFirst && (!sight.obstacle || !IsGreen(sight.stopLine->collider->Owner()))) {
    ObeyStopLine(sight.stopLine->collider->Owner());
  } else if (sight.obstacle) {
    WaitFor(sight.obstacle->collider->Carrier());
  } else {
    FollowOverGround();
  }
  rbV = ForwardSpeed();
}

// A driver watches the whole width of its path, not only the middle of it: besides the ray along
// its middle, one along each side sees a vehicle, such as a bus pulling out of a yard, whose nose
// stands in the lane just off the middle. The middle one alone reads the stop lines, and sees on
// past them: a green light does not hide a vehicle that stands beyond its line.
TrafficVehicle::Sight TrafficVehicle::LookAhead() const {
  const Vec3 from = Owner().Position() + kUp * kForwardRayHeight;
  const float side =
      std::abs(Dot(rightRay->Position() - Owner().Position(), Owner().Right())) + kSideClearance;
  // All of its rays stay within the box of its sight's four corners.
  const Vec3 ahead = Owner().Forward() * followDistance;
  const Vec3 aside = Owner().Right() * side;
  const physics::RaysWithin rays =
      RaysThrough({from - aside, from + aside, from - aside + ahead, from + aside + ahead}, layer);
  Sight sight;
  float reach = 0;
  while (const auto hit = rays.Raycast(from + Owner().Forward() * reach, Owner().Forward(),
                                       followDistance - reach)) {
    if (!hit->collider->Owner().Get<TrafficLightRayCeck>()) {
      sight.obstacle = *hit;
      sight.obstacle->distance += reach;
      break;
    }
    if (!sight.stopLine) {
      sight.stopLine = *hit;
      sight.stopLine->distance += reach;
    }
    reach += hit->distance + kPastStopLine;
  }
  for (const float sign : {-1.f, 1.f}) {
    const auto hit = rays.Raycast(from + Owner().Right() * (side * sign), Owner().Forward(),
                                  sight.obstacle ? sight.obstacle->distance : followDistance);
    if (hit && !hit->collider->Owner().Get<TrafficLightRayCeck>() && !WaitsForMe(*hit)) {
      sight.obstacle = hit;
    }
  }
  return sight;
}

// Two that nose into each other at a corner would wait for each other for ever: the one that is
// waited for goes.
bool TrafficVehicle::WaitsForMe(const RayHit& hit) const {
  const Ref<TrafficVehicle> other = hit.collider->Carrier().Get<TrafficVehicle>();
  return other && other->blocker.Get() == this;
}

// Anything on its rays' layers that is ahead holds it up; a vehicle is remembered as the one that
// it queues behind.
void TrafficVehicle::WaitFor(const GameObject& obstacle) {
  blocker = obstacle.Get<TrafficVehicle>();
  setCartSpeed(0);
  applyBreakForce(0);
}

TrafficVehicle::State TrafficVehicle::Now() const {
  constexpr double kShakenSeconds = 3;
  constexpr float kStandingSpeed = 0.3f;  // m/s
  if (poolState || !Owner().Active()) return State::pooled;
  if (stopTheCar || Time::Now() - hitAt < kShakenSeconds) return State::hit;
  if (IsWaiting() || heldUp) return State::waiting;
  return Length(rb->Velocity()) < kStandingSpeed ? State::stopped : State::driving;
}

const TrafficVehicle& TrafficVehicle::HeadOfQueue() const {
  const TrafficVehicle* head = this;
  for (int i = 0; i < kLongestQueue && head->blocker; ++i) head = head->blocker.Get();
  return *head;
}

bool TrafficVehicle::IsGreen(const GameObject& marker) {
  const Ref<TrafficLight> light = marker.Get<TrafficLightRayCeck>()->light;
  return light && light->_LightState == TrafficLight::TrafficLightState::green &&
         !marker.Get<Passenger>();
}

void TrafficVehicle::ObeyStopLine(const GameObject& marker) {
  const Ref<TrafficLight> light = marker.Get<TrafficLightRayCeck>()->light;
  if (!light || marker.Get<Passenger>()) applyBreakForce(0);
  if (light && light->_LightState == TrafficLight::TrafficLightState::green) {
    heldUp = false;
    fAdd(pace.maxFollowSpeed * 70 / 100);
    getDistance();
    rotate(getAngle());
  } else {
    setCartSpeed(0);
  }
}

void TrafficVehicle::FollowOverGround() {
  const bool tall =
      _trafficCarType == TrafficCarType::truck || _trafficCarType == TrafficCarType::bus;
  // Solid ground only: a vehicle that stopped over a road point would never see the road again.
  // While the body rides, its own ray has just found the ground under it.
  const Collider* ground = rb->RiddenGround();
  if (!ground) {
    const auto hit = physics::RaycastSolid(*rb, Owner().Position() + kUp * (tall ? 1.0f : 0.5f),
                                           -Owner().Up(), followDistance);
    ground = hit ? hit->collider : nullptr;
  }
  if (!ground) {
    shadow->SetActive(false);
  } else if (dynamic_cast<const MeshCollider*>(ground)) {
    fAdd(getDistance());
    if (PushFactor() > 0) rotate(getAngle());
    shadow->SetActive(true);
  }
}

void TrafficVehicle::setCartSpeed(float metresPerSecond) const {
  followTarget->m_Speed =
      _direction == PathDirection::Direction::outgoint ? metresPerSecond : -metresPerSecond;
}

void TrafficVehicle::AdvanceCart(float metres) const {
  followTarget->SetCartPosition(
      followTarget->m_Position +
      (_direction == PathDirection::Direction::outgoint ? metres : -metres));
}

float TrafficVehicle::getDistance() const {
  const float gap = Distance(Owner().Position(), followTarget->Owner().Position());
  if (gap > static_cast<float>(maxDistanceToTarget)) {
    setCartSpeed(0);
  } else if (!rb->IsKinematic()) {
    setCartSpeed(pace.targetSpeed);
  }
  return std::min(gap, pace.maxFollowSpeed);
}

float TrafficVehicle::getAngle() const {
  return Heading(Owner().InverseTransformPoint(followTarget->Owner().Position()));
}

float TrafficVehicle::ForwardSpeed() const { return Dot(rb->Velocity(), Owner().Forward()); }

void TrafficVehicle::fAdd(float v) {
  if (rbV < 0 && !stop && !stop2) rbV *= 200;
  rb->AddRelativeForce({0, 0, pace.speed * v * PushFactor()});
  RollWheels(rearWheels, 1);
}

void TrafficVehicle::rotate(float angle) {
  if (std::abs(angle) > kTurnBrakeDegrees) applyBreakForce(2);
  RollWheels(frontWheels, 1);
  rb->AddTorque(kUp * (pace.turnSpeed * angle));
  rb->AddForce(-kUp * (gravity * 10));
}

void TrafficVehicle::applyBreakForce(float f) {
  if (f != 0) {
    rb->AddRelativeForce({0, 0, -pace.speed * f});
  } else if (ForwardSpeed() > 0) {
    rb->AddRelativeForce({0, 0, -2.5f * pace.speed});
    RollWheels(rearWheels, -1.0f / 3);
  }
}

void TrafficVehicle::RollWheels(Ref<GameObject> wheels, float share) const {
  wheels->Rotate({rbV * velocitySpeedWhell * Time::Delta() * share, 0, 0});
}

Ref<GameObject> TrafficVehicle::CornerRayHit(float sign, float length, float rightRaise) const {
  const Vec3 leftFrom = lefttRay->Position() + kUp, leftAlong = lefttRay->Forward() * sign;
  const Vec3 rightFrom = rightRay->Position() + kUp * rightRaise;
  const Vec3 rightAlong = rightRay->Forward() * sign;
  // Most often neither corner sees anything, and both rays are cast.
  const physics::RaysWithin rays = RaysThrough(
      {leftFrom, leftFrom + leftAlong * length, rightFrom, rightFrom + rightAlong * length}, layer);
  auto hit = rays.Raycast(leftFrom, leftAlong, length);
  if (!hit) hit = rays.Raycast(rightFrom, rightAlong, length);
  if (!hit || &hit->collider->Carrier() == &Owner()) return {};
  return hit->collider->Carrier();
}

// A driver who turns into a road, or crosses it, looks along it for the player's bus, and lets it
// by: each point of its own way that the bus's body comes over in the next moments, before the
// car would be past it, counts as taken. The bus is watched as it turns, not only straight on. One
// that runs along the same way, ahead of it or behind, is left to the rays.
bool TrafficVehicle::BusComingAcross() const {
  const TrafficController* traffic = TrafficController::Instance.Get();
  if (!traffic || !traffic->PlayerCar || !traffic->PlayerCar->Active()) return false;
  const GameObject& bus = *traffic->PlayerCar;
  const Ref<RigidBody> busBody = bus.Get<RigidBody>();
  if (!busBody || !followTarget || !followTarget->m_Path) return false;
  const Vec3 velocity = Flat(busBody->Velocity());
  const float speed = Length(velocity);
  const Vec3 heading = Flat(Owner().Forward());
  if (speed < kBusMovingSpeed || Angle(velocity, heading) < kRunsAlongDegrees) return false;
  const float reach = followDistance + speed * kBusWatchSeconds;
  if (Distance(Flat(bus.Position()), Flat(Owner().Position())) > reach + kMeasuringReach)
    return false;

  const Vec2 busHalf = HalfSizeOf(bus);
  // A bus whose front is behind the car's middle comes up behind it, not across its way.
  if (Dot(bus.Position() + bus.Forward() * busHalf.x - Owner().Position(), heading) < 0)
    return false;
  const Vec3 corner = rightRay->Position() - Owner().Position();
  const float carHalfWidth = std::abs(Dot(corner, Owner().Right()));
  const float carFront = Dot(corner, Owner().Forward());
  const float touching = carHalfWidth + busHalf.y + kSideClearance;
  // Where the bus's body will lie: its middle line, from the back to the front, at each look.
  struct Place {
    Vec3 back, front;
    float seconds;
  };
  constexpr int kLooks = static_cast<int>(kBusWatchSeconds / kBusWatchStep) + 1;
  std::array<Place, kLooks> places;
  const float turnRate = busBody->AngularVelocity().y * kRadToDeg;  // degrees a second
  Vec3 middle = bus.Position();
  for (int look = 0; look < kLooks; ++look) {
    const float t = static_cast<float>(look) * kBusWatchStep;
    const Quat turned = AngleAxis(turnRate * t, kUp);
    const Vec3 along = turned * Flat(bus.Forward());
    places[look] = {middle - along * busHalf.x, middle + along * busHalf.x, t};
    middle += turned * velocity * kBusWatchStep;
  }

  const SplinePath& lane = *followTarget->m_Path;
  const float sign = _direction == PathDirection::Direction::outgoint ? 1.f : -1.f;
  const float here = followTarget->m_Position -
                     sign * Distance(Owner().Position(), followTarget->Owner().Position());
  const float carSpeed = std::max(ForwardSpeed(), 0.f);
  for (float way = 0; way <= followDistance; way += kWayStep) {
    const Vec3 point = lane.PositionAt(here + sign * way);
    for (const Place& place : places) {
      if (FlatDistanceToSegment(point, place.back, place.front) >= touching) continue;
      // It is taken, unless the car will have run its whole body past it by then.
      if (carSpeed * place.seconds < way + carFront + touching) return true;
      break;
    }
  }
  return false;
}

void TrafficVehicle::checkAngleRay() {
  if (BusComingAcross()) {
    YieldFor(changeStopStateAfterHit);
    return;
  }
  const Ref<GameObject> seen = CornerRayHit(1, leftRigtRayDistance, 0);
  if (!seen) return;
  if (const Ref<TrafficCar> car = seen->Get<TrafficCar>()) {
    if (car->priority < priority) return;
    YieldFor(car->priority > priority ? changeStopStateAfterHit : changeStopStateAfterHit / 3);
  } else if (seen->Get<VehicleController>()) {
    YieldFor(changeStopStateAfterHit);
  }
}

void TrafficVehicle::YieldFor(int seconds) {
  stop = true;
  setCartSpeed(0);
  Invoke(static_cast<float>(seconds), [this] { stop = false; });
  applyBreakForce(0);
}

void TrafficVehicle::checkBackAngleRay() {
  const Ref<GameObject> seen = CornerRayHit(-1, leftRigtRayDistance * 0.6f, 1);
  const Ref<TrafficCar> car = seen ? seen->Get<TrafficCar>() : nullptr;
  if (!car || car->stop) return;
  if (car->priority == priority) StartSequence(changeCarState(car));
  if (car->priority < priority) car->stopCar();
}

Sequence TrafficVehicle::changeCarState(Ref<TrafficCar> other) {
  co_await GameSeconds(Random().Range(0.0f, 0.2f));
  if (other) other->stopCar();
}

void TrafficVehicle::stopCar() {
  if (std::exchange(stop, true)) return;
  Invoke(static_cast<float>(changeStopStateAfterHit), [this] { stop = false; });
}

void TrafficVehicle::checkDistanceToPlayer() {
  const TrafficController& traffic = *TrafficController::Instance;
  if (!poolState && !rb->IsKinematic() &&
      Distance(Owner().Position(), traffic.PlayerCar->Position()) >
          static_cast<float>(traffic.DistanceToPoint)) {
    StartSequence(pooling());
  }
}

Sequence TrafficVehicle::pooling() {
  poolState = true;
  co_await EndOfFrame();
  TrafficController::Instance->getPoolPos2(Clone(followTarget->Owner()), Owner());
}

void TrafficVehicle::RecycleNow() {
  if (poolState) return;
  poolState = true;
  TrafficController::Instance->getPoolPos2(Clone(followTarget->Owner()), Owner());
}

void TrafficVehicle::changeKinemathic(bool changePoolSatate) {
  Owner().SetPosition(followTarget->Owner().Position());
  AdvanceCart(5);
  if (!changePoolSatate) return;
  restarting = true;
  if (Running()) StartSequence(Restart());
}

Sequence TrafficVehicle::Restart() {
  co_await lookToFollowTarget();
  restarting = false;
}

void TrafficVehicle::RaiseClearOfGround(float rayLength) const {
  const auto hit =
      physics::RaycastSolid(*rb, lefttRay->Position() + kUp, lefttRay->Forward(), rayLength);
  if (hit) Owner().SetPosition(Owner().Position() + kUp * (hit->distance / 2));
}

void TrafficVehicle::OnTriggerEnter(Collider& other) {
  if (other.Carrier().tag != "Player" || poolState || rb->IsKinematic() ||
      carAraundSoundCounter > 0)
    return;
  ++carAraundSoundCounter;
  PlayOneOf(carSounds, 1);
}

void TrafficVehicle::OnCollisionEnter(const Collision& collision) {
  const GameObject& other = collision.other.Carrier();
  const Ref<VehicleController> bus = other.Get<VehicleController>();
  if (!bus && !other.Get<TrafficVehicle>()) return;
  hitAt = Time::Now();
  if (bus && other.tag == "Player" && bus->speed > static_cast<float>(playerHitStopCarLimit)) {
    stopTheCar = true;
  }
  if (hitCounter >= overlappingHitSounds || !Owner().Get<AudioSource>()->Enabled()) return;
  ++hitCounter;
  PlayOneOf(carHitSounds, 4);
}

void TrafficVehicle::PlayOneOf(const std::vector<std::shared_ptr<AudioClip>>& clips,
                               float silenceFactor) {
  const std::shared_ptr<AudioClip>& clip = Random().Pick(clips);
  if (AudioSource& source = *Owner().Get<AudioSource>(); source.Enabled()) source.PlayOneShot(clip);
  StartSequence(activeAudioSource(clip->Length() * silenceFactor));
}

Sequence TrafficVehicle::activeAudioSource(float seconds) {
  co_await GameSeconds(seconds);
  Owner().Get<AudioSource>()->SetEnabled(false);
  co_await GameSeconds(seconds);
  Owner().Get<AudioSource>()->SetEnabled(true);
  carAraundSoundCounter = 0;
  if (hitCounter >= overlappingHitSounds) hitCounter = 0;
}

}  // namespace coachline
