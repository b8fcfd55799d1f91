#pragma once

#include <functional>
#include <optional>

#include "engine/physics/contact_listener.h"
#include "engine/wheeled/wheeled_vehicle.h"

namespace coachline {

class AudioSource;
class BodyDents;
class ParticleSystem;
class StockCarProperties;
class VehicleEffects;
class VehicleSounds;
class VehicleWheel;

/// A bus's vehicle: the engine's wheeled vehicle with nitro, turbo, off-road drag, crash reports,
/// damage and cabin gauges. Its sounds and particles are `VehicleSounds` and `VehicleEffects`.
class VehicleController : public WheeledVehicle, public ContactListener {
 public:
  Ref<VehicleWheel> FrontLeftWheelCollider, FrontRightWheelCollider;
  Ref<VehicleWheel> RearLeftWheelCollider, RearRightWheelCollider;
  RefList<VehicleWheel> ExtraRearWheelsCollider;
  Ref<GameObject> chassis;
  Ref<StockCarProperties> scp;

  /// A bot drives this bus.
  bool AIController = false;
  /// Set on every bus but the local player's own, from its own upgrades.
  std::optional<float> ownOffroadAbility;

  // Nitro and turbo
  bool useNOS = false;
  float boostInput = 1;
  float NoS = 100;
  float NoSConsumption = 15;  // per second
  bool nosSet = true;         // no burn is in progress
  bool burningNos = false;
  bool useTurbo = false;
  float turboBoost = 0;
  float turboLevelMultiplier = 1;

  // Damage
  bool useDamage = true;
  float minimumCollisionForce = 5;  // m/s
  float damageMultiplier = 1;
  /// Ask for a repair; it is cleared once the body is back in shape.
  bool repairNow = false;

  // Cabin; each piece is optional
  Ref<GameObject> speedArrow, rpmArrow;
  Ref<GameObject> SteeringWheel;  // turns about its own z axis
  float mileMultiplier = 1;

  // Sound and dust, set by the assembly
  float maxEngineSoundPitch = 1.75f;
  float maxEngineSoundVolume = 0.85f;
  Ref<AudioSource> offroadAudioSource;
  Ref<GameObject> offroadDefaultParticleObject;
  float currentLightStrenght = 0.7f;
  Ref<ParticleSystem> rimSparkleRL, rimSparkleRR;

  /// The follow camera's place for this bus, before the player's own setting.
  float cameraDistance = 12;
  float cameraHeight = 4.5f;

  /// The change of horizontal speed in the last physics step, in m/s.
  float acceleration = 0;
  float sandValue = 0;
  float offroadValue = 0;
  float defaultEngineTorque = 0;
  float driftEngineTorque = 0;

  // The driving scene listens to the player's bus through these.
  std::function<void(float intensity)> onCrash;
  std::function<void(bool shifting)> onShifting;
  std::function<void(bool burning)> onNitroBurn;

  void StartEngine();
  void KillEngine();
  void PlayHorn();
  /// Stops the bus dead, without that counting as a crash or swinging the camera.
  void Halt();
  /// How high the bus's origin stands over the ground once its springs carry its weight.
  float RestHeight() const;
  /// Front left, front right, rear left, rear right, then the extra ones.
  RefList<VehicleWheel> Wheels() const;
  /// The wheels' models, in the same order.
  RefList<GameObject> WheelTransforms() const;
  /// Has every wheel take the friction of the current driving style.
  void ApplyDrivingStyle();
  bool IsPlayersBus() const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  float EffectiveBoost() const override;
  void OnGearChangeBegun() override;
  void OnGearEngaged(int gear) override;

 private:
  Sequence StartEngineAfterCranking();
  void ReportCrash();
  void ApplyOffroadDrag();
  void RightInTheAir();
  void BurnNitro();
  void SpinTurbo();
  void MoveCabinPieces();

  Ref<VehicleSounds> sounds;
  Ref<VehicleEffects> effects;
  Ref<BodyDents> dents;
  SequenceHandle cranking;
  Quat steeringWheelRest = kNoRotation;
  float lastVelocity = 0;
  bool slowed = true;  // a crash may be reported
  bool is125Car = false;
};

}  // namespace coachline
