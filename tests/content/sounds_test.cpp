/*
 * Renders the clips of three audio folders and checks that each can be heard and can repeat
 * without a click.
 */
#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"
#include "support/game_test.h"

namespace coachline {
namespace {

using SoundsTest = GameTest;

TEST_F(SoundsTest, ClipsAreAudibleAndLoopsJoinWithoutAClick) {
  for (const std::string folder : {"Audios", "Audios/Vehicle", "Audios/Radio"}) {
    const std::vector<std::string> names = Resources::List<AudioClip>(folder);
    EXPECT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) {
      const std::vector<float> samples =
          Resources::Require<AudioClip>(folder + "/" + name)->Render();
      double power = 0;
      float steepest = 0;
      for (std::size_t i = 1; i < samples.size(); ++i) {
        // Adds up to the mean square, whose root is compared below.
        power += samples[i] * samples[i] / static_cast<double>(samples.size());
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
      }
      EXPECT_GT(std::sqrt(power), 0.005) << name;
      // The jump from the last sample back to the first may not exceed the largest step within the
      // clip, so the seam does not stand out.
      EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << name;
    }
  }
}

}  // namespace
}  // namespace coachline
