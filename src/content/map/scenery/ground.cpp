// The land itself, its fields, the water, and the walls at the edge of the world.

#include "content/map/scenery/land_cover.h"
#include "content/map/scenery/scenery.h"
#include "content/map/scenery/surfaces.h"
#include "engine/physics/terrain_collider.h"
#include "vehicle/ground_materials.h"

namespace coachline {
namespace {

constexpr int kSamples = Terrain::kSamples;
constexpr float kWaterTile = 40;   // m
constexpr float kOpenSea = 600;    // m of water beyond the terrain, so that its edge is never seen
constexpr float kWallInset = 190;  // m from the terrain's edge
// Cells with all four corners below this height are left out of the drawn land.
constexpr float kSeenUnderWater = -1;  // m

// Makes one vertex for each terrain sample, then two triangles for each cell between them. Cells
// with a crop go to a second mesh with its own material. The collider takes the full grid of
// heights, so cells that are not drawn under water can still be hit.
void BuildLand(Scenery& scenery) {
  const Terrain& terrain = scenery.terrain;
  auto field = std::make_shared<HeightField>(
      HeightField{kSamples, kSamples, Terrain::kCellMetres, terrain.Heights(), 2, {}});
  field->layerWeights.reserve(static_cast<size_t>(kSamples) * kSamples);
  MeshBuilder land;
  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column) {
      const Vec3 at = terrain.Sample(column, row);
      const Vec3 normal = terrain.NormalOf(column, row);
      const LandCover cover = CoverAt(scenery.map.land, at, normal);
      land.vertices.push_back({at, normal, Plan(at) / 16.0f, PackColor(cover.color)});
      // Tyres take layer 0 for sand, and layer 1 has the rest.
      field->layerWeights.push_back(cover.sand);
    }
  }

  MeshBuilder crops;
  for (int row = 0; row + 1 < kSamples; ++row) {
    for (int column = 0; column + 1 < kSamples; ++column) {
      // Vertices were added row by row, so the neighbour in the next row is kSamples further on.
      // This numbering breaks if the first pass skips a sample.
      const auto near = static_cast<uint32_t>(row * kSamples + column);
      std::array<uint32_t, 4> corners{near, near + kSamples, near + kSamples + 1, near + 1};
      if (std::ranges::all_of(corners, [&](uint32_t corner) {
            return land.vertices[corner].position.y < kSeenUnderWater;
          })) {
        continue;
      }
      MeshBuilder* mesh = &land;
      // The crop is looked up once, at the middle of the cell, so a cell is either all crop or all
      // bare land.
      const Vec2 middle = Plan(land.vertices[near].position) + Terrain::kCellMetres / 2;
      if (const std::optional<Crop> crop = CropAt(scenery, middle)) {
        mesh = &crops.Tint(crop->color);
        // Crop cells get their own copies of the corners, because the colour belongs to the vertex
        // and the bare cells next door still use the originals. Swapping u and v turns the
        // furrows.
        for (uint32_t& corner : corners) {
          const Vertex& ground = land.vertices[corner];
          corner = crops.AddVertex(ground.position, ground.normal,
                                   crop->turned ? Vec2(ground.uv.y, ground.uv.x) : ground.uv);
        }
      }
      mesh->AddTriangle(corners[0], corners[1], corners[2]);
      mesh->AddTriangle(corners[0], corners[2], corners[3]);
    }
  }
  StaticBatch& batch = scenery.Batch(Group::Permanent);
  batch.Spread(Mesh(std::move(land.vertices), std::move(land.indices)), {surfaces::Earth(), false});
  batch.Spread(*crops.Build(), {surfaces::Crops(), false});
  scenery.Root(Group::Permanent)
      .AddChild("Terrain", {-kMapHalfSize, 0, -kMapHalfSize})
      .Add<TerrainCollider>(field)
      .SetMaterial(TerrainMaterial());
}

void BuildWater(Scenery& scenery) {
  MeshBuilder water;
  for (float z = -kMapHalfSize - kOpenSea; z < kMapHalfSize; z += kWaterTile) {
    for (float x = -kMapHalfSize - kOpenSea; x < kMapHalfSize; x += kWaterTile) {
      // The tile is probed at terrain-cell spacing, and one point below height 0 is enough to lay
      // water over all of it. The land hides the part that is too high.
      bool wet = false;
      ForEachPoint({{{x + kWaterTile / 2, 0, z + kWaterTile / 2}}, Vec2(kWaterTile)},
                   Terrain::kCellMetres, [&](Vec2 at) { wet |= scenery.terrain.HeightAt(at) < 0; });
      if (!wet) continue;
      const auto first = static_cast<uint32_t>(water.vertices.size());
      for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 at = Vec2(x, z) + corner * kWaterTile;
        // The tint comes from the bed under each corner and the texture from the place on the map,
        // so neighbouring tiles match along their edges although they share no vertices.
        water.Tint(WaterColor(scenery.terrain.HeightAt(at))).AddVertex(Lifted(at), kUp, at / 30.0f);
      }
      water.AddTriangle(first, first + 1, first + 2);
      water.AddTriangle(first, first + 2, first + 3);
    }
  }
  scenery.Batch(Group::Permanent).Spread(*water.Build(), {surfaces::Water(), false});
}

}  // namespace

void BuildGround(Scenery& scenery) {
  BuildLand(scenery);
  BuildWater(scenery);
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // The wall is 20 m thick and its middle lies 180 m in from the edge, which puts its inner face
    // at the 190 m of kWallInset. It starts at -20 to close off low ground too.
    const MapPose wall = MapPose{{0, -20, 0}, yaw}.Moved(0, kMapHalfSize - kWallInset + 10);
    scenery.Solid(Group::Permanent, wall, {kMapHalfSize * 2, 500, 20}).name = "WorldEdge";
  }
}

}  // namespace coachline
