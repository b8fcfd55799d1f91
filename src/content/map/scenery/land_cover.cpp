/*
 * Decides the colour of the ground, how sandy and wooded it is, and which crop grows where. The
 * answers come from map noise, terrain and districts rather than from the random generator, so
 * asking in another order changes nothing.
 */
#include "content/map/scenery/land_cover.h"

#include "content/map/scenery/scenery.h"

namespace coachline {
namespace {

constexpr Vec2 kFieldSize{90, 120};  // m, with a headland of one terrain cell on two sides
constexpr float kHighestField = 24;  // m

}  // namespace

LandCover CoverAt(const Land& land, Vec3 at, Vec3 normal) {
  const Vec2 place = Plan(at);
  Color color = Lerp(Rgb(0x74a648), Rgb(0xa4b957), LandNoise(place, 75, 11));
  color = Lerp(color, Rgb(0x56883f), Woodland(place) * 0.8f);
  // The limits are given high to low: sand starts at a height of 2.6 m and is full at 1.3 m.
  const float sand = std::max(land.Dunes(place), SmoothRise(2.6f, 1.3f, at.y));
  color = Lerp(color, Lerp(Rgb(0xe9cd92), Rgb(0xdcb070), LandNoise(place, 40, 12)), sand);
  color = Lerp(color, Rgb(0x9a8f80), SmoothRise(0.86f, 0.72f, normal.y));
  if (const District* district = land.DistrictAt(place)) {
    if (district->kind == DistrictKind::Port) return {Rgb(0xb5b0a4), 0};
  }
  return {color, sand};
}

float Woodland(Vec2 at) {
  return SmoothRise(0.48f, 0.66f, LandNoise(at, 260, 13) * 0.75f + LandNoise(at, 70, 14) * 0.25f);
}

Color WaterColor(float bedHeight) {
  return Lerp(Rgb(0x1f86b4), Rgb(0x52c2c8), SmoothRise(-4, 0, bedHeight));
}

std::optional<Crop> CropAt(const Scenery& scenery, Vec2 at) {
  const Vec2 field = glm::floor(at / kFieldSize);
  const Vec2 within = at - field * kFieldSize;
  const Vec2 middle = (field + 0.5f) * kFieldSize;
  if (std::min(within.x, within.y) < Terrain::kCellMetres) return {};
  // Noise is taken at the field's number, so a whole field shares one draw, while the height,
  // clearance and district tests can still cut pieces out of it.
  const float draw = LandNoise(field, 1, 15);
  const float height = scenery.terrain.HeightAt(at);
  if (draw < 0.3f || height < 5 || height > kHighestField || Woodland(middle) > 0.1f ||
      scenery.terrain.ClearanceAt(at) < 13 || !scenery.IsFree(at) ||
      scenery.map.land.DistrictAt(at, 30)) {
    return {};
  }
  static constexpr Color kCrops[] = {Rgb(0xe3c35c), Rgb(0x8fbb4a), Rgb(0xa87f52),
                                     Rgb(0xe9d23e), Rgb(0xa596c2), Rgb(0xd9b968)};
  // Stretches the draw so that its remainders vary: 0.5 gives 498, which is colour 0 and, with 498
  // % 7 = 1, turned.
  const auto pick = static_cast<size_t>(draw * 997);
  return Crop{kCrops[pick % std::size(kCrops)], pick % 7 < 3};
}

}  // namespace coachline
