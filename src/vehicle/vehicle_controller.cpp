/*
 * Extends the engine's wheeled vehicle with what happens around its own step. FixedUpdate measures
 * the speed change, sets drag and torque, runs the base step and then works turbo and nitro;
 * Update moves the cabin pieces. Awake may raise `engineTorque` for drift mode, and Start then
 * stores the result as the base value, so that order matters. Several results, such as
 * `acceleration` and `offroadValue`, stay in public fields that the camera reads, and crashes,
 * shifts and burns are reported through optional callbacks.
 */
#include "vehicle/vehicle_controller.h"
#include "vehicle/bus_assembly.h"

#include "core/layers.h"
#include "core/the_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/wheeled/body_dents.h"
#include "engine/wheeled/wheel_collider.h"
#include "vehicle/car_collision.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_effects.h"
#include "vehicle/vehicle_sounds.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {
constexpr float kCrashLoss = 5;  // m/s lost in one physics step
constexpr float kRearmLoss = 4;
constexpr float kStability = 0.3f;
constexpr float kStabilitySpeed = 1500;
constexpr float kDownforceMass = 600;  // kg
constexpr float kDriftTorqueFactor = 1.3f;
constexpr float kDriftTorqueSpeed = 35;  // km/h
constexpr float kCrankingSeconds = 1;

constexpr float kBurnBoost = 1.5f;
constexpr float kRefillBoost = 1.1f;
constexpr float kEmptyNos = 3;
constexpr float kLowNos = 5;
constexpr float kFullTurbo = 30;
/// From level 18 the multiplier would outgrow the turbo's own decay, and the boost overflow.
constexpr float kMostTurboMultiplier = 17.f / 14;

constexpr float kDentPerSpeed = 0.012f;  // m per m/s
constexpr float kCabinWheelRatio = 3;
constexpr std::string_view kPassengerTag = "乘客";
}  // namespace

void VehicleController::Awake() {
  WheeledVehicle::Awake();
  sounds = Owner().Get<VehicleSounds>();
  effects = Owner().Get<VehicleEffects>();
  dents = chassis->Get<BodyDents>();
  Body().drag = cruisingDrag = TheManager::defaultRigidDrag;
  if (AIController) engineRunning = true;
  if (!TheManager::driftMode) return;
  ABS = false;
  tractionHelper = true;
  highspeedsteerAngle = Clamp(highspeedsteerAngle, 40, 50);
  highspeedsteerAngleAtspeed = Clamp(highspeedsteerAngleAtspeed, 100, maxspeed);
  tractionHelperStrength = Clamp(tractionHelperStrength, 0.5f, 1);
  engineTorque = std::max(engineTorque, 2000.f);
  antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, 2500.f);
  antiRollRearHorizontal = std::max(antiRollRearHorizontal, 2500.f);
  gearShiftingDelay = Clamp(gearShiftingDelay, 0, 0.15f);
}

void VehicleController::Start() {
  scp = Owner().Get<StockCarProperties>();
  // The record's needles replace any set here, while its steering wheel only fills an empty slot.
  if (scp && scp->speedArrow) speedArrow = scp->speedArrow;
  if (scp && scp->rpmArrow) rpmArrow = scp->rpmArrow;
  if (!SteeringWheel && scp) SteeringWheel = scp->steeringWheelObj;
  // MoveCabinPieces builds each turn from this pose, so steering errors cannot add up.
  if (SteeringWheel) steeringWheelRest = SteeringWheel->LocalRotation();
  is125Car = Owner().name.starts_with("125_Car");
  defaultEngineTorque = engineTorque;
  driftEngineTorque = kDriftTorqueFactor * engineTorque;
  if (!offroadAudioSource && IsPlayersBus()) offroadAudioSource = TheManager::offroadAudioSource;
}

void VehicleController::FixedUpdate() {
  if (TheManager::menu) return;
  ReportCrash();
  ApplyOffroadDrag();
  RightInTheAir();
  // Picked afresh from two stored values, so the drift factor never compounds. Anything written to
  // `engineTorque` after Start is overwritten here; a lasting change belongs in
  // `defaultEngineTorque`.
  engineTorque = driftingNow && speed < kDriftTorqueSpeed ? driftEngineTorque : defaultEngineTorque;
  driftAssist = TheManager::driftMode && IsPlayersBus();
  WheeledVehicle::FixedUpdate();
  if (useTurbo) SpinTurbo();
  if (useNOS) BurnNitro();
}

void VehicleController::Update() {
  WheeledVehicle::Update();
  // Forces wait for the next physics step, so none may pile up while time stands still.
  if (brakeInput > 0.5f && direction == 1 && Time::Delta() > 0) {
    Body().AddRelativeForce({0, 0, -10 * speed});
  }
  if (std::exchange(repairNow, false)) dents->Repair();
  MoveCabinPieces();
}

