#pragma once

#include <vector>

#include "content/map/world_map.h"

namespace coachline {

/// The land as a grid of heights, cut and filled to carry the roads, yards and open grounds.
class Terrain {
 public:
  static constexpr float kCellMetres = 10;
  static constexpr int kSamples = static_cast<int>(kMapHalfSize * 2 / kCellMetres) + 1;
  static constexpr float kBelowRoads = 0.16f;  ///< Metres, so that it never shows through them.

  explicit Terrain(const WorldMap& map);

  /// The height of the ground's triangles, under any road that lies there.
  float HeightAt(Vec2 at) const;
  Vec3 Ground(Vec2 at) const { return Lifted(at, HeightAt(at)); }
  /// Metres to the edge of the nearest road, yard or open ground, up to about 50.
  float ClearanceAt(Vec2 at) const;

  Vec3 Sample(int column, int row) const;
  Vec3 NormalOf(int column, int row) const;
  const std::vector<float>& Heights() const { return heights; }

 private:
  /// Calls `measure(point)`, which gives the metres to a piece of paving and its height there, for
  /// the samples around a place, and keeps the nearest paving of each.
  template <typename Measure>
  void Pave(Vec3 middle, float radius, bool spans, Measure measure);
  void PaveStrip(Vec3 from, Vec3 to, float halfWidth, bool spans);
  void PavePlot(const Plot& plot);

  struct Paving {
    float distance = 60;
    float height = 0;
    bool spans = false;  ///< A bridge, under which the land is not filled.
  };

  std::vector<float> heights;
  std::vector<Paving> paving;    // while it is made
  std::vector<float> clearance;  // the nearest paving's distance, at each sample
};

}  // namespace coachline
