#include "play/auto_driver.h"

#include "core/the_manager.h"
#include "drive/gear_controls.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_layers.h"
#include "traffic/traffic_light.h"
#include "traffic/traffic_vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace coachline::play {
namespace {

constexpr float kSight = 90;            // m
constexpr float kUnhindered = 1000;     // m
constexpr float kBraking = 2.4f;        // m/s² that it plans for
constexpr float kCornering = 2.2f;      // m/s²
constexpr float kNose = 7;              // m from the middle of the longest bus to its front
constexpr float kPatience = 32;         // s behind a standing vehicle before it drives round
constexpr float kOvertakeShift = 3.6f;  // m
constexpr float kForesight = 4;         // s that it foresees a crossing vehicle's path for
// A stream with no gap in it would keep it at a give-way for good. After so long it noses out in
// front of any vehicle that is still far enough off to see the bus and stop for it, as traffic
// does for a bus pulling out of a yard, and creeps until it has turned in.
constexpr float kGiveWayPatience = 32;  // s
constexpr float kBoldForesight = 1.5f;  // s
constexpr float kNosingMetres = 16;
constexpr float kNosingSpeed = 2.5f;  // m/s

float SpeedToStopIn(float metres) { return std::sqrt(2 * kBraking * std::max(metres, 0.0f)); }

}  // namespace

AutoDriver::AutoDriver(float topKmh) : topSpeed(topKmh / kKmhPerMps) {
  for (const Ref<GameObject>& root : SceneRoots()) {
    for (const auto& marker : root->GetAllInChildren<TrafficLightRayCeck>())
      stopLines.push_back(marker);
  }
}

AutoDriver::~AutoDriver() {
  for (const Key key : held) GetSystem<Input>().KeyUp(key);
}

VehicleController& AutoDriver::Bus() const { return *TheManager::vehicle_controller; }

void AutoDriver::Follow(Polyline newLine, bool stopAtItsEnd) {
  line = std::move(newLine);
  stopsAtEnd = stopAtItsEnd;
  // A line may cross itself, so its beginning is preferred.
  const Vec3 at = Bus().Owner().Position();
  const Polyline::Closest early = line.ClosestTo(at, 0, kSight);
  progress = (early.gap < 30 ? early : line.ClosestTo(at)).along;
}

bool AutoDriver::Arrived() const { return stopsAtEnd && MetresLeft() < 2 && Bus().speed < 0.5f; }

void AutoDriver::Hold(Key key, bool down) {
  if (down && held.insert(key).second) GetSystem<Input>().KeyDown(key);
  if (!down && held.erase(key)) GetSystem<Input>().KeyUp(key);
}

void AutoDriver::Drive() {
  if (line.Empty()) return WorkPedals(0);
  progress = line.ClosestTo(Bus().Owner().Position(), progress - 12, progress + 12).along;
  sightBounds = line.FlatBounds(progress, progress + kSight);
  overtakingMetres -= Bus().speed / kKmhPerMps * Time::kTickSeconds;
  nosingMetres -= Bus().speed / kKmhPerMps * Time::kTickSeconds;
  const bool reversing = (reverseSeconds -= Time::kTickSeconds) > 0;
  const float wanted = reversing ? 2.5f : std::min(BendSpeed(), SpeedToStopIn(ClearRun()));
  stuckSeconds =
      !reversing && wanted > 1 && Bus().speed < 1 ? stuckSeconds + Time::kTickSeconds : 0;
  if (Bus().speed > 25) failedTries = 0;
  if (stuckSeconds > 6) {
    // Each try backs off by another distance, so that it does not end in the same place.
    reverseSeconds = 4 + 2.5f * static_cast<float>(failedTries++ % 4);
    overtakingMetres = 0;
  }
  SelectDirection(reversing);
  Steer(reversing);
  WorkPedals(Bus().ForwardSpeed() * (reversing ? -1 : 1) < -2 ? 0 : wanted);
}

