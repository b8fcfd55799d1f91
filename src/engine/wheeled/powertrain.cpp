// WheeledVehicle's engine, gearbox and brakes.

#include <array>

#include "engine/base/curve.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheel_collider.h"
#include "engine/wheeled/wheeled_vehicle.h"

namespace coachline {
namespace {

struct Gear {
  float topSpeed;  // share of the vehicle's top speed, at the rev limit
  float pull;      // N at the ground per N m of engine torque
};
constexpr std::array<Gear, WheeledVehicle::totalGears> kGears{
    {{0.25f, 15}, {0.40f, 12.5f}, {0.56f, 10.5f}, {0.73f, 9}, {0.91f, 7.5f}, {1.12f, 6}}};
constexpr float kRatedSpeed = 85;        // km/h for which `pull` holds; longer gears pull less
constexpr float kLongestGearing = 220;   // km/h
constexpr float kShiftUpRevs = 0.9f;     // shares of the rev limit
constexpr float kShiftDownRevs = 0.72f;  // ... of the gear below
constexpr float kLaunchRevs = 0.4f;      // the clutch slips up to here
constexpr float kRevResponse = 9;        // 1/s
constexpr float kGovernorBand = 2;       // km/h over which the drive fades at top speed
constexpr float kBoostOverspeed = 1.09f;
constexpr float kStabilityGas = 0.4f;  // what stability control leaves of the drive
constexpr float kAidGrip = 0.92f;      // share of a tyre's grip that ABS and TCS allow

// A full bus answers the pedals slowly: the pull builds up as the engine takes the load, and the
// air brakes take a moment to bite.
constexpr float kSpoolRate = 2.5f;    // shares of the full pull per second
constexpr float kBrakeBuildRate = 4;  // shares of the full brake per second

constexpr float kBrakeGain = 1.25f;     // total wheel torque per unit of `brakeTorque`
constexpr float kRollingBrake = 0.03f;  // pedal equivalent while coasting
constexpr float kHoldSpeed = 2;         // km/h under which a vehicle without gas holds itself

float TorqueShare(float revs) {
  static const Curve kTorqueCurve{{0, 0.6f}, {0.35f, 0.95f}, {0.6f, 1}, {0.85f, 0.95f}, {1, 0.8f}};
  return kTorqueCurve.Evaluate(revs);
}

}  // namespace

void WheeledVehicle::ChangingGear(int gear) { StartSequence(ShiftTo(gear)); }

Sequence WheeledVehicle::ShiftTo(int gear) {
  ++shiftsUnderWay;
  changingGear = true;
  OnGearChangeBegun();
  co_await GameSeconds(gearShiftingDelay);
  currentGear = std::clamp(gear, 0, totalGears - 1);
  direction = gear == kReverse ? -1 : 1;
  changingGear = --shiftsUnderWay > 0;
  OnGearEngaged(gear);
}

float WheeledVehicle::EffectiveGas() const {
  if (!canControl || !engineRunning || changingGear || cutGas) return 0;
  return Clamp01(gasInput * fuelInput);
}

bool WheeledVehicle::IsDriven(std::size_t axle) const {
  return drivetrain != (axle == 0 ? Drivetrain::RearWheels : Drivetrain::FrontWheels);
}

float WheeledVehicle::GearTopSpeed(int gear) const {
  return kGears.at(gear).topSpeed * Clamp(maxspeed, 1, kLongestGearing);
}

void WheeledVehicle::RunEngine() {
  float rimSpeed = 0;
  float driven = 0;
  for (std::size_t i = 0; i < axles.size(); ++i) {
    if (!IsDriven(i)) continue;
    for (const auto& wheel : {axles[i].left, axles[i].right}) {
      rimSpeed += wheel->Rpm() * wheel->radius * (2 * kPi / 60) * kKmhPerMps;
      ++driven;
    }
  }
  const float revs = rimSpeed / driven * static_cast<float>(direction) / GearTopSpeed(currentGear);
  cutGas = revs >= 1;

  const float idle = minEngineRPM / maxEngineRPM;
  const float gas = canControl ? Clamp01(gasInput) : 0;
  const float clutched = changingGear ? revs * kShiftDownRevs : revs;
  const float wanted = engineRunning ? Clamp(clutched, Lerp(idle, kLaunchRevs, gas), 1) : 0;
  engineRPM = Lerp(engineRPM, wanted * maxEngineRPM, kRevResponse * Time::Delta());
}

void WheeledVehicle::PickGear() {
  if (changingGear || direction < 0) return;
  int gear = currentGear;
  while (gear + 1 < totalGears && speed > GearTopSpeed(gear) * kShiftUpRevs) ++gear;
  while (gear > 0 && speed < GearTopSpeed(gear - 1) * kShiftDownRevs) --gear;
  if (gear != currentGear) ChangingGear(gear);
}

float WheeledVehicle::DriveForce() const {
  const float boost = EffectiveBoost();
  const float gearing = std::sqrt(kRatedSpeed / Clamp(maxspeed, 1, kLongestGearing));
  const float pull = engineTorque * TorqueShare(engineRPM / maxEngineRPM) *
                     kGears.at(currentGear).pull * gearing * boost;
  const float travel = std::max(ForwardSpeed() * static_cast<float>(direction), 0.0f);
  const float carried = body->Mass() * cruisingDrag * travel / kKmhPerMps;
  const float limit = maxspeed * (boost > 1 ? kBoostOverspeed : 1);
  const float governor = Clamp01((limit - travel) / kGovernorBand + 0.7f);
  const float force =
      (pull * (stabilityCut ? kStabilityGas : 1) + carried) * std::min(spool, EffectiveGas());
  // A gear change only interrupts the pull; losing the rest too would jerk the vehicle back.
  const bool shiftingUnderGas = changingGear && engineRunning && canControl;
  return (shiftingUnderGas ? carried * Clamp01(gasInput) : force) * governor;
}

void WheeledVehicle::DriveWheels() {
  // A gear change or the rev limiter only interrupts the pull; the engine stays under load.
  const float gas = canControl && engineRunning ? Clamp01(gasInput * fuelInput) : 0;
  spool = gas < spool ? gas : MoveTowards(spool, gas, kSpoolRate * Time::Delta());
  brakePressure = MoveTowards(brakePressure, EffectiveBrake(), kBrakeBuildRate * Time::Delta());
  float driven = 0;
  for (std::size_t i = 0; i < axles.size(); ++i) driven += IsDriven(i) ? 2.0f : 0.0f;
  // The brake wins over the gas, so a key held by mistake never lengthens a stop.
  const float force = DriveForce() / driven * Clamp01(1 - brakePressure * 2);
  for (std::size_t i = 0; i < axles.size(); ++i) {
    for (const auto& wheel : {axles[i].left, axles[i].right}) {
      float torque = IsDriven(i) ? force * wheel->radius : 0;
      if (TCS && !Sliding()) torque = std::min(torque, wheel->GripTorque() * kAidGrip);
      wheel->motorTorque = torque * static_cast<float>(direction);
    }
  }
}

void WheeledVehicle::BrakeWheels() {
  const bool coasting = gasInput <= 0 || !engineRunning;
  const float pedal = std::max(brakePressure, !coasting            ? 0
                                              : speed < kHoldSpeed ? 1
                                                                   : kRollingBrake);
  const float perWheel = brakeTorque * kBrakeGain / (2 * static_cast<float>(axles.size()));
  // Under gas in a slide the handbrake only loosens the back, or every drift would be short.
  const float handbrake = Clamp01(handbrakeInput) * (Sliding() && !coasting ? 0.15f : 1.5f);
  for (std::size_t i = 0; i < axles.size(); ++i) {
    for (const auto& wheel : {axles[i].left, axles[i].right}) {
      float torque = perWheel * pedal;
      if (ABS && wheel->IsGrounded() && speed > kHoldSpeed) {
        torque = std::min(torque, wheel->GripTorque() * kAidGrip);
      }
      wheel->brakeTorque = i == 0 ? torque : std::max(torque, perWheel * handbrake);
    }
  }
}

}  // namespace coachline
