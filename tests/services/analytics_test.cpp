/*
 * Checks that analytics events reach a log file of bounded size in a temporary profile, and that
 * the counter of driving minutes survives a reload of its scene without running twice.
 */
#include <filesystem>

#include "engine/base/assets.h"
#include "engine/scene/scenes.h"
#include "engine/storage/profile.h"
#include "services/analytics_log.h"
#include "services/game_analytics.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

class AnalyticsTest : public EngineTest {
 protected:
  TemporaryFolder folder;
  Profile profile{folder.Path()};
};

TEST_F(AnalyticsTest, ClicksGoToAFileThatStaysSmall) {
  const std::string path = profile.File(AnalyticsLog::kFileName);
  GameAnalytics::Clicked("Logo\"3");
  // The quote inside the button's name must be escaped, or the line would not be valid JSON.
  EXPECT_NE(ReadFile(path).find(R"("event":"Clicked","Button":"Logo\"3"})"), std::string::npos);
  for (int i = 0; i < 600; ++i) GameAnalytics::Showed(std::string(1000, 'x'));
  EXPECT_LE(std::filesystem::file_size(path), AnalyticsLog::kMaxBytes);
}

TEST_F(AnalyticsTest, ReloadingTheDrivingSceneRestartsTheOneMinuteCounter) {
  Scenes::Register("Freeroam", [] { GameObject::Create("analytics").Add<GameAnalytics>(); });
  Scenes::Load("Freeroam");
  engine.RunFor(30);
  const Ref<GameAnalytics> first = GameAnalytics::Instance;
  Scenes::Load("Freeroam");
  // 125 seconds hold two whole minutes. A counter left over from the first load would add its own
  // at 30 and 90 seconds, and give 4.
  engine.RunFor(125);
  EXPECT_EQ(GameAnalytics::Instance, first);
  EXPECT_EQ(first->GetFreeroamTime(), 2);
}

}  // namespace
}  // namespace coachline
