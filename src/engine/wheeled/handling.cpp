// WheeledVehicle's steering, anti-roll bars, driving aids and drifting.

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheel_collider.h"
#include "engine/wheeled/wheeled_vehicle.h"

namespace coachline {
namespace {
constexpr float kSteerRate = 5;       // full locks per second
constexpr float kHalfLockSpeed = 30;  // km/h at which about half of the lock is left
// Above a walking pace the lock is cut to what a bus driver would ask of the tyres, so that full
// steering gives the same easy sideways pull at any speed and a held key never swings the bus.
constexpr float kLockCornering = 4.2f;  // m/s²
constexpr float kMostCornering = 8.5f;  // m/s² that the steering help asks for
constexpr float kHelpRate = 4;          // 1/s at full strength
constexpr float kStabilityAngle = 7;    // degrees of slide that stability control lets pass
constexpr float kStabilityGain = 4;     // 1/s

constexpr float kSlowestDrift = 14;     // km/h
constexpr float kDriftStartAngle = 11;  // degrees
constexpr float kDriftEndAngle = 7;
constexpr float kFullDriftAngle = 30;
constexpr float kDriftAngleGain = 2.5f;  // 1/s
constexpr float kDriftResponse = 12;     // 1/s
constexpr float kDriftGrip = 0.68f;
// At the full angle, a slide is pushed or held back towards a pace that fits the roads.
constexpr float kDriftPush = 3;   // m/s² from a standstill
constexpr float kDriftPace = 55;  // km/h
constexpr float kTractionHelp = 0.4f;

/// Moves the body's turn about its own up axis a share of the way to a rate in degrees a second.
void TurnTowards(RigidBody& body, float wantedRate, float share) {
  const Vec3 up = body.Rotation() * kUp;
  const Vec3 spin = body.AngularVelocity();
  body.SetAngularVelocity(spin + up * ((wantedRate * kDegToRad - Dot(spin, up)) * Clamp01(share)));
}
}  // namespace

float WheeledVehicle::Wheelbase() const {
  float back = 0;
  for (std::size_t i = 1; i < axles.size(); ++i) back += axles[i].left->Owner().LocalPosition().z;
  return axles.front().left->Owner().LocalPosition().z -
         back / static_cast<float>(axles.size() - 1);
}

bool WheeledVehicle::Sliding() const {
  return driftAssist && (driftingNow || handbrakeInput > 0) && ForwardSpeed() > kSlowestDrift / 2;
}

float WheeledVehicle::SidewaysGripFactor(const WheelCollider& wheel) const {
  if (Sliding()) return kDriftGrip;
  const bool front = axles.front().left.Get() == &wheel || axles.front().right.Get() == &wheel;
  return tractionHelper && !front ? 1 + kTractionHelp * tractionHelperStrength : 1;
}

float WheeledVehicle::SteeringLock() const {
  const float pace = speed / kHalfLockSpeed;
  const float lockLeft = (1 - Clamp01(speed / highspeedsteerAngleAtspeed)) / (1 + pace * pace);
  // The whole lock stays available up to a running pace, for parking.
  const float lock = Lerp(highspeedsteerAngle, steerAngle, lockLeft * 1.35f);
  if (driftAssist) return lock;
  const float metresPerSecond = std::max(speed / kKmhPerMps, 0.1f);
  const float comfortable =
      std::atan(kLockCornering * Wheelbase() / (metresPerSecond * metresPerSecond)) * kRadToDeg;
  return std::min(lock, comfortable);
}

void WheeledVehicle::SteerWheels() {
  steering = MoveTowards(steering, Clamp(steerInput, -1, 1), kSteerRate * Time::Delta());
  // In a slide the wheels point along the road, as a driver catching it would hold them.
  const float wanted =
      Sliding() ? steering * kDriftStartAngle - driftAngle : steering * SteeringLock();
  const float slope = std::tan(Clamp(wanted, -steerAngle, steerAngle) * kDegToRad);

  // The inner wheel turns further, so both roll around the same centre.
  for (const auto& wheel : {axles.front().left, axles.front().right}) {
    const float offset = wheel->Owner().LocalPosition().x / Wheelbase();
    const float angle = std::atan(slope / (1 - slope * offset)) * kRadToDeg;
    wheel->steerAngle =
        MoveTowards(wheel->steerAngle, angle, kSteerRate * steerAngle * Time::Delta());
  }
}

void WheeledVehicle::ResistRoll() {
  const Vec3 up = body->Rotation() * kUp;
  for (const Axle& axle : axles) {
    const auto& left = axle.left->GroundHit();
    const auto& right = axle.right->GroundHit();
    if (!left || !right) continue;
    const float bar = &axle == &axles.front() ? antiRollFrontHorizontal : antiRollRearHorizontal;
    const float force = (axle.left->Compression() - axle.right->Compression()) * bar;
    body->AddTorque(Cross(left->point - right->point, up * force));
  }
}

void WheeledVehicle::MeasureDrift() {
  groundedShare = 0;
  for (const Axle& axle : axles) {
    const int down = axle.left->IsGrounded() + axle.right->IsGrounded();
    groundedShare += static_cast<float>(down) / (2 * static_cast<float>(axles.size()));
  }
  const float heading = Heading(body->Velocity());
  travelTurnRate = Clamp(DeltaAngle(travelHeading, heading) / Time::Delta(), -90, 90);
  travelHeading = heading;

  const Quat rotation = body->Rotation();
  const float backZ = axles.front().left->Owner().LocalPosition().z - Wheelbase();
  const Vec3 back = body->Position() + rotation * kForward * backZ;
  const Vec3 travel = Inverse(rotation) * body->PointVelocity(back);
  const bool underWay = speed > kSlowestDrift && travel.z > 0 && groundedShare > 0;
  driftAngle = underWay ? -Heading(travel) : 0;
  driftingNow = std::abs(driftAngle) > (driftingNow ? kDriftEndAngle : kDriftStartAngle);
}

void WheeledVehicle::HelpSteering() {
  const float metresPerSecond = ForwardSpeed() / kKmhPerMps;
  stabilityCut =
      ESP && handbrakeInput <= 0 && !driftAssist && std::abs(driftAngle) > kStabilityAngle;
  if (metresPerSecond < 1) return;

  const Axle& front = axles.front();
  const float angle = (front.left->steerAngle + front.right->steerAngle) / 2;
  const float most = kMostCornering / metresPerSecond;
  const float steered =
      Clamp(metresPerSecond * std::tan(angle * kDegToRad) / Wheelbase(), -most, most) * kRadToDeg;
  const float share = groundedShare * Time::Delta();
  TurnTowards(*body, steered, kHelpRate * steerHelperStrength * share);
  if (stabilityCut) TurnTowards(*body, travelTurnRate - driftAngle, kStabilityGain * share);
}

void WheeledVehicle::HoldDrift() {
  stabilityCut = false;
  const float wantedAngle = steering * kFullDriftAngle * InverseLerp(0, 2 * kSlowestDrift, speed);
  TurnTowards(*body, travelTurnRate + (wantedAngle - driftAngle) * kDriftAngleGain,
              kDriftResponse * groundedShare * Time::Delta());
  if (!engineRunning || !canControl) return;
  const float push = kDriftPush * Clamp01(std::abs(driftAngle) / kFullDriftAngle) *
                     Clamp01(gasInput) * groundedShare * (1 - speed / kDriftPace);
  body->AddForce(Normalized(Flat(body->Velocity())) * (push * body->Mass()));
}

}  // namespace coachline
