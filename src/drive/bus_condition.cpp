/*
 * Reacts to crashes and pickups. OnStartCall hooks the vehicle's crash callback to a random voice
 * clip, and two entries exposed on the menu burst the rear tyres or start engine smoke. Each of
 * those two states has a flag that makes repeats do nothing, and the matching pickup trigger
 * clears the flag and destroys the objects that were spawned.
 */
#include "drive/bus_condition.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/stunt_meter.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {

void Collect(GameObject& trigger, const Ref<GameObject>& effect) {
  trigger.SetActive(false);
  effect->SetActive(true);
  TheManager::AlphaTweener(effect);
}

void ShowRearTyres(bool shown) {
  ShowAll({TheManager::tires.at(2), TheManager::tires.at(3)}, shown);
  TheManager::burnedTires = !shown;
}

}  // namespace

void BusCondition::Awake() {
  Menu().Expose("BurnedTires", [this] { BurnedTires(); });
  Menu().Expose("CrashedCarFinished", [this] { CrashedCarFinished(); });
}

void BusCondition::OnStartCall() {
  TheManager::vehicle_controller->onCrash = [this](float intensity) { CrashedCar(intensity); };
}

void BusCondition::CrashedCar(float) const {
  const auto voices = Resources::LoadAll<AudioClip>("Audios/CrashHuman/");
  if (!voices.empty()) Menu().effectAudioSource->PlayOneShot(Random().Pick(voices));
}

void BusCondition::BurnedTires() {
  // Keeps bareRims at one pair: a second burst before the tyres are restored would append two more
  // rims.
  if (TheManager::burnedTires) return;
  VehicleController& bus = *TheManager::vehicle_controller;
  // The order matters: the left wheel fills bareRims[0] and the right one bareRims[1], which the
  // sparkle assignments below rely on.
  for (const auto& wheel : {bus.RearLeftWheelCollider, bus.RearRightWheelCollider}) {
    bareRims.push_back(Instantiate(Resources::RequireTemplate("Misc/BareRim"), *wheel->wheelModel));
    Instantiate(Resources::RequireTemplate("Misc/TyreBurst"), wheel->wheelModel->Position());
  }
  bus.rimSparkleRL = bareRims[0]->GetInChildren<ParticleSystem>();
  bus.rimSparkleRR = bareRims[1]->GetInChildren<ParticleSystem>();
  ShowRearTyres(false);
  Menu().effectAudioSource->PlayOneShot(LoadClip("Audios/TyreBurst"));
}

void BusCondition::TireTrigger(GameObject& trigger) {
  Collect(trigger, tireCollectedEffect);
  // The exchange leaves bareRims empty, so the next burst starts again at index 0.
  for (const auto& rim : std::exchange(bareRims, {})) Destroy(rim);
  ShowRearTyres(true);
}

void BusCondition::CrashedCarFinished() {
  // Sets the flag and tests its old value in one step, so only the first call spawns smoke until a
  // repair resets it.
  if (std::exchange(crashedCar, true)) return;
  crashFinishedSmoke =
      Instantiate(Resources::RequireTemplate("Misc/EngineCrashedSmoke"), *TheManager::carObject);
}

void BusCondition::RepairCarTrigger(GameObject& trigger) {
  Collect(trigger, repairedEffect);
  Destroy(crashFinishedSmoke);
  crashedCar = false;
}

void BusCondition::DoubleScoreTrigger(GameObject& trigger) const {
  Collect(trigger, doubleScoreEffect);
  Topic<StuntMeter>().scoreToShow *= 2;
}

void BusCondition::DisableEffects() const {
  ShowAll({doubleScoreEffect, repairedEffect, tireCollectedEffect}, false);
}

}  // namespace coachline
