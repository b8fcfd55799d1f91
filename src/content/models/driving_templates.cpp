/*
 * Three builders, each of which fills in the empty root object it is handed, are registered here
 * under the names by which the rest of the program asks for them. The builders only set up
 * components and share no state.
 */
#include "content/models/driving_templates.h"

#include "core/layers.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "vehicle/interior_camera_control.h"
#include "vehicle/vehicle_camera.h"

namespace coachline {
namespace {

void BuildFollowCamera(GameObject& root) {
  root.Add<VehicleCamera>();
  GameObject& eye = root.AddChild("Pivot").AddChild("Camera");
  eye.tag = "MainCamera";
  Camera& camera = eye.Add<Camera>();
  // Reads the angle from the VehicleCamera added at the top, so that component must already be on
  // the root.
  camera.fieldOfView = root.Get<VehicleCamera>()->TPSMinimumFOV;
  // Every layer but the map's: BuildMapIcon puts its badges there, and they would otherwise lie
  // across the road in this view.
  camera.layerMask = ~MaskOf(layers::kMinimap);
  eye.Add<AudioListener>();
  eye.Add<InteriorCameraControl>();
}

void BuildTyreSmoke(GameObject& root) {
  root.SetLocalPose({0, -0.4f, 0}, Euler(-90, 0, 0));
  auto& smoke = root.Add<ParticleSystem>();
  smoke.rate = 14;
  smoke.maxParticles = 20;
  smoke.coneDegrees = 50;
  smoke.lifetime = {0.7f, 1.2f};
  smoke.speed = {0.6f, 1.6f};
  smoke.size = {0.7f, 1.1f};
  smoke.growth = 3;
  smoke.fadeOut = 0.8f;
}

void BuildContactSparks(GameObject& root) {
  auto& sparks = root.Add<ParticleSystem>();
  sparks.material = Material::Make(Shader::Unlit, kWhite, Texture::SoftDot(), Blend::Additive);
  // No steady stream: with a rate of zero the system gives off nothing over time by itself.
  sparks.rate = 0;
  sparks.coneDegrees = 75;
  sparks.lifetime = {0.3f, 0.7f};
  sparks.speed = {4, 11};
  sparks.size = {0.06f, 0.14f};
  sparks.startColor = Rgb(0xffc860);
  sparks.gravity = 12;
  sparks.stretch = 0.04f;
  sparks.fadeIn = 0;
}

}  // namespace

void RegisterDrivingTemplates() {
  Resources::RegisterTemplate("FollowCamera", BuildFollowCamera);
  Resources::RegisterTemplate("Misc/TyreSmoke", BuildTyreSmoke);
  Resources::RegisterTemplate("Misc/ContactSparks", BuildContactSparks);
}

}  // namespace coachline