void VehicleController::StartEngine() {
  // Stops a start that is still cranking, so two sequences never overlap.
  KillEngine();
  cranking = StartSequence(StartEngineAfterCranking());
}

Sequence VehicleController::StartEngineAfterCranking() {
  sounds->PlayEngineStart();
  co_await GameSeconds(kCrankingSeconds);
  engineRunning = true;
  fuelInput = 1;
}

void VehicleController::KillEngine() {
  // A start takes a second to set `engineRunning`; without this stop, an engine killed meanwhile
  // would come on by itself.
  cranking.Stop();
  engineRunning = false;
}

void VehicleController::Halt() {
  Body().Stop();
  // ReportCrash compares with this value on the next step. Left at 15 m/s, it would turn the halt
  // into a loss of 15 and fire `onCrash`.
  lastVelocity = 0;
}

float VehicleController::RestHeight() const {
  float sum = 0;
  int count = 0;
  for (const auto& wheel : Wheels()) {
    const WheelCollider& collider = *wheel->wheelCollider;
    const float top = Owner().InverseTransformPoint(collider.Owner().Position()).y;
    // Radius plus the suspension travel left at the spring's target, less the mount's height above
    // the origin. A radius of 0.5, travel of 0.3, target of 0.5 and mount at 0.4 give 0.5 + 0.15 -
    // 0.4 = 0.25.
    sum += collider.radius +
           collider.suspensionDistance * (1 - collider.suspensionSpring.targetPosition) - top;
    ++count;
  }
  return count > 0 ? sum / static_cast<float>(count) : 0;
}

void VehicleController::PlayHorn() { sounds->PlayHorn(); }

RefList<VehicleWheel> VehicleController::Wheels() const {
  RefList<VehicleWheel> wheels{FrontLeftWheelCollider, FrontRightWheelCollider,
                               RearLeftWheelCollider, RearRightWheelCollider};
  // Appended last, so the first four indices mean the same wheels on every bus.
  wheels.insert(wheels.end(), ExtraRearWheelsCollider.begin(), ExtraRearWheelsCollider.end());
  return wheels;
}

RefList<GameObject> VehicleController::WheelTransforms() const {
  RefList<GameObject> models;
  for (const auto& wheel : Wheels()) models.push_back(wheel->wheelModel);
  return models;
}

void VehicleController::ApplyDrivingStyle() {
  for (const auto& wheel : Wheels()) wheel->SetProperBehaviourSettings();
}

bool VehicleController::IsPlayersBus() const {
  return TheManager::vehicle_controller.Get() == this;
}

void VehicleController::ReportCrash() {
  const float velocity = Length(Flat(Body().Velocity()));
  acceleration = velocity - std::exchange(lastVelocity, velocity);
  // Going from 15 to 9 m/s in one step reports 6. Then `slowed` stays false until a step loses
  // less than 4, so an impact lasting several steps is reported once.
  if (slowed && acceleration < -kCrashLoss) {
    slowed = false;
    if (onCrash) onCrash(-acceleration);
  }
  if (acceleration > -kRearmLoss) slowed = true;
}

void VehicleController::ApplyOffroadDrag() {
  // Both are sums over the wheels and must restart at 0 on each step.
  sandValue = offroadValue = 0;
  for (const auto& wheel : Wheels()) {
    sandValue += wheel->sandShare;
    offroadValue += wheel->offroadShare;
  }
  const float ability = ownOffroadAbility.value_or(TheManager::currentOffroadAbility);
  // Four wheels with a share of 1 add 0.8 to the drag, or 0.4 at an ability of 2. An ability of 0
  // or less counts as 1, which avoids dividing by 0.
  Body().drag = TheManager::defaultRigidDrag + offroadValue / 5 / (ability > 0 ? ability : 1);
}

void VehicleController::RightInTheAir() {
  const auto router = Owner().Get<CarCollision>();
  if (!router || router->grounded) return;
  const Vec3 spin = Body().AngularVelocity();
  Vec3 up = Body().Rotation() * kUp;
  if (Normalized(spin) != kZero) {
    // Turns the up axis slightly ahead along the current spin, so the torque below answers where
    // the bus is heading. A zero spin has no axis and skips this.
    up = AngleAxis(Length(spin) * kRadToDeg * kStability / kStabilitySpeed, Normalized(spin)) * up;
  }
  // The cross product is the axis that brings the bus upright, and its length grows with the sine
  // of the tilt: 30 degrees give 750, an upright bus none.
  Body().AddTorque(Cross(up, kUp) * kStabilitySpeed);
  if (!TheManager::dontApplyDownforce) Body().AddRelativeForce(physics::kGravity * kDownforceMass);
}

float VehicleController::EffectiveBoost() const {
  // Without nitro, gas or enough in the tank the factor is 1, and a `boostInput` below 1 cannot
  // weaken the engine.
  return useNOS && NoS > kEmptyNos && EffectiveGas() >= 0.5f ? std::max(boostInput, 1.f) : 1;
}

