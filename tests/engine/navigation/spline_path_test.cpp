#include "engine/navigation/spline_path.h"

#include <gtest/gtest.h>

namespace coachline {
namespace {

TEST(SplinePath, ALoopWrapsAndAnOpenPathClamps) {
  const std::vector<Vec3> compass{{0, 0, 50}, {50, 0, 0}, {0, 0, -50}, {-50, 0, 0}};
  SplinePath loop;
  loop.SetWaypoints(compass, true);
  EXPECT_NEAR(loop.PathLength(), 2 * kPi * 50, 0.5f);
  EXPECT_LT(Distance(loop.PositionAt(loop.PathLength() * 1.25f), compass[1]), 0.1f);
  EXPECT_LT(Distance(loop.PositionAt(loop.PathLength() * -0.25f), compass[3]), 0.1f);
  EXPECT_LT(Angle(loop.OrientationAt(loop.PathLength() / 4) * kForward, -kForward), 1);
  EXPECT_NEAR(loop.ClosestDistance({0, 9, -80}), loop.PathLength() / 2, 0.1f);

  SplinePath open;
  open.SetWaypoints(compass, false);
  EXPECT_EQ(open.Standardize(-5), 0);
  EXPECT_LT(Distance(open.PositionAt(1000), compass[3]), 0.01f);
}

}  // namespace
}  // namespace coachline
