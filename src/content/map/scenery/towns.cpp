// Lines a district's roads with buildings of its character, then fills in behind them.

#include "content/map/scenery/buildings.h"
#include "content/map/scenery/props.h"

namespace coachline {
namespace {

constexpr Color kPastels[] = {Rgb(0xf6e3c2), Rgb(0xf2b896), Rgb(0xf7d67e),
                              Rgb(0xe59a80), Rgb(0xbfdcd2), Rgb(0xffffff),
                              Rgb(0xb9d0e8), Rgb(0xf3cfc6), Rgb(0xd8c3a0)};
constexpr Color kTiles[] = {Rgb(0xc8623c), Rgb(0xb5503a), Rgb(0xd67f4a), Rgb(0x6c7480)};
constexpr Color kSheets[] = {Rgb(0x7fa8c4), Rgb(0xc9695a), Rgb(0xd8d4c8), Rgb(0x86ab94),
                             Rgb(0xe0b660)};

/// How a district is built up, in metres.
struct Zoning {
  Vec2 smallest;  ///< Frontage and depth.
  Vec2 largest;
  float setback;  ///< From the road's edge.
  float gap;      ///< The most between neighbours.
  // The places form a grid over the whole plot; TryBuilding drops those that are taken.
  float infill;   ///< Between the places tried behind the roadside rows; 0 for none.
};

// LineRoad keeps buildings clear of paving by the setback less 1 m, at most 6 m, so a change of
// setback can also change which plots are accepted.
Zoning ZoningOf(DistrictKind kind) {
  switch (kind) {
    case DistrictKind::City:
      return {{13, 15}, {27, 22}, kPavementWidth + 0.4f, 1.5f, 38};
    case DistrictKind::Port:
      return {{26, 18}, {46, 28}, 11, 26, 75};
    case DistrictKind::Resort:
      return {{14, 11}, {28, 15}, 11, 9, 40};
    case DistrictKind::Campus:
      return {{22, 16}, {36, 24}, 15, 18, 58};
    case DistrictKind::Camp:
      return {{7, 6}, {9, 7}, 9, 22, 46};
    case DistrictKind::Village:
      return {{10, 8}, {15, 10}, 9, 8, 36};
    default:
      return {{20, 16}, {34, 22}, 22, 150, 0};
  }
}

Building CityBuilding(Rng& rng, float centrality, bool onStreet) {
  Building building{rng.Range(3, 7), Facade::Flats, rng.Pick(kPastels)};
  building.facade =
      rng.Pick(std::array{Facade::Flats, Facade::Balconies, Facade::Shutters, Facade::Flats});
  // From a centrality of 0.65 up, the chance reaches 1 and each building on a street has shops.
  building.shops = onStreet && rng.Chance(0.35f + centrality);
  if (rng.Chance(centrality * (onStreet ? 0.45f : 1.2f))) {
    // The upper limit grows towards the middle: at centrality 1 it is 12 + 16 = 28 off the street,
    // but 12 + 6 = 18 on it.
    building.storeys = rng.Range(8, 12 + RoundToInt(centrality * (onStreet ? 6.0f : 16.0f)));
    building.facade = rng.Pick(
        std::array{Facade::BlueGlass, Facade::GreenGlass, Facade::Offices, Facade::Balconies});
    // This compares positions in the Facade enum, so reordering that enum changes which towers get
    // white walls.
    if (building.facade >= Facade::BlueGlass) building.wall = kWhite;
    if (rng.Chance(0.45f)) building.roof = Roof::Stepped;
  } else if (rng.Chance(0.5f)) {
    building.roof = Roof::Hipped;
    building.roofColor = rng.Pick(kTiles);
  }
  return building;
}

Building Design(Rng& rng, const District& district, Vec3 at, bool onStreet) {
  switch (district.kind) {
    case DistrictKind::City: {
      // The far edge is given first, so the result falls with distance: in a plot 1000 m wide it
      // is 1 up to 90 m from the centre and 0 from 550 m out.
      const float out = Distance(Plan(at), Plan(district.plot.centre.position));
      return CityBuilding(rng, SmoothRise(district.plot.size.x * 0.55f, 90, out), onStreet);
    }
    case DistrictKind::Resort:
      return {rng.Range(2, 7),
              Facade::Balconies,
              Lerp(rng.Pick(kPastels), kWhite, 0.45f),
              rng.Chance(0.5f) ? Roof::Hipped : Roof::Flat,
              rng.Pick(kTiles),
              onStreet};
    case DistrictKind::Campus:
      return {rng.Range(3, 9),
              rng.Pick(std::array{Facade::GreenGlass, Facade::Offices, Facade::BlueGlass}), kWhite,
              Roof::Flat, Rgb(0x7fae62)};
    case DistrictKind::Camp:
      return {1, Facade::Shutters, Rgb(0xb98556), Roof::Gable, Rgb(0x4f7a5c)};
    case DistrictKind::Village: {
      const bool shop = onStreet && rng.Chance(0.2f);
      return {shop ? 2 : rng.Range(1, 3), Facade::Shutters,
              rng.Pick(kPastels),         rng.Chance(0.7f) ? Roof::Gable : Roof::Hipped,
              rng.Pick(kTiles),           shop};
    }
    default:
      return {rng.Range(2, 4), Facade::Shed, rng.Pick(kSheets), Roof::Gable, Rgb(0x9aa0a6)};
  }
}

// Draws come from the generator that all scenery shares, so one draw more or less here changes
// everything that is placed afterwards.
Vec2 DrawSize(Rng& rng, const Zoning& zoning) {
  const float frontage = rng.Range(zoning.smallest.x, zoning.largest.x);
  return {frontage, rng.Range(zoning.smallest.y, zoning.largest.y)};
}

bool TryBuilding(Scenery& scenery, const District& district, Plot plot, float clearance,
                 bool onStreet) {
  const Vec2 at = Plan(plot.centre.position);
  // Claim must come last, because it takes the land when it succeeds; a plot refused for its
  // district must stay free for others.
  if (scenery.map.land.DistrictAt(at) != &district || !scenery.Claim(plot, clearance)) return false;
  // The plot is a copy, so the caller's keeps its old height.
  plot.centre.position.y = scenery.terrain.HeightAt(at) + Terrain::kBelowRoads + kKerbHeight;
  PlaceBuilding(scenery, GroupOf(district.region), plot,
                Design(scenery.rng, district, plot.centre.position, onStreet));
  return true;
}

void LineRoad(Scenery& scenery, const District& district, const Polyline& edge) {
  const Zoning zoning = ZoningOf(district.kind);
  // Each pass moves on by at least 4 m or by a building's frontage, so the loop ends. A refused
  // place draws a new size 4 m further on, where a smaller building may fit.
  for (float along = -4; along < edge.Length();) {
    const Vec2 size = DrawSize(scenery.rng, zoning);
    const float middle = along + size.x / 2;
    const MapPose kerb = MapPose::Facing(edge.PositionAt(middle), edge.DirectionAt(middle));
    // The turn of -90 makes the building face the road. In a village, a house 8 m deep has its
    // centre 9 + 4 = 13 m from the edge, which leaves its front at the 9 m setback.
    const Plot plot{kerb.Moved(zoning.setback + size.y / 2, 0, -90), size};
    if (!TryBuilding(scenery, district, plot, std::min(zoning.setback - 1, 6.0f), true)) {
      along += 4;
      continue;
    }
    // A car's space beside the front corner, 1.25 m from the side wall and reaching 3.5 m out in
    // front. That is why only setbacks above 8 m get one.
    const Plot drive{plot.centre.Moved(size.x / 2 + 2.5f, size.y / 2 + 1), {2.5f, 5}};
    if (zoning.setback > 8 && scenery.rng.Chance(0.45f) && scenery.Claim(drive, 4)) {
      PlaceParkedCar(scenery, scenery.OnGround(Plan(drive.centre.position), drive.centre.yaw));
    }
    // A village's gap of 8 m gives between 1.6 m and 8 m.
    along += size.x + scenery.rng.Range(0.2f, 1.0f) * zoning.gap;
  }
}

}  // namespace

void BuildTown(Scenery& scenery, const District& district) {
  if (district.kind == DistrictKind::Dunes) return;
  for (int road = 0; road < std::ssize(scenery.map.roads); ++road) {
    const Polyline& centre = scenery.map.roads[road].centre;
    // One point of the road near the plot is enough. LineRoad then walks the whole road, and
    // TryBuilding refuses the places outside the district.
    if (std::ranges::none_of(centre.Points(),
                             [&](Vec3 p) { return district.plot.DistanceTo(p) < 20; })) {
      continue;
    }
    // The right edges of the two directions are the two sides of the road.
    LineRoad(scenery, district, RightEdge(scenery.map, {road, true}));
    LineRoad(scenery, district, RightEdge(scenery.map, {road, false}));
  }
  const Zoning zoning = ZoningOf(district.kind);
  if (zoning.infill == 0) return;
  ForEachPoint(district.plot, zoning.infill, [&](Vec2 at) {
    const Vec2 size =
        DrawSize(scenery.rng, zoning) + (district.kind == DistrictKind::City ? 4.0f : 0.0f);
    // Up to 15% of the spacing, 5.7 m in a city, so that the grid doesn't show. The height is left
    // to TryBuilding.
    const Vec2 place = at + scenery.rng.InsideUnitCircle() * (zoning.infill * 0.15f);
    const float yaw = 90 * static_cast<float>(scenery.rng.Range(0, 4));
    TryBuilding(scenery, district, {{Lifted(place), yaw}, size}, 8, false);
  });
}

}  // namespace coachline
