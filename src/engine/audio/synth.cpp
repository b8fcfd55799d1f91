/*
 * Builds a clip by adding layers into one buffer and then reshaping the whole of it. Tone and
 * Noise only supply a wave function, while Wave gives it an envelope and places it, wrapping round
 * the end in a loop. Those functions keep state between samples, so Wave has to call them once per
 * sample, in order. Modulate, Normalize, LowPass and Echo act on what the buffer holds at that
 * moment, so the order of calls shapes the sound. Finish moves the buffer out and must come last.
 */
#include "engine/audio/synth.h"

namespace coachline {
namespace {

constexpr float kPeak = 0.9f;
constexpr float kJoinSeconds = 0.05f;
constexpr int kEdgeSamples = 64;

int SampleCount(float seconds, int rate) { return RoundToInt(seconds * static_cast<float>(rate)); }

/// A gentle low-pass filter: two poles in a row.
class Smoother {
 public:
  // The share of the remaining distance that each pole covers per sample: for 1000 Hz at 22050
  // samples a second, 1 - exp(-0.285), about 0.25.
  Smoother(float hertz, int sampleRate)
      : rate(1 - std::exp(-2 * kPi * hertz / static_cast<float>(sampleRate))) {}
  float operator()(float input) {
    first += (input - first) * rate;
    return second += (first - second) * rate;
  }

 private:
  float rate, first = 0, second = 0;
};

}  // namespace

Synth::Synth(float seconds, bool loop, int rate)
    : rate(rate), samples(std::max(SampleCount(seconds, rate), 1)), loop(loop) {}

Synth& Synth::Wave(const Shape& shape, const std::function<float(float)>& wave) {
  const int size = static_cast<int>(samples.size());
  const float whole = static_cast<float>(size) / static_cast<float>(rate);
  // A steady layer runs on past the end and fades into its own beginning.
  const bool steady = loop && shape.length == 0;
  // The wrapped tail fades out over the same samples where the beginning fades in, and the two
  // levels add up to 1. In a 2 s loop the layer runs for 2.05 s: at 0.02 s the beginning is at
  // 0.4, and the tail, then at 2.02 s, is at 0.6.
  const float join = std::min(kJoinSeconds, whole / 2);
  const float length = steady             ? whole + join
                       : shape.length > 0 ? shape.length
                                          : whole - shape.start;
  // The floors are there because the level is divided by both times.
  const float attack = steady ? join : std::max(shape.attack, 1e-4f);
  const float release = steady ? join : std::max(shape.release, 1e-4f);
  const int first = SampleCount(shape.start, rate);
  // A clip that doesn't loop cuts the layer off at its end; a loop takes all of it.
  for (int i = 0, count = SampleCount(length, rate); i < count && (loop || first + i < size); ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(rate);
    float level = shape.gain * Clamp01(time / attack) * Clamp01((length - time) / release);
    if (shape.decay > 0) level *= std::exp(-time / shape.decay);
    samples[(first + i) % size] += level * wave(time);
  }
  return *this;
}

Synth& Synth::Tone(float hertz, const Shape& shape, const std::vector<float>& harmonics,
                   float endHertz) {
  const float whole = static_cast<float>(samples.size()) / static_cast<float>(rate);
  // A whole number of cycles meets itself in phase.
  if (loop && shape.length == 0) hertz = std::max(Round(hertz * whole), 1.f) / whole;
  const float length = shape.length > 0 ? shape.length : whole - shape.start;
  double cycles = 0;
  return Wave(shape, [&](float time) {
    const float pitch = endHertz > 0 ? Lerp(hertz, endHertz, time / length) : hertz;
    // The phase is summed up sample by sample, because multiplying a gliding pitch by the time
    // would give the wrong frequency.
    cycles += pitch / static_cast<float>(rate);
    const float phase = 2 * kPi * static_cast<float>(cycles - std::floor(cycles));
    float sum = 0;
    // Overtones from half the sample rate up would fold back as false lower tones. At 22050, a
    // 4000 Hz tone keeps its first two harmonics.
    for (std::size_t n = 1; n <= harmonics.size() && pitch * n < static_cast<float>(rate) / 2;
         ++n) {
      sum += harmonics[n - 1] * std::sin(phase * n);
    }
    return sum;
  });
}

Synth& Synth::Noise(float lowHertz, float highHertz, const Shape& shape) {
  Smoother below(lowHertz, rate), upTo(highHertz, rate);
  // A narrow band keeps little of the power; this makes all bands about equally loud.
  const float makeUp =
      std::sqrt(static_cast<float>(rate) / (4 * std::max(highHertz - lowHertz, 20.f)));
  // What passes the upper limit, less what lies under the lower one, leaves the band. The random
  // numbers come from the shared `rng`, so an added noise layer changes those after it.
  return Wave(shape, [&](float) {
    const float soft = upTo(rng.Range(-1.f, 1.f));
    return (soft - below(soft)) * makeUp;
  });
}

Synth& Synth::Modulate(const std::function<float(float)>& level) {
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] *= level(static_cast<float>(i) / static_cast<float>(rate));
  return *this;
}

Synth& Synth::Normalize(float peak) {
  // The small floor keeps a silent buffer from causing a division by 0.
  float loudest = 1e-6f;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return Modulate([factor = peak / loudest](float) { return factor; });
}

Synth& Synth::LowPass(float hertz) {
  Smoother filter(hertz, rate);
  // In a loop the filter starts in the state that it will end in.
  for (std::size_t i = 0; loop && i < samples.size(); ++i) filter(samples[i]);
  for (float& sample : samples) sample = filter(sample);
  return *this;
}

Synth& Synth::Echo(float delaySeconds, float feedback) {
  // Each repeat is taken from this copy, so echoes aren't echoed a second time. With a feedback of
  // 0.5 there are five, from 0.5 down to about 0.03. The cap of 0.8 makes the loop end, after 17
  // at most.
  const std::vector<float> dry = samples;
  const std::size_t size = samples.size(), delay = SampleCount(delaySeconds, rate);
  float level = std::min(feedback, 0.8f);
  for (std::size_t shift = delay; level > 0.02f;
       shift += delay, level *= std::min(feedback, 0.8f)) {
    for (std::size_t i = 0; i < size && (loop || i + shift < size); ++i) {
      samples[(i + shift) % size] += dry[i] * level;
    }
  }
  return *this;
}

float Synth::Note(float number) { return 440 * std::exp2((number - 69) / 12); }

std::vector<float> Synth::Finish() {
  // Starting from kPeak means that quiet clips are left as they are: a peak of 0.5 gives a factor
  // of 1, and one of 1.8 gives a half.
  float peak = kPeak;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  const int size = static_cast<int>(samples.size());
  for (int i = 0; i < size; ++i) {
    // Fades the first and last 64 samples to avoid clicks. A loop is exempt, since its end runs
    // into its beginning.
    const float edge = static_cast<float>(std::min(i, size - 1 - i)) / kEdgeSamples;
    samples[i] *= kPeak / peak * (loop ? 1 : Clamp01(edge));
  }
  return std::move(samples);
}

}  // namespace coachline
