#include "engine/audio/high_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coachline {

HighPass::HighPass(float hertz, float resonance, int rate) {
  // Kept under the highest frequency that the rate carries, where the filter would blow up.
  const float cutoff = std::min(hertz, 0.45f * static_cast<float>(rate));
  const float turn = 2 * std::numbers::pi_v<float> * cutoff / static_cast<float>(rate);
  const float spread = std::sin(turn) / (2 * std::max(resonance, 0.1f));
  const float cosine = std::cos(turn);
  const float a0 = 1 + spread;
  b0 = (1 + cosine) / 2 / a0;
  b1 = -(1 + cosine) / a0;
  b2 = b0;
  a1 = -2 * cosine / a0;
  a2 = (1 - spread) / a0;
}

float HighPass::operator()(float sample) {
  const float out = b0 * sample + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
  in2 = in1;
  in1 = sample;
  out2 = out1;
  out1 = out;
  return out;
}

}  // namespace coachline