void AutoDriver::SelectDirection(bool reverse) {
  leverSeconds += Time::kTickSeconds;
  const bool move = leverSeconds > 0.6f && (coachline::Drive<GearControls>()._gearType ==
                                            GearControls::GearDir::R) != reverse;
  Hold(Key::R, move);
  if (move) leverSeconds = 0;
}

void AutoDriver::Steer(bool reversing) {
  const VehicleController& bus = Bus();
  // Stuck off the road, it makes for the nearest piece of it: a slant may lead through a house.
  const bool astray =
      failedTries > 0 && Distance(line.PositionAt(progress), bus.Owner().Position()) > 9;
  const float reach = astray ? -3 : 5.5f + bus.speed / kKmhPerMps * 0.55f;
  const float along = progress + reach;
  const Vec3 direction = line.DirectionAt(along);
  Vec3 aim = line.PositionAt(along) + direction * std::max(along - line.Length(), 0.0f);
  if (overtakingMetres > 0) aim -= RightOf(direction) * kOvertakeShift;

  // The arc from the back axle through the aim.
  const Vec3 local = bus.Owner().InverseTransformPoint(aim) + kForward * (bus.Wheelbase() / 2);
  float curvature = 2 * local.x / (local.x * local.x + local.z * local.z);
  if (local.z < 0) curvature = Sign(local.x);
  const float degrees = std::atan(curvature * bus.Wheelbase()) * kRadToDeg;
  const float wanted = Clamp(degrees / bus.SteeringLock(), -1, 1) * (reversing ? -1 : 1);
  Hold(Key::D, wanted > 0.015f && bus.steerInput < wanted);
  Hold(Key::A, wanted < -0.015f && bus.steerInput > wanted);
}

void AutoDriver::WorkPedals(float wantedSpeed) {
  const float speed = Bus().speed / kKmhPerMps;
  Hold(Key::W, wantedSpeed > 0.6f && speed < wantedSpeed - 0.2f);
  Hold(Key::S, wantedSpeed <= 0.6f || speed > wantedSpeed + 0.4f);
}

float AutoDriver::BendSpeed() const {
  constexpr float kChord = 10;  // m
  float speed = overtakingMetres > 0 ? std::min(topSpeed, 5.0f) : topSpeed;
  if (nosingMetres > 0) speed = std::min(speed, kNosingSpeed);
  // However sharp a bend, it allows at least this at a distance, more the farther it is: once
  // that is no less than the speed found so far, no bend from there on can lower it.
  constexpr float kSharpest = 181;  // degrees; no two directions are farther apart than 180
  for (float ahead = -6; ahead < kSight; ahead += 4) {
    if (std::sqrt(kCornering * kChord / (kSharpest * kDegToRad) +
                  2 * kBraking * std::max(ahead, 0.0f)) >= speed) {
      break;
    }
    const float turn = Angle(Flat(line.DirectionAt(progress + ahead)),
                             Flat(line.DirectionAt(progress + ahead + kChord)));
    const float inBend = kCornering * kChord / std::max(turn * kDegToRad, 1e-3f);
    speed = std::min(speed, std::sqrt(inBend + 2 * kBraking * std::max(ahead, 0.0f)));
  }
  const float astray = Angle(Flat(Bus().Owner().Forward()), Flat(line.DirectionAt(progress)));
  return astray > 35 ? std::min(speed, 4.0f) : speed;
}

std::optional<float> AutoDriver::AheadOnLine(Vec3 place, float halfWidth) const {
  if (Distance(place, Bus().Owner().Position()) > kSight) return {};
  // Farther than that from the box round the line ahead, it is farther from the line too.
  const Vec2 flat(place.x, place.z);
  const Vec2 outside = glm::max(sightBounds.first - flat, flat - sightBounds.second);
  if (outside.x > halfWidth + 0.01f || outside.y > halfWidth + 0.01f) return {};
  const Polyline::Closest closest =
      line.ClosestWithin(place, halfWidth, progress, progress + kSight);
  if (closest.gap > halfWidth || closest.along < progress + 3) return {};
  return closest.along - progress;
}

