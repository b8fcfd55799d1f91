#pragma once

#include "engine/navigation/nav_mesh.h"

namespace coachline {

/// Walks its object over the navigation mesh to a destination. Agents don't avoid one another.
class NavMeshAgent : public Component {
 public:
  float speed = 1;             ///< m/s
  float angularSpeed = 420;    ///< Degrees per second; 0 leaves the turning to others.
  float stoppingDistance = 0;  ///< m short of the destination
  AreaMask areaMask = kAllAreas;
  bool isStopped = false;  ///< It stands, and keeps its path.

  /// Returns false, and changes nothing, when it is switched off or the place is not finite.
  /// Setting the same place again is cheap. Where it can't get there, it goes as near as it can.
  bool SetDestination(Vec3 place);
  Vec3 Destination() const { return destination; }
  void ResetPath();
  /// Puts it on the mesh near a place, without a path.
  void Warp(Vec3 place);

  bool HasPath() const { return next < path.corners.size(); }
  const NavPath& Path() const { return path; }
  /// Metres to the end of its path.
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity; }

  void Update() override;
  void OnDisable() override { ResetPath(); }

 private:
  void Plan();

  NavPath path;
  size_t next = 0;
  Vec3 destination{0};
  Vec3 leftAt{0};  // where it last put its object, to notice being moved by others
  Vec3 velocity{0};
};

/// While it is enabled, paths lead round this box, where it stood when it was enabled.
class NavMeshObstacle : public Component {
 public:
  explicit NavMeshObstacle(Vec3 boxSize = kOne, Vec3 boxCenter = kZero)
      : size(boxSize), center(boxCenter) {}

  Vec3 size;
  Vec3 center;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<NavMeshSurface> surface;
  int blocker = 0;
};

}  // namespace coachline
