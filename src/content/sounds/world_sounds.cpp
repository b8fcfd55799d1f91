/*
 * Synthesises one-shots and loops for the surroundings and registers them by path. Traffic comes
 * in matched pairs, a passing and a hit sound made from the same engine pitch. The gravity sounds
 * meet at 220 Hz: one climbs to it, one hums around it and one falls from it.
 */
#include "content/sounds/world_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {

void RegisterTrafficSounds() {
  int number = 0;
  for (const float hertz : {82.0f, 104.0f, 131.0f}) {
    // The engine's note falls as the vehicle goes by.
    RegisterClip("Audios/Traffic/Passing/" + std::to_string(number), 1.8f, [hertz](Synth& s) {
      s.Noise(180, 1500, {.gain = 0.4f, .attack = 0.55f, .release = 1.1f});
      s.Tone(hertz, {.gain = 0.22f, .attack = 0.5f, .release = 1.1f}, {1, 0.6f, 0.35f, 0.2f},
             hertz * 0.78f);
    });
    // A thump, and then an indignant horn.
    RegisterClip("Audios/Traffic/Hit/" + std::to_string(number++), 1, [hertz](Synth& s) {
      s.Noise(60, 1800, {.length = 0.3f, .gain = 0.7f, .decay = 0.07f});
      // Four and five times the engine's pitch, 328 and 410 Hz for the first vehicle, sound as a
      // major third.
      for (const float interval : {4.0f, 5.0f}) {
        s.Tone(hertz * interval, {.start = 0.35f, .length = 0.55f, .gain = 0.16f, .attack = 0.02f},
               {1, 0.5f, 0.3f});
      }
    });
  }
}

}  // namespace

void RegisterWorldSounds() {
  RegisterTrafficSounds();
  RegisterClip("Audios/GeneralClick", 0.07f, [](Synth& s) {
    s.Tone(1250, {.gain = 0.35f, .decay = 0.014f}, {1, 0.3f}, 900);
  });
  RegisterClip(
      "Audios/Rain", 4,
      [](Synth& s) {
        s.Noise(500, 6000, {.gain = 0.2f}).Noise(80, 500, {.gain = 0.12f});
        for (int drop = 0; drop < 70; ++drop) {
          s.Noise(
              1500, 5000,
              {.start = s.rng.Range(0.0f, 4.0f), .length = 0.05f, .gain = 0.12f, .decay = 0.01f});
        }
      },
      AudioClip::Kind::Loop);

  RegisterClip("Audios/GravityLoopUp", 1, [](Synth& s) {
    s.Tone(90, {.gain = 0.35f, .attack = 0.1f, .release = 0.2f}, {1, 0.3f}, 220);
  });
  RegisterClip("Audios/GravityDown", 0.8f, [](Synth& s) {
    s.Tone(220, {.gain = 0.35f, .release = 0.4f}, {1, 0.3f}, 60);
  });
  // The two tones, 2 Hz apart, beat twice a second, and 2 s hold whole cycles of both, so the loop
  // joins without a jump.
  RegisterClip(
      "Audios/GravityHum", 2,
      [](Synth& s) { s.Tone(220, {.gain = 0.16f}).Tone(222, {.gain = 0.16f}); },
      AudioClip::Kind::Loop);
  Resources::RegisterTemplate("Misc/GravitySound", [](GameObject& root) {
    root.Add<AudioSource>(LoadClip("Audios/GravityHum"), true, true);
  });
}

}  // namespace coachline
