/*
 * Sets up the garage's looping tune and its short effects. The tune comes from a style handed to
 * `RegisterTune`; the melodic effects share one recipe maker, and the others are bursts of noise.
 */
#include "content/sounds/garage_sounds.h"

#include "content/sounds/music.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace coachline {

void RegisterGarageSounds() {
  RegisterTune("Audios/Garage/Loop", {.seed = 11,
                                      .beatsPerMinute = 84,
                                      .keyNote = 60,
                                      .chords = {0, 5, 3, 4, 0, 2, 3, 4},
                                      .swing = 0.15f});
  // Returns a recipe that owns copies of the arguments, which are gone once this returns. A clip
  // must outlast its last note: the intro's seventh starts at 0.84 s and lasts 3 * 0.45, ending at
  // 2.19 of 2.2 s.
  const auto arpeggio = [](std::vector<float> notes, float step, float gain, float decay) {
    return [=](Synth& synth) {
      float start = 0;
      for (float note : notes) {
        synth.Tone(Synth::Note(note),
                   {.start = start, .length = 3 * decay, .gain = gain, .decay = decay},
                   {1, 0.3f, 0.1f});
        start += step;
      }
    };
  };
  RegisterClip("Audios/Garage/Intro", 2.2f,
               arpeggio({48, 55, 60, 64, 67, 71, 74}, 0.14f, 0.13f, 0.45f));
  RegisterClip("Audios/Garage/Purchased", 1.3f, arpeggio({72, 76, 79, 84, 88}, 0.08f, 0.2f, 0.3f));
  RegisterClip("Audios/Garage/Upgrade", 0.8f, arpeggio({67, 74, 79}, 0.06f, 0.2f, 0.2f));
  RegisterClip("Audios/Garage/Selector", 0.2f, arpeggio({81}, 0, 0.2f, 0.05f));
  RegisterClip("Audios/Garage/Paint", 0.9f, [](Synth& synth) {
    synth.Noise(2500, 7000, {.length = 0.9f, .gain = 0.16f, .attack = 0.06f, .release = 0.3f});
  });
  // A ratchet, at three speeds.
  for (int clicks : {4, 6, 9}) {
    RegisterClip("Audios/Garage/Install/" + std::to_string(clicks), 0.5f, [clicks](Synth& synth) {
      for (int i = 0; i < clicks; ++i) {
        // The clicks share 0.4 s, so more of them make a faster ratchet. Nine are 0.044 s apart,
        // just over the 0.04 s that one lasts, so they stay separate.
        const float start = 0.4f * static_cast<float>(i) / static_cast<float>(clicks);
        synth.Noise(900, 4200, {.start = start, .length = 0.04f, .gain = 0.4f, .decay = 0.012f});
      }
    });
  }
}

}  // namespace coachline
