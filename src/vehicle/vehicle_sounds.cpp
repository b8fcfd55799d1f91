/*
 * Follows the controller at each physics step with a set of looping sources, and plays single
 * sounds on request. `Awake` creates the sources as children of the bus, except in the menu, where
 * they stay null and the step returns early. Most loops ease from their own current volume towards
 * a target, so the sources themselves hold the state of the fades.
 */
#include "vehicle/vehicle_sounds.h"

#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/wheeled/chassis_sway.h"
#include "vehicle/car_keeper.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {
// The follow camera, and so the listener, is about this far from the bus.
constexpr float kNear = 14;  // m
constexpr float kFar = 120;  // m
constexpr float kSilent = 0.01f;
constexpr float kIdlePitch = 0.62f;
constexpr float kBlowOffPause = 5;  // s
constexpr float kFullTurbo = 30;
constexpr float kTurboHighPass = 10000;  // Hz: only the hiss of the spool is heard
constexpr float kTurboResonance = 10;    // and it sings at the cutoff
constexpr float kAirBrakeSpeed = 15;     // km/h from which a stop lets off air

auto Clip(std::string_view name) {
  return Resources::Load<AudioClip>("Audios/Vehicle/" + std::string(name));
}

/// Sets a loop's level, and keeps it playing only while it can be heard.
void Sound(AudioSource& loop, float volume, float pitch = 1) {
  loop.volume = volume;
  loop.pitch = pitch;
  // Below the threshold the loop is stopped, not just turned down. `Play` is called only on a
  // stopped loop, so a running one is not started again at each step.
  if (volume < kSilent) {
    loop.Stop();
  } else if (!loop.IsPlaying()) {
    loop.Play();
  }
}
}  // namespace

// An empty `loopClip` gives a bare source, whose clip is chosen when it plays. A loop starts at
// volume 0, so it can fade in.
AudioSource& VehicleSounds::AddSource(std::string name, std::string_view loopClip, float nearest,
                                      float farthest) {
  auto& source = Owner().AddChild(std::move(name) + " AudioSource").Add<AudioSource>();
  source.spatial = true;
  source.minDistance = nearest;
  source.maxDistance = farthest;
  if (loopClip.empty()) return source;
  source.clip = Clip(loopClip);
  source.loop = true;
  source.volume = 0;
  return source;
}

void VehicleSounds::Awake() {
  controller = Owner().Get<VehicleController>();
  if (TheManager::menu) return;
  idle = AddSource("Engine Idle", "EngineIdle", kNear, kFar);
  running = AddSource("Engine Running", "EngineRun", kNear, kFar);
  turbo = AddSource("Turbo Sound", "Turbo", kNear / 4, kFar / 3);
  turbo->highPassHz = kTurboHighPass;
  turbo->highPassResonance = kTurboResonance;
  nitro = AddSource("NOS Sound", "Nitro", 30, 50);
  nitroTwo = AddSource("NOS Sound Two", "NitroRoar", 30, 50);
  skid = AddSource("Skid Sound", "Skid", kNear, kFar);
  road = AddSource("Ambient Sound", "Road", kNear, kFar / 2);
  reversing = AddSource("Reverse Sound", "ReverseBeep", kNear, kFar / 2);
  oneShots = AddSource("Effects", "", kNear, kFar);
  horn = AddSource("Horn", "", kNear * 2, kFar * 2);
  suspension = AddSource("Suspension Sound", "", kNear / 2, kFar / 3);
}

void VehicleSounds::PlayOnce(std::string_view clip, float volume) {
  if (oneShots) oneShots->PlayOneShot(Clip(clip), volume);
}

void VehicleSounds::PlayEngineStart() { PlayOnce("EngineStart", 1); }

void VehicleSounds::PlayGearShift() { PlayOnce("Shift", 0.35f); }

void VehicleSounds::PlayNitroStart() { PlayOnce("NitroStart", 0.7f); }

void VehicleSounds::PlayCrash(float impact) {
  // An impact of 7.5 m/s gives volume 0.625, halfway between 0.25 and 1.
  PlayOnce("Crash" + std::to_string(Random().Range(0, 3)), Lerp(0.25f, 1, impact / 15));
}

void VehicleSounds::PlayHorn() {
  const auto record = controller->scp;
  // The source and the clip of the bus's own record come first, each with its own fallback. A
  // press while the horn still sounds is ignored.
  const Ref<AudioSource> source = record && record->HornSrc ? record->HornSrc : horn;
  if (!source || source->IsPlaying()) return;
  source->clip = record && record->HornClip ? record->HornClip : Clip("Horn");
  source->Play();
}

void VehicleSounds::FixedUpdate() {
  // `idle` stands for the whole set, since `Awake` creates all the sources or none.
  if (!idle) return;
  blowTime += Time::Delta();
  FollowEngine();
  FollowBoosters();
  FollowRoad();
  FollowAir();
}

