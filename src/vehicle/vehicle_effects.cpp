/*
 * Turns each wheel's slip, and the sand and off-road values of the controller, into skid marks,
 * smoke, rim sparks and dust at each physics step, and throws a burst of sparks when told of a
 * contact. The step walks one track per wheel, which carries what must last from step to step: the
 * last mark, its place and the smoke emitter. Smoke, contact sparks and the marks object are
 * created when first needed and then reused.
 */
#include "vehicle/vehicle_effects.h"

#include "core/the_manager.h"
#include "engine/device/device.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/skid_marks.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/wheeled/wheel_collider.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {
constexpr float kMarkWidth = 0.32f;   // m
constexpr float kMarkSpacing = 0.5f;  // m
constexpr float kLongestMark = 4;     // m; further than this, the bus was put somewhere else
constexpr int kSparksPerContact = 24;
constexpr int kLeastOnlineMemoryMb = 1500;
constexpr Color kOffroadMarks{1, 0.5f, 0, 1};

/// An emitter from its template, if the content has one, that waits to be switched on.
Ref<ParticleSystem> AddEmitter(std::string_view path, GameObject& parent) {
  const Template effect = Resources::LoadTemplate(path);
  return effect ? Instantiate(effect, parent).Get<ParticleSystem>() : nullptr;
}
}  // namespace

void VehicleEffects::Start() {
  controller = Owner().Get<VehicleController>();
  // The tracks are fixed here, so a wheel added to the controller later gets no marks and no
  // smoke.
  for (const auto& wheel : controller->Wheels()) tracks.push_back({wheel});
}

void VehicleEffects::FixedUpdate() {
  if (TheManager::menu) return;
  for (Track& track : tracks) {
    MarkGround(track);
    RaiseSmoke(track);
  }
  if (controller->RearLeftWheelCollider) {
    // The slip of the rear left wheel decides for both rims.
    const bool sparking = TheManager::burnedTires && TheManager::driftMode &&
                          controller->RearLeftWheelCollider->ExcessSlip() > 0;
    for (const auto& rim : {controller->rimSparkleRL, controller->rimSparkleRR}) {
      if (rim) rim->emitting = sparking;
    }
  }
  RaiseDust();
  if (TheManager::skidMat && controller->IsPlayersBus()) {
    const bool offroad = controller->offroadValue > 0 || controller->sandValue > 0;
    // The marks share this one material, so only the player's bus may colour it; otherwise buses
    // on different ground would overwrite each other's colour.
    TheManager::skidMat->color = offroad ? kOffroadMarks : kBlack;
  }
}

void VehicleEffects::MarkGround(Track& track) {
  const float slip = track.wheel->ExcessSlip();
  if (slip <= 0 || !TheManager::skidMat) {
    // Grip ends the strip, so the next slip starts a new one instead of being joined to it across
    // the gap.
    track.lastMark = SkidMarks::kNewTrack;
    return;
  }
  // Positive slip implies a ground hit, because `ExcessSlip` returns 0 without one.
  const WheelHit& hit = *track.wheel->wheelCollider->GroundHit();
  const float travelled = Distance(hit.point, track.lastPoint);
  // `lastPoint` stays put on this return, so short steps add up until the spacing is reached.
  if (travelled < kMarkSpacing) return;
  if (travelled > kLongestMark) track.lastMark = SkidMarks::kNewTrack;
  if (!skidMarks) {
    skidMarks = GameObject::Create("SkidMarks").Add<SkidMarks>();
    skidMarks->material = TheManager::skidMat;
  }
  track.lastPoint = hit.point;
  track.lastMark = skidMarks->AddMark(hit.point, hit.normal, Lerp(0.2f, 0.6f, slip * 2), kMarkWidth,
                                      track.lastMark);
}

void VehicleEffects::RaiseSmoke(Track& track) {
  const bool smoking = (TheManager::driftMode || TheManager::driftExtremeMode) &&
                       !TheManager::burnedTires && track.wheel->ExcessSlip() > 0;
  if (smoking && !track.smoke) track.smoke = AddEmitter("Misc/TyreSmoke", track.wheel->Owner());
  // Without a template the emitter stays null, and the load is tried again at the next smoking
  // step.
  if (!track.smoke) return;
  track.smoke->emitting = smoking;
  track.smoke->startColor = track.wheel->Surface().smoke;
}

void VehicleEffects::RaiseDust() const {
  const Ref<GameObject> object = controller->offroadDefaultParticleObject;
  const auto dust = object ? object->GetInChildren<ParticleSystem>() : nullptr;
  if (!dust) return;
  const float light = controller->currentLightStrenght;
  const float sand = controller->sandValue;
  dust->emitting = sand > 0 && !TheManager::onlineMode && controller->speed > 3;
  // Sand sets the opacity: light 0.8 and sand 0.25 give the colour 0.8, 0.56, 0.4 with alpha 0.2.
  if (sand > 0) dust->startColor = {light, 0.7f * light, 0.5f * light, Clamp01(light * sand)};
}

void VehicleEffects::ThrowSparks(Vec3 point, Vec3 normal) {
  if (TheManager::onlineMode && TheDevice().memoryMb < kLeastOnlineMemoryMb) return;
  if (!sparks) sparks = AddEmitter("Misc/ContactSparks", Owner());
  if (!sparks) return;
  sparks->Owner().SetPose(point, LookRotation(kUp - normal * 0.5f, normal));
  sparks->Emit(kSparksPerContact);
}

}  // namespace coachline
