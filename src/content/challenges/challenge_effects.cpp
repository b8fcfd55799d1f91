// The checkpoint markers, debris, effects and sounds of the challenges.

#include "content/challenges/challenge_props.h"
#include "content/models/event_icons.h"
#include "content/sounds/instruments.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "world/checkpoints.h"
#include "world/timed_destroyer.h"

namespace coachline {
namespace {
using Resources::RegisterTemplate;

constexpr float kBeamHeight = 45;  // m; seen over the roofs

// Each checkpoint template is this one at another radius, from 3.5 m for parkour to 11 m for
// drift. The radius sets the trigger and the ring of light, while the tall beam in the middle
// keeps its width of about 1.6 m.
void BuildCheckpoint(GameObject& root, float radius) {
  root.tag = "checkpoint";
  root.Add<SphereCollider>(radius, kUp).SetTrigger();
  auto& rotator = root.Add<CheckpointRotator>();
  // Opacity follows the square of v, so the light is at a quarter halfway along and gone at v = 0.
  const TexturePtr fade =
      Texture::Computed(1, 32, [](float, float v) { return kWhite.WithAlpha(v * v); });
  // Without this, filtering at one end of the fade would blend in the other end and leave a line
  // there.
  fade->repeat = false;
  rotator.mainSprite = Material::Make(Shader::Unlit, kWhite, fade, Blend::Alpha);
  // The ring is also seen from within, when a bus drives through it, so both sides are drawn.
  rotator.mainSprite->doubleSided = true;
  rotator.mainSprite->fog = false;
  // The tints are faint, so layers of the same light add up to a marker that can't be missed.
  MeshBuilder light;
  // Radii shrink by 3% a layer: 7.5, 7.275, 7.05 and 6.825 m for a 7.5 m checkpoint. The small
  // steps also keep the layers from lying in the same place.
  for (const float share : {1.f, 0.97f, 0.94f, 0.91f}) {
    // Sixteen sides of 22.5 degrees. The step is exact in a float, so the loop ends at 360 and the
    // last side closes the ring.
    for (float angle = 0; angle < 360; angle += 22.5f) {
      const Vec3 a = Euler(0, angle, 0) * kForward * (radius * share);
      const Vec3 b = Euler(0, angle + 22.5f, 0) * kForward * (radius * share);
      light.Quad(a, a + kUp * 4.f, b + kUp * 4.f, b);
    }
    light.Panel({0, kBeamHeight / 2, share}, {share * 1.6f, kBeamHeight}, -kForward);
  }
  GameObject& panel = root.AddChild("Panel");
  // Ring, beam and floating icon all hang under the panel, which the rotator holds. The map icon
  // below is a child of the root, so it doesn't follow the panel.
  rotator.panelObject = panel;
  AddMesh(panel, light.Build(), rotator.mainSprite).castShadows = false;
  BuildFloatingIcon(panel, "flag", Rgb(0x18b8c8));
  BuildMapIcon(root.AddChild("MapIcon", kUp * 260.f), "flag", Rgb(0x18b8c8));
}

// All 30 pieces come in one burst, as the steady rate is zero. The last is gone after 1.5 s, well
// before the object is destroyed at 3 s.
void BuildTyreBurst(GameObject& root) {
  root.Add<TimedDestroyer>(3.0f);
  auto& burst = root.AddChild("Burst", kUp, Euler(-90, 0, 0)).Add<ParticleSystem>();
  burst.loop = false;
  burst.rate = burst.fadeIn = 0;
  burst.burst = 30;
  burst.startColor = Rgb(0x22252a);
  burst.coneDegrees = 70;
  burst.speed = {5, 12};
  burst.size = {0.3f, 0.7f};
  burst.lifetime = {0.8f, 1.5f};
  burst.spin = {-300, 300};
  burst.gravity = 12;
}

void BuildBareRim(GameObject& root) {
  AddMesh(root, MeshBuilder()
                    .Tint(Rgb(0x70757c))
                    .Cylinder({-0.16f, 0, 0}, {0.16f, 0, 0}, 0.4f, 0.4f, 14)
                    .Build());
  // The sparks' template has to be registered by the time a rim is built. Its rate is changed
  // afterwards, as the particle system doesn't exist until BuildInto has run.
  Resources::RequireTemplate("Misc/ContactSparks").BuildInto(root.AddChild("Sparks"));
  root.GetInChildren<ParticleSystem>()->rate = 60;
}

void BuildEngineSmoke(GameObject& root) {
  // Built into the root itself, so the position and colour set below come after it and replace
  // what the tyre smoke chose.
  Resources::RequireTemplate("Misc/TyreSmoke").BuildInto(root);
  root.SetLocalPosition({0, 2.4f, -4});
  root.Get<ParticleSystem>()->startColor = Rgb(0x33353a, 0.6f);
}

void RegisterSounds() {
  RegisterClip("Audios/Checkpoint", 0.6f, [](Synth& s) {
    s << Note{0, 0.3f, Synth::Note(79), 0.3f, Timbre::Bell}
      << Note{0.1f, 0.5f, Synth::Note(86), 0.3f, Timbre::Bell};
  });
  RegisterClip("Audios/Pickup", 0.6f, [](Synth& s) {
    // The exchange hands each note the current time and then moves it on, so the notes start at 0,
    // 0.06 and 0.12 s.
    float at = 0;
    for (const float note : {84.f, 88.f, 91.f})
      s << Note{std::exchange(at, at + 0.06f), 0.4f, Synth::Note(note), 0.2f, Timbre::Keys};
  });
  RegisterClip("Audios/SpeedCaptured", 0.4f, [](Synth& s) {
    s << Puff{0, 0.05f, 1200, 6000, 0.6f} << Puff{0.09f, 0.08f, 800, 4000, 0.5f}
      << Note{0.1f, 0.3f, 1500, 0.06f, Timbre::Sine, 0.05f, 0, 2600};
  });
  RegisterClip("Audios/TyreBurst", 0.9f, [](Synth& s) {
    s << Puff{0, 0.2f, 100, 2500, 1} << Puff{0.05f, 0.8f, 2000, 6000, 0.3f};
  });
  // A busload of people saying "oh".
  for (int variant = 0; variant < 3; ++variant) {
    RegisterClip("Audios/CrashHuman/" + std::to_string(variant), 0.9f, [variant](Synth& s) {
      // A fixed seed for each variant makes the three differ from each other but sound the same in
      // every run. The voices draw from this one sequence, so changing the order or number of
      // draws changes the voices that follow.
      s.rng = Rng(variant + 1);
      for (int voice = 0; voice < 5; ++voice) {
        const float hz = s.rng.Range(150.f, 380.f);
        s.Tone(hz * 1.2f, {s.rng.Range(0.05f, 0.2f), 0.6f, 0.07f, 0.06f, 0.35f},
               {0.8f, 1, 0.6f, 0.2f}, hz * 0.8f);
      }
      s.LowPass(1800);
    });
  }
}

}  // namespace

void RegisterChallengeProps() {
  RegisterTemplate("Events/CheckpointCollider",
                   [](GameObject& root) { BuildCheckpoint(root, 7.5f); });
  RegisterTemplate("Events/CheckpointColliderParkour",
                   [](GameObject& root) { BuildCheckpoint(root, 3.5f); });
  RegisterTemplate("Events/DriftCheckpoint", [](GameObject& root) { BuildCheckpoint(root, 11); });
  RegisterTemplate("EventsOnline/CheckpointCollider",
                   [](GameObject& root) { BuildCheckpoint(root, 9); });
  RegisterTemplate("Misc/TyreBurst", BuildTyreBurst);
  RegisterTemplate("Misc/BareRim", BuildBareRim);
  RegisterTemplate("Misc/EngineCrashedSmoke", BuildEngineSmoke);
  RegisterSounds();
}

}  // namespace coachline
