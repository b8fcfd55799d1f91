/*
 * Gathers what the builders make and turns it into game objects. Drawings and props go into static
 * batches by group, paved surfaces also into two collision meshes, and walkable triangles and
 * blockers into the navigation mesh. A grid of taken cells keeps later builders off ground that
 * earlier ones have claimed. `BuildScenery` runs the builders in an order that decides who gets a
 * place first. `Finish` has to come once after them, because it builds the batches and moves the
 * collision meshes away.
 */
#include "content/map/scenery/scenery.h"

#include <algorithm>

#include "engine/navigation/nav_mesh.h"
#include "engine/render/text_3d.h"
#include "vehicle/ground_materials.h"

namespace coachline {
namespace {

constexpr float kChunkMetres = 100;
constexpr float kLotCellMetres = 2.5f;
constexpr int kLotCells = static_cast<int>(kMapHalfSize * 2 / kLotCellMetres);
constexpr float kTallestBlocker = 100;  // m; only the world's walls are taller
constexpr float kLowestLot = 1.2f;      // m above the water

}  // namespace

Scenery::Scenery(GameObject& world, const WorldMap& map, const Terrain& terrain)
    : map(map),
      terrain(terrain),
      batches(kGroupCount, StaticBatch(kChunkMetres)),
      navMesh(world.AddChild("NavigationMesh").Add<NavMeshSurface>()),
      taken(kLotCells * kLotCells) {
  // The names are matched to `Group` by index, so they must follow the order of the enumerators.
  const char* names[kGroupCount] = {"CityArea",    "PortArea",   "AirportArea", "OffroadArea",
                                    "CityDetails", "ParkedCars", "NightLights", "Landscape"};
  for (size_t i = 0; i < kGroupCount; ++i) roots[i] = &world.AddChild(names[i]);
  Root(Group::Night).tag = "no";
}

void Scenery::Draw(Group group, const MapPose& pose, const BatchStyle& style,
                   const Drawing& drawing) {
  // The chunk is chosen by the pose alone, so a drawing stays whole even if it reaches past the
  // chunk's 100 m.
  MeshBuilder& chunk = Batch(group).At(pose.position, style);
  drawing(chunk.Push(pose.position, {0, pose.yaw, 0}));
  // The builder is shared with later drawings, so the pose, tint and texture coordinates are put
  // back. A drawing must pop what it pushes, or this would undo the wrong transform.
  chunk.Pop().Tint(kWhite).Uv({});
}

void Scenery::Place(Group group, MeshPtr prop, const MapPose& pose, const BatchStyle& style,
                    float scale, Color tint) {
  Batch(group).Add(std::move(prop), Compose(pose.position, pose.Rotation(), Vec3(scale)), style,
                   tint);
}

GameObject& Scenery::Solid(Group group, const MapPose& base, Vec3 size) {
  // `base` is the foot, while a collider is centred on its object, hence the lift by half the
  // height.
  GameObject& solid = Root(group).AddChild("Solid", base.At(0, 0, size.y / 2), base.Rotation());
  solid.Add<BoxCollider>(size);
  // Low solids block paths only where the clearance is negative. The blocker is 0.3 m wider on
  // each side than the collider.
  if (size.y < kTallestBlocker && terrain.ClearanceAt(Plan(base.position)) < 0) {
    navMesh.AddBlocker({solid.WorldPose(), size + Vec3(0.6f, 0, 0.6f)});
  }
  return solid;
}

void Scenery::Pave(const MeshBuilder& surface, const MaterialPtr& material, bool dirt) {
  Batch(Group::Permanent).Spread(*surface.Build(), {material, false});
  CollisionMesh& collision = dirt ? unsealed : sealed;
  const auto first = static_cast<uint32_t>(collision.positions.size());
  for (const Vertex& vertex : surface.vertices) collision.positions.push_back(vertex.position);
  // Indices count from the surface's own first vertex, so they are shifted past those already
  // collected: with 100 there, index 2 becomes 102.
  for (const uint32_t index : surface.indices) collision.indices.push_back(first + index);
}

void Scenery::AddWalkable(const MeshBuilder& surface, int area) {
  const auto corner = [&](size_t i) { return surface.vertices[surface.indices[i]].position; };
  for (size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
    navMesh.AddTriangle(corner(i), corner(i + 1), corner(i + 2), area);
  }
}

void Scenery::Sign(Group group, const MapPose& pose, std::string text, Vec2 size, Color color) {
  Text3D& label = Root(group).AddChild("Sign", pose.position, pose.Rotation()).Add<Text3D>();
  label.text = std::move(text);
  label.maxWidth = size.x;
  label.height = size.y;
  label.color = color;
}

size_t Scenery::CellOf(Vec2 at) {
  // The map's middle is at zero, so half its size is added first. A point 10 m in from the low
  // border falls in cell 4, and points beyond the map count towards the cells at its edge.
  const glm::ivec2 cell =
      glm::clamp(glm::ivec2((at + kMapHalfSize) / kLotCellMetres), 0, kLotCells - 1);
  return static_cast<size_t>(cell.y) * kLotCells + static_cast<size_t>(cell.x);
}

bool Scenery::Claim(const Plot& plot, float clearance) {
  bool free = IsFree(Plan(plot.centre.position));
  if (free) {
    // The visit cannot be cut short, so once `free` is false the remaining points skip their
    // tests.
    ForEachPoint(plot, 4, [&](Vec2 at) {
      free = free && IsFree(at) && terrain.ClearanceAt(at) >= clearance &&
             terrain.HeightAt(at) > kLowestLot;
    });
  }
  // Neighbours may stand wall to wall, so the cells along the edge stay free.
  if (free) Reserve({plot.centre, glm::max(plot.size - kLotCellMetres * 1.6f, 0.0f)});
  return free;
}

void Scenery::Reserve(const Plot& plot) {
  // Points 1.75 m apart are at most 2.47 m apart diagonally, less than a cell of 2.5 m, so no cell
  // inside the plot is missed however it is turned.
  ForEachPoint(plot, kLotCellMetres * 0.7f, [&](Vec2 at) { taken[CellOf(at)] = true; });
}

void Scenery::Finish() {
  for (size_t i = 0; i < kGroupCount; ++i) batches[i].Build(*roots[i]);
  navMesh.Trim();
  for (CollisionMesh* collision : {&sealed, &unsealed}) {
    // Spare capacity is dropped before the move, since the colliders would otherwise take it over.
    collision->positions.shrink_to_fit();
    collision->indices.shrink_to_fit();
  }
  GameObject& landscape = Root(Group::Permanent);
  landscape.AddChild("Roads").Add<MeshCollider>(std::move(sealed.positions),
                                                std::move(sealed.indices));
  landscape.AddChild("DirtRoads")
      .Add<MeshCollider>(std::move(unsealed.positions), std::move(unsealed.indices))
      .SetMaterial(DirtRoadMaterial());
}

void ForEachPoint(const Plot& plot, float spacing, const std::function<void(Vec2)>& visit) {
  // Rounding up keeps the real spacing at or below the one asked for, with points on both edges:
  // 13 m at a spacing of 4 gives steps of 3.25 m and five points. At least one step avoids a
  // division by zero.
  const glm::ivec2 steps = glm::max(glm::ivec2(glm::ceil(plot.size / spacing)), 1);
  const Vec2 corner = Plan(plot.centre.At(-plot.size.x / 2, -plot.size.y / 2));
  const Vec2 across = Plan(plot.centre.Right()) * (plot.size.x / static_cast<float>(steps.x));
  const Vec2 along = Plan(plot.centre.Forward()) * (plot.size.y / static_cast<float>(steps.y));
  for (int row = 0; row <= steps.y; ++row) {
    for (int column = 0; column <= steps.x; ++column) {
      visit(corner + across * static_cast<float>(column) + along * static_cast<float>(row));
    }
  }
}

void ForEachPose(const Polyline& line, float spacing,
                 const std::function<void(const MapPose&)>& visit) {
  const int count = RoundToInt(line.Length() / spacing);
  for (int i = 0; i < count; ++i) {
    // Poses sit in the middle of equal shares, which keeps them off the ends: 100 m at a spacing
    // of 17 gives six, the first at 8.3 m. A line shorter than half the spacing gets none.
    const float along = line.Length() * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    visit(MapPose::Facing(line.PositionAt(along), line.DirectionAt(along)));
  }
}

Polyline RightEdge(const WorldMap& map, Way way) {
  const Road& road = map.roads[way.road];
  // Reversing the line first makes the offset fall on the right as seen by a driver going that
  // way.
  return (way.forward ? road.centre : road.centre.Reversed())
      .Offset(ProfileOf(road.kind).halfWidth);
}

// The order matters: claims made earlier win, so a port takes its ground before `BuildTown` fills
// the same district. The builders also share one random source, so moving a call changes what
// follows. `Finish` is left to the caller.
void BuildScenery(Scenery& scenery) {
  BuildRoads(scenery);
  BuildYards(scenery);
  BuildRoadside(scenery);
  BuildLandmarks(scenery);
  for (const District& district : scenery.map.land.districts) {
    if (district.kind == DistrictKind::Port) BuildPort(scenery, district);
    if (district.kind == DistrictKind::Airport) BuildAirport(scenery, district);
    BuildTown(scenery, district);
  }
  BuildGround(scenery);
  BuildWoods(scenery);
}

}  // namespace coachline
