/*
 * Turns ground triangles and blockers into Detour's data for one navigation tile. BakeTile
 * rasterizes the ground into a heightfield, erodes it, cuts the blockers out and builds regions,
 * contours and meshes, which Pack hands to Detour. The order is fixed, as each stage reads what
 * the one before it left. Calls share no state, and a tile without ground or with a failed stage
 * comes back empty.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/bounds.h"

namespace coachline {
namespace {

constexpr float kCellHeight = 0.03f;  // m
constexpr int kBorderCells = static_cast<int>(kNavTileMargin / kNavCellMetres);
constexpr int kHeadroomCells = 60;
constexpr int kStepCells = 11;   // a kerb is no obstacle
constexpr int kRadiusCells = 1;  // kept clear of every edge
constexpr int kLongestEdgeCells = 48;
constexpr int kCornersPerPolygon = 6;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Block(rcContext& context, const NavBlocker& blocker, rcCompactHeightfield& field) {
  const Vec3 half = blocker.size / 2.0f;
  std::array<Vec3, 4> outline{Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)};
  for (Vec3& corner : outline)
    corner = blocker.pose.position + blocker.pose.rotation * (corner * half);
  const float y = blocker.pose.position.y;
  // The range starts a metre under the blocker's base, so that ground a little below it is cut
  // too. A blocker 2 m high centred at y = 1 cuts from -1 to 2. The rotation doesn't enter here,
  // so the heights fit a blocker that is turned only about the vertical.
  rcMarkConvexPolyArea(&context, glm::value_ptr(outline[0]), 4, y - half.y - 1, y + half.y,
                       RC_NULL_AREA, field);
}

BakedTile Pack(glm::ivec2 tile, rcPolyMesh& mesh, const rcPolyMeshDetail& detail) {
  for (int i = 0; i < mesh.npolys; ++i) {
    // Undoes the 1 that BakeTile added for Recast. Area 2 arrives as 3, becomes 2 again and gets
    // flag 4; areas must stay below 16 to have a bit in the flags.
    --mesh.areas[i];
    mesh.flags[i] = static_cast<unsigned short>(1 << mesh.areas[i]);
  }
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.walkableHeight = kHeadroomCells * kCellHeight;
  params.walkableRadius = kRadiusCells * kNavCellMetres;
  params.walkableClimb = kStepCells * kCellHeight;
  params.tileX = tile.x;
  params.tileY = tile.y;
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = kNavCellMetres;
  params.ch = kCellHeight;
  BakedTile baked;
  // Detour allocates the data, so it must be released with dtFree.
  return dtCreateNavMeshData(&params, &baked.data, &baked.size) ? baked : BakedTile{};
}

}  // namespace

BakedTile BakeTile(glm::ivec2 tile, const std::vector<NavTriangle>& ground,
                   const std::vector<NavBlocker>& blockers) {
  Bounds heights;
  for (const NavTriangle& triangle : ground) {
    for (const Vec3& corner : triangle.corners) heights.Add(corner);
  }
  if (heights.Empty()) return {};
  // The margin lies on both sides: tile 2 spans 64 to 96 m and is baked from 63 to 97. Those 34 m
  // are the 136 cells of kCells, 128 and a border of 4 at each end.
  const Vec2 low = Vec2(tile) * kNavTileMetres - kNavTileMargin;
  const Vec2 high = low + kNavTileMetres + 2 * kNavTileMargin;
  const Vec3 min(low.x, heights.min.y - 1, low.y), max(high.x, heights.max.y + 3, high.y);
  constexpr int kCells = kNavTileCells + 2 * kBorderCells;

  rcContext context(false);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  if (!rcCreateHeightfield(&context, *solid, kCells, kCells, glm::value_ptr(min),
                           glm::value_ptr(max), kNavCellMetres, kCellHeight)) {
    return {};
  }
  for (NavTriangle triangle : ground) {
    // Recast rounds heights up and adds a cell, and keeps area 0 for what can't be walked.
    for (Vec3& corner : triangle.corners) corner.y -= kCellHeight * 1.5f;
    const auto& [a, b, c] = triangle.corners;
    rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                        static_cast<unsigned char>(triangle.area + 1), *solid, kStepCells);
  }
  // Erosion comes before the blockers, so the clearance is taken from the ground's own edges and
  // isn't added around what the blockers cut.
  if (!rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *solid, *open) ||
      !rcErodeWalkableArea(&context, kRadiusCells, *open)) {
    return {};
  }
  for (const NavBlocker& blocker : blockers) Block(context, blocker, *open);
  // Stops at the first stage that fails. Ground that is wholly blocked or eroded leaves no
  // contours, which counts as a failure too.
  const bool built = rcBuildRegionsMonotone(&context, *open, kBorderCells, 8, 400) &&
                     rcBuildContours(&context, *open, 1.3f, kLongestEdgeCells, *contours) &&
                     contours->nconts > 0 &&
                     rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *mesh) &&
                     rcBuildPolyMeshDetail(&context, *mesh, *open, 3, kCellHeight * 2, *detail);
  return built ? Pack(tile, *mesh, *detail) : BakedTile{};
}

}  // namespace coachline
