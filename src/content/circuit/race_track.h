#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/ref.h"

namespace coachline::circuit {

/// The circuit of assets/circuit.json, scaled to the length of a lap. It is level, and starts at
/// the origin along +z.
struct RaceTrack {
  static constexpr float kHalfWidth = 7.5f;  // m
  static constexpr float kBarrier = 17;      // m from the middle

  RaceTrack();
  int Count() const { return static_cast<int>(points.size()); }
  /// Beside a point of the centre line, whose index may run round the loop.
  Vec3 At(int index, float right = 0, float up = 0) const;
  /// Degrees a metre; positive to the right.
  float Bend(int index) const;
  float DistanceTo(Vec3 place) const;

  int laps = 0;
  std::vector<Vec3> points;
};

/// Road, kerbs, barriers and the ground, with their colliders, and the line on the map.
void BuildRoadway(const RaceTrack& track, GameObject& parent);
/// Hills, trees, stands, pits and the gantry. Returns the gantry's start lamps.
MeshRenderer& BuildSurroundings(const RaceTrack& track, GameObject& parent);

}  // namespace coachline::circuit