void VehicleSounds::FollowEngine() {
  const VehicleController& bus = *controller;
  // The flag holds the engine state of the previous step, so the sound plays once, on the step
  // where the engine goes off.
  if (std::exchange(onceEngineStarted, bus.engineRunning) && !bus.engineRunning) {
    PlayOnce("EngineOff", 1);
  }
  // With a step of 0.02 s, the load closes 16% of its gap to the gas each time.
  load = Lerp(load, bus.EffectiveGas(), Time::Delta() * 8);
  const float revs = InverseLerp(bus.minEngineRPM, bus.maxEngineRPM, bus.engineRPM);
  const float pitch = Lerp(kIdlePitch, bus.maxEngineSoundPitch, revs);
  const float level = bus.engineRunning ? bus.maxEngineSoundVolume : 0;
  const float fade = Time::Delta() * 20;
  // The two loops cross over as load grows: idle falls from 0.6 to 0.35 of the level, while
  // running rises to 0.65 at full load and revs. At load 0.5 and revs 0.5 they aim for 0.475 and
  // 0.325.
  Sound(*idle, Lerp(idle->volume, level * Lerp(0.6f, 0.35f, load), fade), pitch);
  Sound(*running, Lerp(running->volume, level * (0.4f * load + 0.25f * revs), fade), pitch);
  Sound(*reversing, bus.engineRunning && bus.direction < 0 ? 0.2f : 0);
}

void VehicleSounds::FollowBoosters() {
  const VehicleController& bus = *controller;
  // Must come before the next line, which stops the loop: a nitro loop still playing after the
  // burn has ended marks the moment it ended.
  if (nitro->IsPlaying() && !bus.burningNos) BlowOff(0);
  Sound(*nitro, bus.burningNos ? 0.5f : 0);
  Sound(*nitroTwo, bus.nosSet ? 0 : 0.5f);
  if (!bus.useTurbo) return;

  const float boost = Clamp01(bus.turboBoost / kFullTurbo);
  // Boost below the eased volume means that the pressure is falling. At 27 of 30 the boost is 0.9,
  // so it blows off if the loop is still louder than that.
  if (bus.turboBoost >= 25 && boost < turbo->volume) {
    const bool strong = TheManager::currentTurboLevel >= 2;
    if (!strong || bus.engineRPM > 4000)
      BlowOff(strong && bus.currentGear >= 2 ? Random().Range(0, 2) : 0);
  }
  const float ease = Time::Delta() * 5;
  Sound(*turbo, Lerp(turbo->volume, boost, ease), Lerp(turbo->pitch, 1 + boost, ease));
}

void VehicleSounds::BlowOff(int variant) {
  // Nitro and turbo share this pause. The clock starts at 0, so the first five seconds have no
  // blow-off either.
  if (blowTime <= kBlowOffPause) return;
  blowTime = 0;
  PlayOnce("BlowOff" + std::to_string(variant), 0.75f);
}

void VehicleSounds::FollowRoad() {
  const VehicleController& bus = *controller;
  Sound(*road, 0.4f * Clamp01(bus.speed / 100), Lerp(0.8f, 1.3f, bus.speed / 150));

  const RefList<VehicleWheel> wheels = bus.Wheels();
  // Dereferencing the result needs at least one wheel in the list.
  const VehicleWheel& loudest = **std::ranges::max_element(
      wheels, {}, [](const Ref<VehicleWheel>& wheel) { return wheel->ExcessSlip(); });
  // Slip and speed both scale the squeal, so wheels that spin on a standing bus are silent. An
  // excess of 0.2 at 10 km/h gives 0.6 * 0.5 * 0.55 = 0.165.
  const float squeal = Clamp01(loudest.ExcessSlip() * 3) * Clamp01(bus.speed / 20) * 0.55f;
  // The clip changes only while there is squeal, so the sound fades out on the clip it began with.
  if (squeal > 0) {
    const auto clip = Clip(TheManager::burnedTires ? "RimScrape" : loudest.Surface().sound);
    // A changed clip stops the loop, and `Sound` below starts it again with the new one.
    if (std::exchange(skid->clip, clip) != clip) skid->Stop();
  }
  const float volume = Lerp(skid->volume, squeal, Time::Delta() * 10);
  const auto keeper = Owner().Get<CarKeeper>();
  Sound(*skid, volume, Lerp(keeper ? keeper->skidAudioPitch : 1, 0.9f, volume));

  if (const auto gravel = bus.offroadAudioSource) {
    gravel->Owner().SetActive(bus.offroadValue > 0 || bus.sandValue > 0);
    if (gravel->Owner().Active()) Sound(*gravel, Clamp01(bus.speed / 50) * bus.offroadValue);
  }
}

// The hiss of the brakes after a stop, and of the springs when the nose dips.
void VehicleSounds::FollowAir() {
  const VehicleController& bus = *controller;
  const bool braking = bus.brakeInput > 0.5f;
  // Tested before the flag is updated, which clears it below 1 km/h, so each stop hisses once.
  // Braking from 40 sets the flag and holding the brake keeps it at 10; braking first at 12 never
  // sets it, and letting go clears it.
  if (brakedFromSpeed && bus.speed < 1) PlayOnce("AirBrake", 0.55f);
  brakedFromSpeed = braking && bus.speed >= 1 && (brakedFromSpeed || bus.speed > kAirBrakeSpeed);

  // `SusSoundLimit` is compared with the sine of half the pitch, not with degrees: a pitch of 6
  // degrees gives about 0.052.
  const float dip = std::sin(bus.chassis->Get<ChassisSway>()->Pitch() * kDegToRad / 2);
  if (!bus.scp || dip <= bus.scp->SusSoundLimit || suspension->IsPlaying()) return;
  suspension->clip = Clip("Suspension");
  suspension->Play();
}

}  // namespace coachline
