/*
 * The owner's `Write` packs pedals and motion into nine values; on the other clients `Read` checks
 * and stores them, and `FixedUpdate` moves the copy towards them between states. `Write` and
 * `Read` share one order of values, so a change to one needs the same in the other. `updateTime`
 * is 0 until the first state comes and then gives its age.
 */
#include "online/player_serializer.h"

#include "core/the_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "online/network.h"
#include "online/the_manager_online.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {

constexpr float kSnapDistance = 15;  // m
constexpr float kCatchUpRate = 5;    // 1/s
constexpr float kNitroBoost = 1.51f;
constexpr float kWorldReach = 20'000;  // m
constexpr float kTopSpeed = 300;       // m/s
// A bus whose states have stopped coming does not drive on for ever.
constexpr float kLongestGuessSeconds = 1;

}  // namespace

bool IsPlausible(const Pose& pose) {
  // Not-a-number fails both comparisons, so it needs no test of its own.
  return Length(pose.position) < kWorldReach && std::abs(glm::length(pose.rotation) - 1) < 0.1f;
}

void PlayerSerializer::Start() {
  // Until a state comes the copy is drawn to where it was built, not to the origin.
  if (updateTime == 0) correctPose = Owner().WorldPose();
}

WireList PlayerSerializer::Write() const {
  const RigidBody& body = *Owner().Get<RigidBody>();
  return {_gasInput,   _gasPressed,     _brakePressing,  _handBrakePressing, _NOSPressing,
          _steerInput, body.Position(), body.Rotation(), body.Velocity()};
}

void PlayerSerializer::Read(const WireList& values) {
  const auto sameType = [](const WireValue& a, const WireValue& b) {
    return a.index() == b.index();
  };
  // This bus's own list serves as the pattern: the same length and the same types in order. The
  // indexing and dereferencing below rely on it.
  if (!std::ranges::equal(values, Write(), sameType)) return;
  const float gas = *values[0].As<float>(), steer = *values[5].As<float>();
  const Pose pose{*values[6].As<Vec3>(), *values[7].As<Quat>()};
  const Vec3 velocity = *values[8].As<Vec3>();
  // The sum is finite only if both parts are, and the negated comparison also refuses a speed that
  // is not a number. Nothing has been stored yet, so a refused state leaves the last one in force.
  if (!std::isfinite(gas + steer) || !IsPlausible(pose) || !(Length(velocity) < kTopSpeed)) return;

  _gasInput = Clamp01(gas);
  _gasPressed = *values[1].As<bool>();
  _brakePressing = *values[2].As<bool>();
  _handBrakePressing = *values[3].As<bool>();
  _NOSPressing = *values[4].As<bool>();
  _steerInput = Clamp(steer, -1, 1);
  correctPose = pose;
  currentVelocity = velocity;
  updateTime = Time::Now();
}

void PlayerSerializer::FixedUpdate() {
  if (Owner().Get<NetworkView>()->IsMine()) return;
  ReplayMotion();
  ReplayControls();
}

void PlayerSerializer::ReplayMotion() const {
  RigidBody& body = *Owner().Get<RigidBody>();
  const float age = static_cast<float>(Time::Now() - updateTime);
  Pose pose = correctPose;
  // From 15 m on the copy jumps to the last pose. Nearer, it eases towards a guess: at 20 m/s a
  // state 0.3 s old puts the target 6 m ahead, and after 1 s the guess stays at 20 m.
  if (Distance(body.Position(), correctPose.position) < kSnapDistance) {
    const Vec3 guess = correctPose.position + currentVelocity * std::min(age, kLongestGuessSeconds);
    pose.position = Lerp(body.Position(), guess, Time::Delta() * kCatchUpRate);
    pose.rotation = Lerp(body.Rotation(), correctPose.rotation, Time::Delta() * kCatchUpRate);
  }
  Owner().SetPose(pose);
  // The gear is not streamed, so the pedals alone would leave the copy trailing its owner.
  if (!body.IsKinematic()) body.SetVelocity(age < kLongestGuessSeconds ? currentVelocity : kZero);
}

void PlayerSerializer::ReplayControls() const {
  VehicleController& bus = *Owner().Get<VehicleController>();
  const TheManagerOnline& look = *Owner().Get<TheManagerOnline>();
  bus.gasInput = _gasInput;
  bus.steerInput = _steerInput;
  bus.brakeInput = _brakePressing ? 1 : 0;
  look.SetBrakeMaterial(_brakePressing ? 1 : TheManager::brakeLightsOnDefaultEmmision);
  look.SetActiveLensFlares(_brakePressing);
  // The player's drift setting rules how the wheels grip, copies included.
  if (!TheManager::driftExtremeMode && (_handBrakePressing || !bus.driftingNow))
    bus.ApplyDrivingStyle();
  bus.boostInput = _NOSPressing ? _extraNos + kNitroBoost : 1;
  // Null until the bus's table has come and its parts are built.
  if (look.nosLightEffectParent) look.nosLightEffectParent->SetActive(_NOSPressing);
}

}  // namespace coachline
