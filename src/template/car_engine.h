#pragma once

#include <array>

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "engine/wheeled/friction_curve.h"

namespace coachline {
class RigidBody;
class WheelCollider;
}  // namespace coachline

/// The stand-alone circuit race.
namespace coachline::circuit {

class WheelEffects;

/// A race car's drivetrain: four driven wheels, six automatic gears, drag and the cockpit's
/// needles.
class CarEngine : public Component {
 public:
  enum class SpeedType { MPH, KPH };
  struct Wheel {
    Ref<WheelCollider> collider;
    Ref<GameObject> model;
    Ref<WheelEffects> effects;
  };
  /// A dial's pointer, which turns about z from `range.x` to `range.y` degrees and keeps the
  /// tilt about x and y that it was given.
  struct Needle {
    Ref<GameObject> object;
    Vec2 range{0};
    Vec3 rest{0};  // its local angles before the first frame
    float angle = 0;
  };

  /// Front right, front left, rear right, rear left.
  std::array<Wheel, 4> wheels;
  float _suspensionRange = 0.025f, _suspensionDamper = 350, _suspensionTarget = 0.5f;
  float _suspensionSpringFront = 9250, _suspensionSpringRear = 2250;
  /// The slip at which a tyre smokes, and the base of its sideways grip.
  float _slipfactor = 1;
  int _maximumTurn = 30;  ///< degrees
  Ref<GameObject> _centerOfMass;

  bool _tractionControl = false;
  float _tractionControlStep = 0.05f, _tractionControlSlip = 0.3f;

  Curve _engineTorqueCurve;  ///< N m by rpm
  float _transmissionEfficiency = 0.7f, _diffRatio = 3.42f;
  std::array<float, 6> _gearRatios{2.3f, 1.78f, 1.3f, 1, 0.74f, 0.5f};
  float _autoRPMChangeUp = 4500, _autoRPMChangeDown = 2000;

  float _frontalArea = 2, _sideAreaMultiplier = 3, _coefDrag = 0.25f;
  float _coefEngineBraking = 0.54f, _brakeTorque = 1000;

  Needle SpeedNeedle, RpmNeedle;
  float _NeedleSmoothing = 1;
  Ref<GameObject> steeringWheel, brakeEffects, reverseEffect;
  bool interiorActive = false;  ///< The cockpit is in view.

  SpeedType speedType = SpeedType::KPH;
  bool speedTypeMPH = false;  ///< What the gauges show, from `speedType` at the start.
  float _topSpeed = 180;      ///< What a computer driver aims at, in the unit of `CurrentSpeed`.
  bool _start = true;         ///< The engine is on.
  bool _isPlayer = false;
  float BrakeInput = 0, Revs = 0;
  bool isSlipping = false;

  /// Once in every physics step. A negative `accel` brakes, then reverses.
  void GetInput(float steering, float accel, float footbrake, float handbrake);
  /// For the next physics step only.
  void SetSidewaysStiffnessOverride(float stiffness) { _sidewaysStiffnessOverride = stiffness; }

  float GetCurrentMPS() const;
  // The gauges flatter the driver: these three read high.
  float GetCurrentMPH() const { return GetCurrentMPS() * kShownMph; }
  float GetCurrentKPH() const { return GetCurrentMPS() * 4.6f; }
  float CurrentSpeed() const;
  /// Takes `speedTypeMPH` from `speedType` again.
  void CapSpeed() { speedTypeMPH = speedType == SpeedType::MPH; }
  float ShownSpeed() const { return speedTypeMPH ? GetCurrentMPH() : GetCurrentKPH(); }
  float GetCurrentRPM() const { return _start ? _rpm : std::max(_controllerThrottle, 0.f) * 4500; }
  int GetCurrentGear() const { return _currentGear; }
  static float Convert_Miles_Per_Hour_To_Meters_Per_Second(float mph) { return mph * 0.44704f; }
  static float Convert_Meters_Per_Second_To_Miles_Per_Hour(float mps) { return mps * 2.2369363f; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  static constexpr float kShownMph = 3.2369363f;

  void ShowSkids() const;
  void ApplyFriction(bool braking);
  void ApplyDrag(Vec3 localVelocity) const;
  void ApplyTorques(bool braking) const;
  void ReadSlip();
  void ShiftGears();
  void MoveNeedles();

  Ref<RigidBody> body;
  float _sidewaysStiffnessOverride = -1;
  float _controllerThrottle = 0, _throttle = 0, _tractionScale = 1, _forwardSlip = 0;
  float _gearChange = 0;  // s left
  float _rpm = 1000;
  int _currentGear = 0;
};

/// Feeds the car on its object from the keyboard.
class CarControl : public Component {
 public:
  void FixedUpdate() override;
};

}  // namespace coachline::circuit
