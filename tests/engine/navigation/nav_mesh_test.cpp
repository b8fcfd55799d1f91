/*
 * Runs the navigation queries on a small ground built from triangles: sampling the nearest
 * walkable point, paths round obstacles, agents that follow them, and polyline lookups. Obstacles
 * are added, disabled or placed between queries, and the next query has to reflect that at once.
 * The polyline test needs no ground and compares a limited search with the full one.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/polyline.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

/// A road of area 0, 200 m long, with a raised pavement of area 3 on its right.
class NavMeshTest : public EngineTest {
 protected:
  void SetUp() override {
    AddStrip(-6, 6, 0, 0);
    AddStrip(6, 10, 0.14f, 3);
  }

  void AddStrip(float left, float right, float y, int area) {
    // The two triangles share the diagonal from the near left corner to the far right one and wind
    // the same way.
    surface.AddTriangle({left, y, -100}, {left, y, 100}, {right, y, 100}, area);
    surface.AddTriangle({left, y, -100}, {right, y, 100}, {right, y, -100}, area);
  }

  // Made after the EngineTest base and before SetUp, which already adds triangles to it.
  NavMeshSurface& surface = GameObject::Create("Ground").Add<NavMeshSurface>();
};

TEST_F(NavMeshTest, SamplingFindsTheNearestPointOfTheWantedAreas) {
  EXPECT_EQ(navigation::SamplePosition({0, 1, 50}, 2)->area, 0);
  // The mask has one bit per area, so 1 << 3 asks for the pavement alone. Its edge at x = 6 is 6 m
  // off: out of reach at 2, found at 9.
  EXPECT_FALSE(navigation::SamplePosition({0, 1, 50}, 2, 1 << 3));
  EXPECT_TRUE(
      Near(navigation::SamplePosition({0, 1, 50}, 9, 1 << 3)->position, {6, 0.14f, 50}, 0.3f));
  EXPECT_NEAR(navigation::SamplePosition({8, 1, -70}, 2)->position.y, 0.14f, 0.04f);
  // The ground ends at x = 10, 30 m away.
  EXPECT_FALSE(navigation::SamplePosition({40, 0, 0}, 20));
}

TEST_F(NavMeshTest, AnObstacleBendsPathsOnlyWhileItIsOn) {
  NavMeshObstacle& obstacle = GameObject::Create("Bus").Add<NavMeshObstacle>(Vec3(2.5f, 3, 12));
  const auto length = [] {
    return Polyline(navigation::CalculatePath({-4, 0, 0}, {4, 0, 0}).corners).Length();
  };
  // Straight across is 8 m. Round an end of the 2.5 by 12 m box it is about 6.6 + 2.5 + 6.6 = 15.7
  // m.
  EXPECT_GT(length(), 14);
  obstacle.SetEnabled(false);
  EXPECT_NEAR(length(), 8, 0.1f);
}

// Tiles near a query are baked ahead of need; one whose blockers changed since is baked again.
TEST_F(NavMeshTest, ATileBakedAheadIsNotUsedOnceItsBlockersChange) {
  ASSERT_TRUE(navigation::SamplePosition({0, 1, 10}, 2));
  surface.FinishBakingAhead();
  EXPECT_TRUE(navigation::SamplePosition({0, 0.5f, 40}, 1));
  GameObject& bus = GameObject::Create("Bus");
  bus.SetPosition({0, 0, 70});
  // This query gets the ground around z = 70 baked ahead while the bus has no obstacle yet.
  // Without it and the wait below, the check would not meet an outdated tile.
  ASSERT_TRUE(navigation::SamplePosition({0, 0.5f, 60}, 1));
  surface.FinishBakingAhead();
  // At 30 m wide it blocks road and pavement alike, from z = 66 to 74. So nothing is within 1 m of
  // z = 70, but free ground is within 6.
  bus.Add<NavMeshObstacle>(Vec3(30, 3, 8));
  EXPECT_FALSE(navigation::SamplePosition({0, 0.5f, 70}, 1));
  EXPECT_TRUE(navigation::SamplePosition({0, 0.5f, 70}, 6));
}

TEST_F(NavMeshTest, AnAgentWalksAcrossTilesAndIgnoresImpossibleOrders) {
  GameObject& walker = GameObject::Create("Walker");
  NavMeshAgent& agent = walker.Add<NavMeshAgent>();
  agent.speed = 20;
  agent.Warp({0, 1, -90});
  ASSERT_TRUE(agent.SetDestination({8, 0.14f, 90}));
  // A refused order must leave the current path alone, since the walker is still expected to
  // arrive. The way is about 180 m, or 9 s at speed 20, within the 10 s run.
  EXPECT_FALSE(agent.SetDestination(Vec3(std::numeric_limits<float>::infinity())));
  engine.RunFor(10);
  EXPECT_TRUE(Near(walker.Position(), {8, 0.14f, 90}, 0.05f));
  EXPECT_FALSE(agent.HasPath());

  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination(kZero));
}

TEST(PolylineTest, ALookWithinAReachAgreesWithTheFullSearchInsideIt) {
  // A loop that crosses itself, with short and long segments, so that far ones compete.
  const Polyline line({{0, 0, 0}, {20, 0, 0}, {20, 0, 12}, {8, 0, 12}, {8, 0, -6}, {8.5f, 0, -7}});
  // The stretch starts 3 m into the first segment and ends at 50, 6 m into the fourth, which
  // begins at 20 + 12 + 12 = 44. Both limits thus fall inside segments.
  const auto bounds = line.FlatBounds(3, 50);
  int near = 0;
  for (float x = -4; x <= 24; x += 0.37f) {
    for (float z = -10; z <= 16; z += 0.41f) {
      for (const float reach : {0.0f, 2.4f, 6.0f}) {
        const Vec3 point(x, 5, z);
        const Polyline::Closest full = line.ClosestTo(point, 3, 50);
        const Polyline::Closest within = line.ClosestWithin(point, reach, 3, 50);
        // Beyond the reach the short search needn't find the true closest point; it must only
        // report a gap that is also too large.
        if (full.gap > reach) {
          EXPECT_GT(within.gap, reach) << x << " " << z;
          continue;
        }
        ++near;
        // Anything that near lies near the box round the stretch.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(bounds.first - reach, Vec2(x, z))) &&
                    glm::all(glm::lessThanEqual(Vec2(x, z), bounds.second + reach)))
            << x << " " << z;
        // Exact equality is meant: within reach both searches must settle on the same point, even
        // where segments compete.
        EXPECT_EQ(within.along, full.along) << x << " " << z;
        EXPECT_EQ(within.gap, full.gap) << x << " " << z;
      }
    }
  }
  // Guards against a grid that hardly ever comes within reach, which would leave the exact
  // comparisons above almost untried.
  EXPECT_GT(near, 1000);
}

}  // namespace
}  // namespace coachline
