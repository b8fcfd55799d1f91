/*
 * Pins down the conventions that other code builds on: the sense and order of rotations, how
 * ranges and curves behave outside their ends, how numbers and dates are written and read, and
 * what a data error says. Most tests are tables of inputs with exact results, so a change in
 * rounding or wording shows up here.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/base/curve.h"
#include "engine/base/ease.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

TEST(Math, AxesAndEulerAnglesFollowTheConventions) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
  EXPECT_TRUE(Near(Euler(90, 90, 0) * kUp, kRight));
  // Angles come back from 0 up to 360, so -30 returns as 330.
  EXPECT_TRUE(Near(ToEuler(Euler(-30, 200, 45)), {330, 200, 45}));
  // Bit for bit the turns about the three axes, which wheels and joints lean on every tick.
  for (const Vec3& degrees :
       {Vec3(0), Vec3(-30, 200, 45), Vec3(1e-7f, -0.0f, 721.3f), Vec3(89.99f, -179.5f, 3e4f)}) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    const Quat turns =
        AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
    const Quat euler = Euler(degrees);
    // Comparing bytes also tells 0.0 from -0.0, which == would let pass.
    EXPECT_TRUE(std::memcmp(&euler, &turns, sizeof(Quat)) == 0) << degrees.x << " " << degrees.z;
  }
  // Pitched by 90 degrees, yaw and roll turn about the same line, so only their combination is
  // known; the whole turn is expected in the yaw. The tolerance is wider because angles are
  // ill-conditioned there.
  EXPECT_TRUE(Near(ToEuler(Euler(90, 123, 0)), {90, 123, 0}, 0.05f));
  EXPECT_TRUE(NearlyEqual(LookRotation({1, -1, 0}), Euler(45, 90, 0)));
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
  // Halves go to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Math, RemapRunsOnPastItsRangesAndSurvivesAnEmptyOne) {
  const struct {
    float value, fromSource, toSource, fromTarget, toTarget, expected;
  } kCases[] = {
      {5, 0, 10, 100, 200, 150},   // the middle to the middle
      {15, 0, 10, 100, 200, 250},  // not clamped, unlike a lerp
      {-5, 0, 10, 0, 1, -0.5f},    // below the range too
      {2, 0, 10, 50, -50, 30},     // a falling target
      {2, 10, 0, 0, 100, 80},      // a falling source
      {7, 3, 3, 40, 90, 40},       // no width: the start, never a division by zero
  };
  for (const auto& c : kCases) {
    // For the falling source, (2 - 10) / (0 - 10) = 0.8 of the way, which is 80 in 0..100.
    EXPECT_FLOAT_EQ(Remap(c.value, c.fromSource, c.toSource, c.fromTarget, c.toTarget), c.expected)
        << c.value << " from " << c.fromSource << ".." << c.toSource;
  }
}

TEST(Curves, EasesAreContinuousAndCurvesKeepBetweenTheirKeys) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int i = 0; i < 2000; ++i) {
      // Neighbouring inputs are 1/2000 apart, so a jump of more than 0.04 between them means a
      // break in the ease.
      ASSERT_NEAR(Eased(Ease(ease), i / 2000.f), Eased(Ease(ease), (i + 1) / 2000.f), 0.04) << ease;
    }
  }
  Curve curve{{0, 0}, {1, 10}, {1.1f, 10}, {3, 0}};
  // Between two keys of equal value the curve must stay flat, though the slopes on either side are
  // steep.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.05f), 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(4), 0);
  curve.wrap = Curve::Wrap::Loop;
  // The keys span 0 to 3, so a loop takes 4 back to 1, where the key holds 10.
  EXPECT_FLOAT_EQ(curve.Evaluate(4), 10);
}

TEST(Format, Numbers) {
  // Edge cases among these: -0.2 rounds to zero and loses its sign, 999.5 carries into a new
  // group, and a pattern of # alone writes nothing for zero.
  const std::tuple<double, const char*, const char*> cases[] = {
      {1234567, "n0", "1,234,567"}, {-1234.5, "n2", "-1,234.50"}, {-0.2, "n0", "0"},
      {999.5, "n0", "1,000"},       {0.05, "n2", "0.05"},         {7, "00", "07"},
      {123, "00", "123"},           {0, "###,###,###", ""},       {30000, "###,###,###", "30,000"},
      {1234.6, "#", "1235"},        {2.5, "0.##", "2.5"},         {1234.56, "f1", "1234.6"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
}

TEST(Format, Dates) {
  const DateTime noon = DateTime::ParseIso("2030-01-01T12:00:00Z").value();
  // Seconds may be missing, and an offset is taken off: 13:30 at +01:30 is 12:00 UTC.
  for (const char* same : {"2030-01-01T12:00Z", "2030-01-01T13:30:00.000+01:30"}) {
    EXPECT_EQ(DateTime::ParseIso(same), noon) << same;
  }
  // The last one is a valid date with a letter after it: the whole text has to match.
  for (const char* bad : {"", "soon", "2030-13-01T12:00Z", "2030-01-01T12:00:00Zx"}) {
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    EXPECT_FALSE(DateTime::ParsePacked(bad)) << bad;
  }
  EXPECT_EQ(DateTime::ParseIso(noon.LocalIso()), noon);
  EXPECT_EQ(DateTime::ParseIso("1970-01-01T00:00Z")->Packed(), "-8602016068854775808");
  EXPECT_EQ(DateTime::ParsePacked(noon.Packed())->Iso(), "2030-01-01T12:00:00Z");
}

TEST(Json, AnErrorNamesTheFileTheEntryAndTheField) {
  const JsonNode root = JsonNode::Parse(R"({"buses": [{"id": "010", "price": "x"}]})", "b.json");
  // Parsing succeeds, as the JSON is well formed; the error comes only when the price is read as a
  // number. Its path gives both the entry's index and its id.
  EXPECT_THAT([&] { root["buses"].Items()[0]["price"].Int(); },
              testing::ThrowsMessage<DataError>(
                  testing::StrEq("b.json: buses[0 \"010\"].price: expected a whole number")));
}

}  // namespace
}  // namespace coachline