float AutoDriver::RunBeforeCrossing(const GameObject& vehicle) const {
  const Vec3 velocity = vehicle.Get<RigidBody>()->Velocity();
  const float foresight = nosingMetres > 0 ? kBoldForesight : kForesight;
  constexpr float kFirstLook = 0.25f;  // s
  constexpr float kHalfWidth = 2.4f;   // m
  // The places foreseen lie on a straight stretch; where its box is clear of the box round the
  // line ahead, with room for rounding, none of them can be on the line.
  const Vec3 from = vehicle.Position() + velocity * kFirstLook;
  const Vec3 to = vehicle.Position() + velocity * foresight;
  const float room = kHalfWidth + 0.1f;
  if (std::max(from.x, to.x) < sightBounds.first.x - room ||
      std::min(from.x, to.x) > sightBounds.second.x + room ||
      std::max(from.z, to.z) < sightBounds.first.y - room ||
      std::min(from.z, to.z) > sightBounds.second.y + room)
    return kUnhindered;
  // Asked second, as it takes longer to answer.
  if (Length(velocity) < 3 || Angle(velocity, Bus().Owner().Forward()) < 50) return kUnhindered;
  for (float seconds = kFirstLook; seconds < foresight; seconds += kFirstLook) {
    const auto ahead = AheadOnLine(vehicle.Position() + velocity * seconds, kHalfWidth);
    // Once its nose is in the other's way, it had better keep going.
    if (ahead && *ahead < 36 && Angle(velocity, line.DirectionAt(progress + *ahead)) < 135) {
      return *ahead > kNose + 1 ? *ahead - kNose - 6 : kUnhindered;
    }
  }
  return kUnhindered;
}

float AutoDriver::ClearRun() {
  const GameObject& bus = Bus().Owner();
  const float speed = Bus().speed / kKmhPerMps;
  float run = stopsAtEnd ? MetresLeft() - 0.5f : kUnhindered;
  if (const auto barrier = physics::Raycast(bus.Position() + kUp * 0.6f, bus.Forward(), kSight / 2,
                                            MaskOf(kBarrierLayer));
      barrier && !barrier->collider->IsTrigger() && AheadOnLine(barrier->point, 3)) {
    run = std::min(run, barrier->distance - kNose - 1);
  }
  for (const Ref<TrafficLightRayCeck>& marker : stopLines) {
    if (!obeysLights || !marker ||
        marker->light->_LightState == TrafficLight::TrafficLightState::green)
      continue;
    const auto ahead = AheadOnLine(marker->Owner().Position(), 2);
    // Once it is too late to stop, it drives on.
    if (ahead && speed < SpeedToStopIn(*ahead - kNose + 2) * 1.4f)
      run = std::min(run, *ahead - kNose - 1);
  }
  if (!TrafficController::Instance || overtakingMetres > 0) return run;

  bool queued = false;
  float crossing = kUnhindered;
  for (const GameObject* vehicle :
       TrafficController::Instance->TraffiCarsPoolContainer->ChildrenView()) {
    if (!vehicle->Active()) continue;
    crossing = std::min(crossing, RunBeforeCrossing(*vehicle));
    const auto ahead = AheadOnLine(vehicle->Position(), 3);
    if (!ahead) continue;
    const float room = *ahead - kNose - vehicle->Get<TrafficVehicle>()->followDistance + 3;
    run = std::min(run, room);
    queued |= room < 3;
  }
  queuedSeconds = queued && speed < 0.5f ? queuedSeconds + Time::kTickSeconds : 0;
  if (queuedSeconds > kPatience) overtakingMetres = 30;
  // A gap too short to take still leaves it waiting at the same give-way, so only getting going
  // ends the wait.
  if (speed > kNosingSpeed) givingWaySeconds = 0;
  if (speed < 0.5f && crossing < kUnhindered) givingWaySeconds += Time::kTickSeconds;
  if (givingWaySeconds > kGiveWayPatience) {
    givingWaySeconds = 0;
    nosingMetres = kNosingMetres;
  }
  return std::min(run, crossing);
}

}  // namespace coachline::play