void VehicleController::BurnNitro() {
  burningNos = boostInput > kBurnBoost && EffectiveGas() >= 0.8f && NoS > kEmptyNos;
  if (burningNos) {
    NoS -= NoSConsumption * Time::Delta();
    // `nosSet` turns false on the first burning step, so the sound and the callback come once
    // while the boost is held and `NoS` stays above `kLowNos`.
    if (std::exchange(nosSet, false)) {
      sounds->PlayNitroStart();
      if (onNitroBurn) onNitroBurn(true);
    }
  } else if (NoS < TheManager::maxNosTank && boostInput < kRefillBoost) {
    // Refilling is fifty times slower than burning: at the default rate, 0.3 per second against
    // 15.
    NoS += NoSConsumption / 50 * Time::Delta();
  }
  if (boostInput > kBurnBoost && NoS > kLowNos) return;
  if (IsPlayersBus() && TheManager::nosLightEffectParent) {
    TheManager::nosLightEffectParent->SetActive(false);
  }
  if (!std::exchange(nosSet, true) && onNitroBurn) onNitroBurn(false);
}

void VehicleController::SpinTurbo() {
  // The tenth power leaves the turbo nearly idle until gas or revs come close to their maximum:
  // 0.5 gives about 0.001, 0.8 about 0.11.
  const float drive = std::pow(EffectiveGas(), 10.f) + std::pow(engineRPM / maxEngineRPM, 10.f);
  // The multiplier acts on the stored boost at every step. With a step of 0.02 s the Lerp keeps
  // 0.8 of it, and 0.8 * 17 / 14 is about 0.97, so the boost settles.
  turboBoost = Lerp(turboBoost, Clamp01(drive) * kFullTurbo, Time::Delta() * 10) *
               std::min(turboLevelMultiplier, kMostTurboMultiplier);
}

void VehicleController::MoveCabinPieces() {
  // With a `mileMultiplier` of 1, a speed of 125 turns the needle by -235 degrees.
  if (speedArrow) speedArrow->SetLocalEulerAngles({0, 0, speed * mileMultiplier * -235 / 125});
  if (rpmArrow) rpmArrow->SetLocalEulerAngles({0, 0, engineRPM / -25});
  if (!SteeringWheel) return;
  const float turn = -kCabinWheelRatio * FrontLeftWheelCollider->wheelCollider->steerAngle;
  const Quat steered = steeringWheelRest * Euler(0, 0, is125Car ? -turn : turn);
  SteeringWheel->SetLocalRotation(Slerp(SteeringWheel->LocalRotation(), steered,
                                        Time::Delta() * Clamp(speed / 50, 0.5f, 1) * 20));
  if (scp && scp->steeringWheelObjLowInterior) {
    GameObject& simple = *scp->steeringWheelObjLowInterior;
    const Vec3 angles = simple.LocalEulerAngles();
    simple.SetLocalEulerAngles({angles.x, angles.y, -75 + turn});
  }
}

void VehicleController::OnGearChangeBegun() {
  sounds->PlayGearShift();
  if (onShifting) onShifting(true);
}

void VehicleController::OnGearEngaged(int gear) {
  if (onShifting) onShifting(false);
  // The lights below are reached through TheManager's statics, so another bus changing gear must
  // not touch them.
  if (!IsPlayersBus()) return;
  if (gear == kReverse) {
    TheManager::SetActiveLensFlares(true);
    TheManager::SetBrakeMaterial(1);
  } else if (speed < 10) {
    TheManager::SetActiveLensFlares(false);
    TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
  }
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
  // The empty check must come first, as `contacts.front()` is read below.
  if (collision.contacts.empty() || Length(collision.relativeVelocity) < minimumCollisionForce) {
    return;
  }
  const GameObject& other = collision.other.Owner();
  const ContactPoint& contact = collision.contacts.front();
  // Only the part of the speed along the normal counts, so scraping along a wall at 20 m/s makes a
  // small impact.
  const float impact = std::abs(Dot(collision.relativeVelocity, contact.normal));
  if (other.Layer() != layers::kSilentContact) {
    sounds->PlayCrash(impact);
    effects->ThrowSparks(contact.point, contact.normal);
  }
  // Separate from the layer test above: a silent contact can still dent the body.
  if (useDamage && !TheManager::onlineMode && other.tag != kPassengerTag) {
    // An impact of 10 m/s pushes the body in by 0.12 m at a multiplier of 1.
    dents->Dent(contact.point, contact.normal * (impact * kDentPerSpeed * damageMultiplier));
  }
  if (IsPlayersBus() && TheManager::vehicle_camera) TheManager::vehicle_camera->Jolt(collision);
}

}  // namespace coachline
