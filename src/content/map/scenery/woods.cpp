// Trees, bushes and rocks on whatever land is still free.

#include "content/map/scenery/land_cover.h"
#include "content/map/scenery/props.h"

namespace coachline {
namespace {

constexpr float kSpacing = 12;        // m between places where something may grow
// A square of 2960 m at 12 m spacing makes about 61,000 places, so work done for each one adds up.
constexpr float kPlantedHalf = 1480;  // m from the middle of the map
constexpr float kNearRoad = 50;       // m within which planting is thicker, and solid
constexpr float kTreeLine = 105;      // m

struct Growth {
  float chance = 0;
  Plant plant = Plant::Bush;
};

Growth GrowthAt(Scenery& scenery, Vec3 at, bool nearRoad) {
  const Land& land = scenery.map.land;
  const Vec2 place = Plan(at);
  // Drawn before any return, so that each call uses up one value. The same value sets both the
  // kind of plant and the height at which pines begin.
  const float draw = scenery.rng.Value();
  if (land.Dunes(place) > 0.5f) {
    if (Distance(place, land.lake) < land.lakeRadius + 55) return {0.4f, Plant::Palm};
    return {nearRoad ? 0.3f : 0.1f, draw < 0.45f ? Plant::Cactus : Plant::Rock};
  }
  if (const District* district = land.DistrictAt(place)) {
    switch (district->kind) {
      case DistrictKind::Port:
        return {};
      case DistrictKind::Airport:
        return {nearRoad ? 0.26f : 0.03f, draw < 0.5f ? Plant::Bush : Plant::Palm};
      case DistrictKind::Resort:
        return {0.35f, draw < 0.25f ? Plant::Bush : Plant::Palm};
      default:
        return {0.28f, draw < 0.25f ? Plant::Bush : draw < 0.45f ? Plant::Poplar : Plant::Oak};
    }
  }
  if (land.InlandDistance(place) < 110) return {0.18f, Plant::Palm};
  const float woodland = Woodland(place);
  const float chance = Lerp(nearRoad ? 0.3f : 0.07f, nearRoad ? 0.85f : 0.45f, woodland);
  // The limit varies from 20 m to 30 m, so pines set in gradually: at 25 m a draw of 0.3 gives a
  // pine, while 0.7 goes on to the lowland rules.
  if (at.y > 20 + 10 * draw)
    return {std::max(chance, 0.2f), draw < 0.06f ? Plant::Rock : Plant::Pine};
  // In the open, draws above 0.55 give bushes; in full woodland only those above 0.85 do.
  if (nearRoad && draw > 0.55f + woodland * 0.3f) return {chance * 1.5f, Plant::Bush};
  return {chance, draw < 0.12f                     ? Plant::Poplar
                  : draw < 0.12f + woodland * 0.3f ? Plant::Pine
                                                   : Plant::Oak};
}

}  // namespace

void BuildWoods(Scenery& scenery) {
  ForEachPoint({{}, Vec2(kPlantedHalf * 2)}, kSpacing, [&](Vec2 gridPoint) {
    // Places shift by up to 5.4 m, so two neighbours can come within 1.2 m of each other; the 6 m
    // plot claimed below keeps plants apart.
    const Vec2 place = gridPoint + scenery.rng.InsideUnitCircle() * (kSpacing * 0.45f);
    const Vec3 foot = scenery.terrain.Ground(place);
    const float clearance = scenery.terrain.ClearanceAt(place);
    if (foot.y < 1 || foot.y > kTreeLine || clearance < 7.5f) return;
    const bool nearRoad = clearance < kNearRoad;
    const Growth growth = GrowthAt(scenery, foot, nearRoad);
    if (!scenery.rng.Chance(growth.chance) || CropAt(scenery, place)) return;
    // Claimed only once a plant is certain, since a claim takes the land. The distance from paving
    // was tested above, hence 0.
    if (scenery.Claim({{foot}, Vec2(6)}, 0)) {
      PlacePlant(scenery, Group::Permanent, growth.plant, foot, nearRoad);
    }
  });
}

}  // namespace coachline
