#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

class RigidBody;
class WheelCollider;

inline constexpr float kKmhPerMps = 3.6f;

enum class Drivetrain { FrontWheels, RearWheels, AllWheels };

/// Turns a driver's inputs into torque, braking and steering at the wheels of its object's body.
/// Players, the computer and the network all drive through the same inputs.
class WheeledVehicle : public Component {
 public:
  struct Axle {
    Ref<WheelCollider> left;
    Ref<WheelCollider> right;
  };
  static constexpr int kReverse = -1;
  static constexpr int totalGears = 6;

  /// Front to back. The first one steers, the others carry the handbrake.
  std::vector<Axle> axles;

  // Inputs
  float gasInput = 0;        // 0..1
  float brakeInput = 0;      // 0..1
  float steerInput = 0;      // -1..1, positive to the right
  float handbrakeInput = 0;  // 0..1
  float fuelInput = 1;       // 0..1
  bool canControl = true;    // without it the vehicle ignores the pedals and brakes
  bool engineRunning = false;

  // Engine and gearbox
  Drivetrain drivetrain = Drivetrain::AllWheels;
  float engineTorque = 715;  // N m
  float maxspeed = 85;       // km/h; the gears are spread to suit it
  float minEngineRPM = 800;
  float maxEngineRPM = 6000;
  /// The body drag (1/s) that the engine carries at any speed; more than this slows the vehicle.
  float cruisingDrag = 0.1f;
  /// The automatic gearbox picks among the forward gears only; reverse is always the driver's call.
  bool automaticGear = true;
  float gearShiftingDelay = 0.3f;  // s without drive

  // Brakes, steering and suspension
  float brakeTorque = 12000;               // N m
  float steerAngle = 44;                   // degrees at a standstill
  float highspeedsteerAngle = 4;           // degrees ...
  float highspeedsteerAngleAtspeed = 140;  // ... from this many km/h
  float antiRollFrontHorizontal = 6000;    // N per full travel of difference across the axle
  float antiRollRearHorizontal = 5000;

  // Driving aids
  bool ABS = true;
  bool TCS = true;
  bool ESP = true;
  float steerHelperStrength = 0.5f;  // 0..1: how eagerly the nose follows the front wheels
  bool tractionHelper = true;        // extra side grip at the back
  float tractionHelperStrength = 0.3f;
  /// Lets the handbrake start a slide whose angle the steering then holds.
  bool driftAssist = false;

  // State
  float speed = 0;  // km/h, whichever way it moves
  float engineRPM = 0;
  int currentGear = 0;
  int direction = 1;  // -1 in reverse
  bool changingGear = false;
  bool cutGas = false;  // the rev limiter is at work
  bool driftingNow = false;
  float driftAngle = 0;  // degrees by which the nose points right of the back's travel

  /// Changes to a forward gear (from 0) or to `kReverse`, after `gearShiftingDelay`.
  void ChangingGear(int gear);
  /// The gas that reaches the engine: none while it is off, changing gear or at its limit.
  float EffectiveGas() const;
  float EffectiveBrake() const { return canControl ? Clamp01(brakeInput) : 1; }
  /// In km/h, negative when rolling backwards.
  float ForwardSpeed() const;
  /// What the driving aids make of a wheel's sideways stiffness.
  float SidewaysGripFactor(const WheelCollider& wheel) const;
  float Wheelbase() const;
  /// The front wheels' angle at full steering input and the present speed, in degrees.
  float SteeringLock() const;
  RigidBody& Body() const { return *body; }

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;

 protected:
  /// Multiplies the motor torque, and lifts the top speed a little when above 1.
  virtual float EffectiveBoost() const { return 1; }
  virtual void OnGearChangeBegun() {}
  virtual void OnGearEngaged(int /*gear*/) {}

 private:
  // powertrain.cpp
  Sequence ShiftTo(int gear);
  bool IsDriven(std::size_t axle) const;
  float GearTopSpeed(int gear) const;
  void RunEngine();
  void PickGear();
  float DriveForce() const;
  void DriveWheels();
  void BrakeWheels();

  // handling.cpp
  void SteerWheels();
  void ResistRoll();
  void MeasureDrift();
  void HelpSteering();
  void HoldDrift();
  bool Sliding() const;

  Ref<RigidBody> body;
  int shiftsUnderWay = 0;
  float steering = 0;        // the input, smoothed
  float travelHeading = 0;   // degrees
  float travelTurnRate = 0;  // degrees per second
  float groundedShare = 0;
  bool stabilityCut = false;
  float spool = 0;          // the share of the gas that the engine delivers yet
  float brakePressure = 0;  // the share of the pedal that the brakes apply yet
};

}  // namespace coachline
