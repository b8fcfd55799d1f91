/*
 * Computes the shape of the land as a pure function of position, from coasts, lake, river, hills
 * and districts. DryHeight builds the ground up; Height then cuts sea, lake and river into it by
 * blending towards the bed, using the distance functions. Noise comes from hashed grid cells, so
 * equal input gives equal land and nothing is stored.
 */
#include "content/map/land.h"

#include <algorithm>
#include <cmath>

namespace coachline {
namespace {

constexpr float kPlainHeight = 9;        // m
constexpr float kLevellingMargin = 150;  // m over which a levelled district meets the land
constexpr float kMountainFoot = 1310;    // m north and east of the middle
constexpr float kRiverValley = 58;       // m from the middle of the river to the top of its bank
constexpr float kBedDepth = -4;          // m

float Hash(int x, int y, unsigned seed) {
  // Unsigned arithmetic wraps by definition, so negative cells and overflow are fine. The low 16
  // bits give a result from 0 to 1.
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Its plots are never turned, so this spares the terrain's hundred thousand samples the angles.
float DistanceOutside(const Plot& plot, Vec2 at) {
  const Vec2 beyond = glm::abs(at - Plan(plot.centre.position)) - plot.size * 0.5f;
  return glm::length(glm::max(beyond, 0.0f));
}

}  // namespace

float LandNoise(Vec2 at, float metres, unsigned seed) {
  // Floor, unlike a plain cast, rounds negative places down too, so cells stay even across the
  // axes. Neighbouring cells share corner values, which makes the noise continuous.
  const Vec2 cell = glm::floor(at / metres);
  const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), at / metres - cell);
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  return glm::mix(glm::mix(Hash(x, y, seed), Hash(x + 1, y, seed), t.x),
                  glm::mix(Hash(x, y + 1, seed), Hash(x + 1, y + 1, seed), t.x), t.y);
}

float Land::DryHeight(Vec2 at) const {
  float height = kPlainHeight + (LandNoise(at, 330) - 0.5f) * 7 + (LandNoise(at, 95, 1) - 0.5f) * 3;
  for (const Hill& hill : hills) {
    // The limits run backwards: full height at the hill's middle, nothing from its radius
    // outwards.
    height += hill.height * SmoothRise(hill.radius, 0.0f, glm::distance(at, hill.at));
  }
  if (const float dunes = Dunes(at); dunes > 0) {
    height += dunes * 7 * std::abs(LandNoise({at.x + at.y * 0.6f, at.y * 0.6f}, 48, 2) - 0.5f);
  }
  for (const Plot& plot : levelled) {
    // Levelling follows hills and dunes, so it flattens them: inside the plot the height is
    // exactly the plot's. Where plots overlap, the later one wins.
    height = glm::mix(plot.centre.position.y, height,
                      SmoothRise(0.0f, kLevellingMargin, DistanceOutside(plot, at)));
  }
  const float beyondFoot = std::max(at.x, at.y) - kMountainFoot;
  if (beyondFoot > 0) {
    // Mountains are added after levelling and so rise even from a levelled plot, by up to 70 + 80
    // + 22 = 172 m.
    height += SmoothRise(0.0f, 210.0f, beyondFoot) *
              (70 + 80 * LandNoise(at, 170, 3) + 22 * LandNoise(at, 45, 4));
  }
  return height;
}

float Land::Height(Vec2 at) const {
  float height = DryHeight(at);
  const District* district = DistrictAt(at, 20);
  const bool quay = district && district->kind == DistrictKind::Port;
  const float inland = InlandDistance(at);
  if (!quay) height = glm::mix(0.9f, height, SmoothRise(10.0f, 150.0f, inland));
  // A beach slopes to the bed over 82 m, but a quay drops within 22 m.
  height = glm::mix(kBedDepth, height, SmoothRise(quay ? -10.0f : -70.0f, 12.0f, inland));
  const float shore = glm::distance(at, lake) - lakeRadius + (LandNoise(at, 70, 5) - 0.5f) * 30;
  height = glm::mix(kBedDepth, height, SmoothRise(-35.0f, 65.0f, shore));
  return glm::mix(kBedDepth, height, SmoothRise(8.0f, kRiverValley, RiverDistance(at)));
}

float Land::InlandDistance(Vec2 at) const {
  const District* district = DistrictAt(at, 90);
  const bool straight = district && district->kind == DistrictKind::Port;
  const float bays = straight ? 0 : LandNoise(at, 190, 6) * 45;
  // The bays add 0 to 45 m, so they only push the shore seawards.
  return std::min(at.x - westCoast, at.y - southCoast) + bays;
}

float Land::RiverDistance(Vec2 at) const {
  const std::vector<Vec3>& course = river.Points();
  // The search needs points in falling z. Stopping before the last point means the result can
  // always be read.
  const auto level = std::partition_point(course.begin(), course.end() - 1,
                                          [&](Vec3 point) { return point.z > at.y; });
  const float rough = glm::distance(Plan(*level), at);
  if (rough > kRiverValley * 2) return rough;
  const float along = river.DistanceOf(static_cast<size_t>(level - course.begin()));
  return river.ClosestTo(Lifted(at), along - kRiverValley * 2, along + kRiverValley * 2).gap;
}

float Land::Dunes(Vec2 at) const {
  for (const District& district : districts) {
    if (district.kind != DistrictKind::Dunes) continue;
    const float outside = DistanceOutside(district.plot, at);
    // Inside the district the noise adds up to 80, so the dunes vary there too; 120 m outside they
    // have faded to 0.
    if (outside < 120) return SmoothRise(120.0f, 40.0f, outside + 80 * LandNoise(at, 90, 7));
  }
  return 0;
}

const District* Land::DistrictAt(Vec2 at, float margin) const {
  const District* found = nullptr;
  for (const District& district : districts) {
    if (DistanceOutside(district.plot, at) > margin) continue;
    // Smallest means narrowest: only the width is compared, and the earlier district wins a tie.
    if (!found || district.plot.size.x < found->plot.size.x) found = &district;
  }
  return found;
}

}  // namespace coachline
