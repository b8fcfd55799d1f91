/*
 * Checks the sound code in two ways: an AudioSource is played on the engine's clock, and the
 * synthesis is judged on raw samples without any source. Playback runs once before an output
 * device is opened and once after, with the same result expected. The synthesis tests render a
 * loop or feed a sine through a filter, then look at sample values.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/high_pass.h"
#include "engine/audio/synth.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

using Audio = EngineTest;

TEST_F(Audio, PlaybackFollowsRealTimeWithOrWithoutADevice) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  Time::SetScale(0);
  for (const bool device : {false, true}) {
    if (device) GetSystem<AudioSystem>().OpenDevice();
    auto& source = GameObject::Create("source").Add<AudioSource>();
    // Starting at 1 in a clip of 3 leaves 2 s of sound, which pitch 2 plays in 1 s: still going
    // after 0.9 s, over after 1.1 s. The time scale of 0 must not hold it back.
    source.SetPlaybackTime(1);
    source.clip = std::make_shared<AudioClip>(3, [](Synth& synth) { synth.Tone(440, {}); });
    source.pitch = 2;
    source.Play();
    engine.RunFor(0.9);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST(Synthesis, ALoudLoopNeitherClipsNorClicksAtItsJoin) {
  const auto recipe = [](Synth& synth) {
    // The second tone ends at 0.8 + 0.5 = 1.3, past the clip's length of 1, and 61.3 Hz doesn't
    // fit a whole number of cycles into it, so the join is a hard one.
    synth.Tone(61.3f, {.gain = 2}, {1, 0.5f})
        .Tone(90, {.start = 0.8f, .length = 0.5f})
        .LowPass(900);
  };
  const std::vector<float> samples = AudioClip(1, recipe, AudioClip::Kind::Loop).Render();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    ASSERT_LE(std::abs(samples[i]), 1);
    // The modulo pairs the last sample with the first, so the join is held to the same step as the
    // rest.
    ASSERT_NEAR(samples[i], samples[(i + 1) % samples.size()], 0.04) << i;
  }
}

// A steady tone through the turbo's filter: gone below the cutoff, sung ten times louder at it, and
// as it was well above it.
TEST(Synthesis, AResonantHighPassCutsBelowAndSingsAtItsCutoff) {
  constexpr int kRate = 44100;
  const auto through = [](float hertz) {
    HighPass filter(10000, 10, kRate);
    float loudest = 0;
    for (int i = 0; i < kRate / 2; ++i) {
      const float out = filter(std::sin(2 * std::numbers::pi_v<float> * hertz * i / kRate));
      // The first quarter of a second is left out, so that the filter's response to the sudden
      // start doesn't count as its steady level.
      if (i > kRate / 4) loudest = std::max(loudest, std::abs(out));
    }
    return loudest;
  };
  EXPECT_LT(through(1000), 0.01f);
  EXPECT_LT(through(5000), 0.3f);
  EXPECT_NEAR(through(10000), 10, 1);
  EXPECT_NEAR(through(18000), 1, 0.3f);
}

}  // namespace
}  // namespace coachline
