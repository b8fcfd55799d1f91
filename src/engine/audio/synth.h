#pragma once

#include <functional>
#include <vector>

#include "engine/base/random.h"

namespace coachline {

/// A buffer to layer tones and noise into. In a loop, whatever runs past the end wraps round.
class Synth {
 public:
  static constexpr int kRate = 22050;

  /// When a layer sounds and how its level moves; times are seconds.
  struct Shape {
    float start = 0;
    /// 0 is the whole clip: in a loop the layer is then steady, with no attack or release.
    float length = 0;
    float gain = 0.5f;
    float attack = 0.005f;
    float release = 0.03f;
    /// The level falls to a third in this time; 0 holds it.
    float decay = 0;
  };

  Synth(float seconds, bool loop, int rate = kRate);
  /// Samples a second.
  const int rate;

  /// A sine with overtones: `harmonics` are the levels of 1, 2, 3... times the pitch. It glides
  /// to `endHertz` if that is given.
  Synth& Tone(float hertz, const Shape& shape, const std::vector<float>& harmonics = {1},
              float endHertz = 0);
  /// Noise between two frequencies.
  Synth& Noise(float lowHertz, float highHertz, const Shape& shape);
  /// Any wave, as a function of the seconds since the layer's start.
  Synth& Wave(const Shape& shape, const std::function<float(float)>& wave);

  /// Multiplies everything so far by a function of time.
  Synth& Modulate(const std::function<float(float)>& level);
  /// Scales everything so far so that its loudest sample is `peak`.
  Synth& Normalize(float peak);
  Synth& LowPass(float hertz);
  Synth& Echo(float delaySeconds, float feedback);

  /// The pitch of a note number; 69 is 440 Hz.
  static float Note(float number);

  /// The samples, turned down if they would clip.
  std::vector<float> Finish();

  /// The same numbers every time, so a clip always sounds the same.
  Rng rng{7};

 private:
  std::vector<float> samples;
  bool loop;
};

}  // namespace coachline
