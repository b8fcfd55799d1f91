#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/map/terrain.h"
#include "content/map/world_map.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/static_batch.h"
#include "engine/scene/game_object.h"

namespace coachline {

class NavMeshSurface;

/// The roots that scenery hangs under, so that the game can show and hide it by the group. The
/// first four are the regions; nothing that a bus drives on may be in those.
enum class Group { City, Port, Airport, Offroad, CityDetails, ParkedCars, Night, Permanent };
inline Group GroupOf(Region region) { return static_cast<Group>(region); }

/// The world while it is being dressed: where shapes and solids go, and which land is taken.
class Scenery {
 public:
  using Drawing = std::function<void(MeshBuilder&)>;

  Scenery(GameObject& world, const WorldMap& map, const Terrain& terrain);

  GameObject& Root(Group group) const { return *roots[static_cast<size_t>(group)]; }
  StaticBatch& Batch(Group group) { return batches[static_cast<size_t>(group)]; }

  /// Draws shapes in the axes of a pose.
  void Draw(Group group, const MapPose& pose, const BatchStyle& style, const Drawing& drawing);
  void Place(Group group, MeshPtr prop, const MapPose& pose, const BatchStyle& style,
             float scale = 1, Color tint = kWhite);
  /// Adds an invisible box that stands on a pose.
  GameObject& Solid(Group group, const MapPose& base, Vec3 size);
  /// Draws a surface given in world coordinates, and makes it part of the drivable collider.
  void Pave(const MeshBuilder& surface, const MaterialPtr& material, bool dirt = false);
  /// Adds a surface to the navigation mesh.
  void AddWalkable(const MeshBuilder& surface, int area);
  /// Lettering that is read by someone who faces the same way as `pose`.
  void Sign(Group group, const MapPose& pose, std::string text, Vec2 size, Color color = kWhite);

  /// Takes a plot of dry land that is free and lies `clearance` metres from all paving.
  bool Claim(const Plot& plot, float clearance);
  void Reserve(const Plot& plot);
  bool IsFree(Vec2 at) const { return !taken[CellOf(at)]; }
  MapPose OnGround(Vec2 at, float yaw = 0) const { return {terrain.Ground(at), yaw}; }

  /// Makes the chunks and the road colliders.
  void Finish();

  const WorldMap& map;
  const Terrain& terrain;
  Rng rng{20};

 private:
  static constexpr size_t kGroupCount = static_cast<size_t>(Group::Permanent) + 1;
  static size_t CellOf(Vec2 at);

  std::array<GameObject*, kGroupCount> roots{};
  std::vector<StaticBatch> batches;
  NavMeshSurface& navMesh;
  CollisionMesh sealed;
  CollisionMesh unsealed;
  std::vector<bool> taken;
};

/// Calls `visit` for points `spacing` apart all over a rectangle, its edges included.
void ForEachPoint(const Plot& plot, float spacing, const std::function<void(Vec2)>& visit);
/// Calls `visit` for evenly spread poses along a line, about `spacing` apart and clear of its ends.
void ForEachPose(const Polyline& line, float spacing,
                 const std::function<void(const MapPose&)>& visit);
/// A road's right edge, for someone who drives that way.
Polyline RightEdge(const WorldMap& map, Way way);

/// Builds the whole visible and solid world under the scenery's roots. Each function below adds one
/// kind of thing; those that claim land come before those that fill what is left.
void BuildScenery(Scenery& scenery);
void BuildRoads(Scenery& scenery);
void BuildRoadside(Scenery& scenery);
void BuildYards(Scenery& scenery);
void BuildPort(Scenery& scenery, const District& district);
void BuildAirport(Scenery& scenery, const District& district);
void BuildTown(Scenery& scenery, const District& district);
void BuildLandmarks(Scenery& scenery);
void BuildGround(Scenery& scenery);
void BuildWoods(Scenery& scenery);

}  // namespace coachline
