#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

class SplinePath;

/// Holds a position along a path, in metres, and carries its object along at a signed speed.
class PathCart : public Component {
 public:
  static constexpr bool kCloneable = true;
  enum class UpdateMethod { Frame, PhysicsStep, LateFrame };

  Ref<SplinePath> m_Path;
  /// Only `PhysicsStep` makes the cart move by itself.
  UpdateMethod m_UpdateMethod = UpdateMethod::Frame;
  float m_Speed = 0;
  float m_Position = 0;

  void SetCartPosition(float distanceAlongPath);
  void FixedUpdate() override;

 private:
  size_t segment = 0;  // of the path's line where the cart was last put
};

/// What traffic needs to know of a lane; it sits beside the lane's path.
class PathDirection : public Component {
 public:
  /// `outgoint` runs towards larger path positions.
  enum class Direction { incoming, outgoint };

  Direction _Direction = Direction::outgoint;
  int _Priority = 0;        // the higher goes first where lanes meet
  Ref<PathCart> pathPoint;  // the lane's follower
  bool BusAiPath = false;   // reserved for buses
  bool BusinPath = false;   // a bus runs on it now
};

/// Keeps its cart at the point of its lane nearest to the bus, by turning back whenever the
/// distance grows, and hurrying on while it is out of range.
class PathFollowPlayer : public Component {
 public:
  int speed = 20;        // m/s, signed
  int distance = 200;    // m; the near range
  float repeatRate = 1;  // s; it evaluates twice in this time
  Ref<PathCart> Otherfollower;
  bool followOtherPath = false;

  void distanceToSpeed();
  void Start() override;

 private:
  float _distanceToPlayer = 0;
};

}  // namespace coachline
