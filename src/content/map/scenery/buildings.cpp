/*
 * Builds a house, shed or tower block from boxes, panels and textured walls, and gives it one
 * solid box. PlaceBuilding works upwards in the plot's own frame: plinth, shop floor, upper walls,
 * door, then a pitched or flat roof. Its random choices come from the scenery's shared generator,
 * so adding or reordering one changes everything that is drawn by lot afterwards.
 */
#include "content/map/scenery/buildings.h"

namespace coachline {
namespace {

constexpr float kPlinthDepth = 3;  // m

void DrawFlatRoof(MeshBuilder& b, Rng& rng, Vec2 size, float height, const Building& building) {
  b.Tint(Lerp(building.wall, kWhite, 0.5f))
      .Box({0, height + 0.3f, 0}, {size.x + 0.7f, 0.6f, size.y + 0.7f});
  // The panel lies just above the slab and stops 0.4 m short of the walls, so the paler slab shows
  // as a rim around it.
  b.Tint(building.roofColor).Panel({0, height + 0.66f, 0}, size - 0.8f, kUp);
  const Vec2 at = rng.InsideUnitCircle() * size * 0.2f;
  b.Tint(Rgb(0xc4c2be)).Box({at.x, height + 1.7f, at.y}, {size.x * 0.25f, 2.2f, size.y * 0.25f});
}

void DrawAwning(MeshBuilder& b, Rng& rng, Vec2 size) {
  static constexpr Color kCloths[] = {Rgb(0xd9564a), Rgb(0x3f8fb8), Rgb(0xe9b23c), Rgb(0x4c9a68)};
  const float x = size.x / 2 - 0.6f;
  const float z = size.y / 2;
  const Vec3 a(x, kStoreyHeight + 0.1f, z + 1.5f), c(-x, kStoreyHeight + 0.8f, z);
  const Vec3 wallRight(x, c.y, z), edgeLeft(-x, a.y, a.z);
  // The same four corners are drawn again in reverse order, so the cloth shows from below as well
  // as from above.
  b.Tint(rng.Pick(kCloths)).Quad(a, wallRight, c, edgeLeft).Quad(edgeLeft, c, wallRight, a);
}

}  // namespace

// Draws one slope and one end, then repeats them after a half turn. `hip` is how far the ridge
// stops short of each end: on a 13 by 9 m house the eaves reach 7 m from the middle, so a hip of
// 4.5 leaves a ridge of 2.5 each way, and 0 gives upright gables.
void DrawPitchedRoof(MeshBuilder& b, Vec2 size, float eaves, float rise, float hip, Color tiles,
                     Color gable) {
  const Vec2 half = size / 2.0f + 0.5f;
  // Without the lower limit, a plot shorter than its hips would swap the ridge's ends and cross
  // the slopes.
  const float ridge = std::max(half.x - hip, 0.05f);
  for (const float turn : {0.0f, 180.0f}) {
    b.Push({0, eaves, 0}, {0, turn, 0});
    b.Tint(tiles).Quad({-half.x, 0, -half.y}, {-ridge, rise, 0}, {ridge, rise, 0},
                       {half.x, 0, -half.y});
    b.Tint(hip > 0 ? tiles : gable)
        .Triangle({half.x, 0, -half.y}, {ridge, rise, 0}, {half.x, 0, half.y});
    b.Pop();
  }
  b.Tint(gable.Shaded(0.7f)).Panel({0, eaves, 0}, half * 2.0f, -kUp);
}

void PlaceBuilding(Scenery& scenery, Group group, const Plot& plot, const Building& building) {
  Rng& rng = scenery.rng;
  const Vec2 size = plot.size;
  const float height = static_cast<float>(building.storeys) * kStoreyHeight;
  scenery.Draw(group, plot.centre, BuildingStyle(), [&](MeshBuilder& b) {
    const size_t first = b.vertices.size();
    const int bay = rng.Range(0, 16);
    Blank(b)
        .Tint(Rgb(0xa59e92))
        .Box({0, -kPlinthDepth / 2, 0}, {size.x + 0.3f, kPlinthDepth, size.y + 0.3f});
    if (building.shops) {
      DrawWalls(b.Tint(kWhite), kZero, size, 1,
                rng.Chance(0.5f) ? Facade::Shops : Facade::MoreShops, bay);
      if (rng.Chance(0.6f)) DrawAwning(b, rng, size);
    }
    const int ground = building.shops ? 1 : 0;
    DrawWalls(b.Tint(building.wall), kUp * (kStoreyHeight * static_cast<float>(ground)), size,
              building.storeys - ground, building.facade, bay);
    if (!building.shops && building.facade != Facade::Shed) {
      b.Tint(Rgb(0x6b4630)).Panel({0, 1.25f, size.y / 2 + 0.06f}, {1.5f, 2.5f}, kForward);
    } else if (!building.shops) {
      b.Tint(Rgb(0x55606a)).Panel({0, 2.3f, size.y / 2 + 0.06f}, {size.x * 0.35f, 4.6f}, kForward);
    }
    // Shading begins at this building's first vertex, so that earlier shapes in the builder keep
    // their colours. The roof is drawn later and stays unshaded.
    b.ShadeByHeight(plot.centre.position.y, plot.centre.position.y + 9, 0.16f, first);

    if (building.roof == Roof::Gable || building.roof == Roof::Hipped) {
      const float rise = std::min(size.y * 0.3f, 4.0f);
      DrawPitchedRoof(b, size, height, rise, building.roof == Roof::Hipped ? size.y / 2 : 0,
                      building.roofColor, building.wall);
      b.Tint(building.wall.Shaded(0.8f))
          .Box({size.x * 0.2f, height + rise * 0.8f, 1}, {0.9f, rise * 0.8f, 0.9f});
      // Leaves only the drawing function; the solid box below is still made.
      return;
    }
    DrawFlatRoof(b, rng, size, height, building);
    if (building.roof != Roof::Stepped) return;
    // The set-back part grows with the block: 12 storeys get 2 + 12 / 5 = 4 more.
    const int extra = 2 + building.storeys / 5;
    const float top = height + static_cast<float>(extra) * kStoreyHeight;
    DrawWalls(b.Tint(building.wall), kUp * height, size * 0.62f, extra, building.facade, bay);
    DrawFlatRoof(b, rng, size * 0.62f, top, building);
    b.Tint(Rgb(0xd8d8d8)).Cylinder(kUp * top, kUp * (top + 13), 0.35f, 0.05f, 4, false);
  });
  MapPose base = plot.centre;
  base.position.y -= kPlinthDepth;
  scenery.Solid(group, base, {size.x, height + kPlinthDepth, size.y});
}

}  // namespace coachline
