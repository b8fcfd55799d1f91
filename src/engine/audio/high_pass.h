#pragma once

namespace coachline {

/// A second-order high-pass: what lies above `hertz` passes, what lies below falls away at 12 dB an
/// octave, and a `resonance` above 0.71 lifts a peak of about that many times at the cutoff.
class HighPass {
 public:
  HighPass(float hertz, float resonance, int rate);
  float operator()(float sample);

 private:
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float in1 = 0, in2 = 0, out1 = 0, out2 = 0;
};

}  // namespace coachline
