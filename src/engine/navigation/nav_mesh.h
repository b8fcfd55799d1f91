#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/game_object.h"

namespace coachline {

/// A set of navigation areas 0 to 15, one bit each.
using AreaMask = uint32_t;
inline constexpr AreaMask kAllAreas = 0xffff;

/// A point on the navigation mesh.
struct NavHit {
  Vec3 position{0};
  int area = 0;
};

/// A walk over the navigation mesh.
struct NavPath {
  std::vector<Vec3> corners;  ///< From start to end; empty if either is off the mesh.
  bool complete = false;      ///< Otherwise it ends as near to the goal as it could get.
  bool pending = false;       ///< Tiles that may help are still to be baked: ask again.
};

/// An upright box that nobody can walk through.
struct NavBlocker {
  Pose pose;  ///< Of its middle.
  Vec3 size{0};
};

/// The scene's walkable ground, in world coordinates. It is baked a tile at a time, when a query
/// first needs that tile, so a large world costs nothing to load.
class NavMeshSurface : public Component {
 public:
  NavMeshSurface();
  ~NavMeshSurface() override;

  /// The surface that was shown last, or null.
  static NavMeshSurface* Active();

  /// Where triangles overlap, the higher area number counts. Steep ones are left out.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area);
  /// Gives back the room that the tiles' lists of ground grew into, once the ground is laid.
  void Trim();
  /// Returns a number for `RemoveBlocker`.
  int AddBlocker(const NavBlocker& blocker);
  void RemoveBlocker(int number);

  /// The nearest point of those areas within `maxDistance`.
  std::optional<NavHit> SamplePosition(Vec3 near, float maxDistance, AreaMask areas = kAllAreas);
  NavPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);
  /// Waits for the tiles that are being baked ahead of the queries, which change no answer.
  void FinishBakingAhead();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// The same queries on the scene's surface; without one they find nothing.
namespace navigation {

std::optional<NavHit> SamplePosition(Vec3 near, float maxDistance, AreaMask areas = kAllAreas);
NavPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);

}  // namespace navigation
}  // namespace coachline
