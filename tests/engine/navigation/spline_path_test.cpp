#include "engine/navigation/spline_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// Distances already on the path come back as they are, and the rest as wrapping or clamping
// them gives, to the bit: the sign of a zero too.
TEST(SplinePath, StandardizingWrapsOrClampsToTheBit) {
  const std::vector<Vec3> compass{{0, 0, 50}, {50, 0, 0}, {0, 0, -50}, {-50, 0, 0}};
  for (const bool looped : {true, false}) {
    SplinePath path;
    path.SetWaypoints(compass, looped);
    const float length = path.PathLength();
    for (const float along :
         {0.0f, -0.0f, 3.0f, std::nextafter(length, 0.0f), length,
          std::nextafter(length, 2 * length), 2.5f * length, -1e-3f, -length, -7.5f * length}) {
      float expected = std::clamp(along, 0.0f, length);
      if (looped) {
        expected = std::fmod(along, length);
        if (expected < 0) expected += length;
      }
      EXPECT_EQ(std::bit_cast<std::uint32_t>(path.Standardize(along)),
                std::bit_cast<std::uint32_t>(expected))
          << along << (looped ? " round a loop" : " along an open path");
    }
  }
}

// A cart that keeps its segment is put where a lookup from scratch puts it, bit for bit, whether
// it goes on, turns back, jumps, wraps round the loop, or stands at or beyond an end.
TEST(SplinePath, APoseFromTheLastSegmentIsThePoseFromScratch) {
  const std::vector<Vec3> compass{{0, 0, 50}, {50, 0, 0}, {0, 0, -50}, {-50, 0, 0}};
  for (const bool looped : {true, false}) {
    SplinePath path;
    path.SetWaypoints(compass, looped);
    const float length = path.PathLength();
    std::vector<float> stops;
    for (float along = -20; along < length + 20; along += 0.37f) stops.push_back(along);
    for (float along = length + 20; along > -20; along -= 1.9f) stops.push_back(along);
    for (const float along : {length * 0.7f, 3.0f, length, 0.0f, length * 0.5f, -1e-3f, 2 * length,
                              std::nextafter(length, 0.0f)}) {
      stops.push_back(along);
    }
    size_t segment = 0;
    for (const float along : stops) {
      const auto [position, rotation] = path.PoseAt(along, segment);
      EXPECT_EQ(position, path.PositionAt(along)) << along << (looped ? " looped" : " open");
      EXPECT_EQ(rotation, path.OrientationAt(along)) << along << (looped ? " looped" : " open");
    }
  }
}

}  // namespace
}  // namespace coachline
