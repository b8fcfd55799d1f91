/*
 * Registers short clips by path, each with a recipe that draws layers into the synth it is given.
 * The countdown repeats one pitch three times and marks the start with a note an octave higher,
 * 1047 Hz against 523.
 */
#include "content/sounds/event_clips.h"

#include <fmt/core.h>

#include "content/sounds/instruments.h"
#include "engine/audio/audio_clip.h"

namespace coachline {
namespace {

// The pitch slides from 1.3 to 0.8 of `hz`; at 170 that is 221 down to 136 Hz.
void RegisterCry(const std::string& path, float hz) {
  RegisterClip(path, 0.6f, [hz](Synth& synth) {
    // The overtones of an open "ah".
    synth.Tone(hz * 1.3f, {.gain = 0.3f, .attack = 0.04f, .release = 0.3f},
               {0.6f, 0.8f, 1, 0.5f, 0.3f, 0.1f}, hz * 0.8f);
    synth.Noise(900, 2600, {.gain = 0.04f, .release = 0.3f}).LowPass(3000);
  });
}

}  // namespace

void RegisterEventClips() {
  for (const char* count : {"Audios/Three", "Audios/Two", "Audios/One"}) {
    RegisterClip(count, 0.4f, [](Synth& synth) {
      synth << Note{0, 0.4f, 523, 0.5f, Timbre::Keys};
    });
  }
  RegisterClip("Audios/Go", 0.9f, [](Synth& synth) {
    synth << Note{0, 0.9f, 1047, 0.5f, Timbre::Keys};
  });
  RegisterClip("Audios/Confetti", 1.8f, [](Synth& synth) {
    float at = 0;
    // Each note is shortened by its own delay so that the four end together at 1.7 s: the last
    // starts at 0.36 and lasts 1.34.
    for (const float note : {72.f, 76.f, 79.f, 84.f}) {
      synth << Note{at, 1.7f - at, Synth::Note(note), 0.25f, Timbre::Bell};
      at += 0.12f;
    }
    synth << Puff{0, 0.2f, 500, 5000, 0.25f} << Puff{0.5f, 0.2f, 500, 5000, 0.18f};
  });
  for (int i = 0; i < 2; ++i) {
    RegisterCry(fmt::format("Audios/Screams/Man/{}", i), 170 + 35 * i);
    RegisterCry(fmt::format("Audios/Screams/Woman/{}", i), 360 + 70 * i);
  }
}

}  // namespace coachline
