/*
 * Turns the shorthand sounds into calls on the synth. Both operators return a synth, so layers can
 * be chained.
 */
#include "content/sounds/instruments.h"

namespace coachline {
namespace {

template <class Sound>
Synth::Shape ShapeOf(const Sound& sound) {
  // Without a release the sound gets a decay of a third of its length and a release of half: 0.6 s
  // gives 0.2 and 0.3. With one, the decay is 0 and the level holds.
  const bool held = sound.release > 0;
  return {sound.at,
          sound.seconds,
          sound.gain,
          sound.attack,
          held ? sound.release : sound.seconds / 2,
          held ? 0 : sound.seconds / 3};
}

}  // namespace

Synth& operator<<(Synth& synth, const Note& note) {
  // By timbre. Few harmonics keep them soft.
  static const std::vector<float> kHarmonics[] = {{1},
                                                  {1, 0, -0.11f},
                                                  {1, 0.1f, 0.4f, 0.05f, 0.18f},
                                                  {1, 0.6f, 0.42f, 0.28f, 0.18f, 0.1f},
                                                  {1, 0, 0.18f, 0.3f},
                                                  {1, 0.38f, 0.12f}};
  // The timbre's value picks the row, so the table must keep the enum's order and have a row for
  // each.
  return synth.Tone(note.hz, ShapeOf(note), kHarmonics[static_cast<int>(note.timbre)], note.endHz);
}

Synth& operator<<(Synth& synth, const Puff& puff) {
  return synth.Noise(puff.lowHz, puff.highHz, ShapeOf(puff));
}

}  // namespace coachline
