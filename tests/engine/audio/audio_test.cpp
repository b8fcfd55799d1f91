#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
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
    synth.Tone(61.3f, {.gain = 2}, {1, 0.5f})
        .Tone(90, {.start = 0.8f, .length = 0.5f})
        .LowPass(900);
  };
  const std::vector<float> samples = AudioClip(1, recipe, AudioClip::Kind::Loop).Render();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    ASSERT_LE(std::abs(samples[i]), 1);
    ASSERT_NEAR(samples[i], samples[(i + 1) % samples.size()], 0.04) << i;
  }
}

}  // namespace
}  // namespace coachline
