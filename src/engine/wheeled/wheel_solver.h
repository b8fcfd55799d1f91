#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/system.h"

namespace coachline {

class RigidBody;
class WheelCollider;

/// Works out every vehicle's spring and tyre impulses. Tyres are solved together, as limits on the
/// body's velocity rather than as forces, so a braked vehicle stands still on a slope.
class WheelSolver : public System {
 public:
  WheelSolver();
  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);

 private:
  struct Tyre;

  void Solve(float seconds);
  static void SolveVehicle(RigidBody& body, std::vector<Tyre>& tyres, float seconds);
  static void ShareWeight(const RigidBody& body, std::vector<Tyre>& tyres);
  static void FindGround(const RigidBody& body, Tyre& tyre, float seconds);
  static void PushAgainstSlip(RigidBody& body, Tyre& tyre, float seconds);
  static void TurnWheel(const RigidBody& body, Tyre& tyre, float seconds);

  std::vector<WheelCollider*> wheels;
};

}  // namespace coachline
