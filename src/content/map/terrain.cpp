/*
 * Fits the natural land to the paving laid over it, then answers height, clearance and normal
 * queries from the result. The constructor works in a fixed order: `Pave` records the nearest
 * piece of road, junction or plot for each sample around it, the grading pass turns those records
 * into heights, and the distances are kept as clearance. Queries only read those two arrays.
 * `IndexOf` clamps to the border samples, so a place off the map still gets an answer.
 */
#include "content/map/terrain.h"

#include <algorithm>

namespace coachline {
namespace {

// Every corner of a cell that paving touches must be level with it.
constexpr float kLevelReach = Terrain::kCellMetres * 1.45f;
constexpr float kSlopeReach = 52;  // m from paving at which the land is its own again

int IndexOf(int column, int row) {
  constexpr int kLast = Terrain::kSamples - 1;
  return std::clamp(row, 0, kLast) * Terrain::kSamples + std::clamp(column, 0, kLast);
}

Vec2 PlaceOf(int column, int row) {
  return Vec2(column, row) * Terrain::kCellMetres - kMapHalfSize;
}
Vec2 GridOf(Vec2 at) { return (at + kMapHalfSize) / Terrain::kCellMetres; }

/// Blends a value over the triangle that holds a place, as the collider splits its cells.
template <typename ValueOf>
float OverTriangle(Vec2 at, ValueOf valueOf) {
  // The larger part of `t` picks the triangle's third corner. For t = (0.7, 0.2) that is the one
  // at column + 1, and the weights are 0.3 near, 0.5 side and 0.2 far.
  const glm::ivec2 cell(glm::floor(GridOf(at)));
  const Vec2 t = GridOf(at) - Vec2(cell);
  const float near = valueOf(IndexOf(cell.x, cell.y));
  const float far = valueOf(IndexOf(cell.x + 1, cell.y + 1));
  const float side = valueOf(t.x > t.y ? IndexOf(cell.x + 1, cell.y) : IndexOf(cell.x, cell.y + 1));
  return near + (side - near) * std::max(t.x, t.y) + (far - side) * std::min(t.x, t.y);
}

}  // namespace

template <typename Measure>
void Terrain::Pave(Vec3 middle, float radius, bool spans, Measure measure) {
  const glm::ivec2 low(GridOf(Plan(middle) - (radius + kSlopeReach)));
  const glm::ivec2 high(glm::ceil(GridOf(Plan(middle) + (radius + kSlopeReach))));
  for (int row = low.y; row <= high.y; ++row) {
    for (int column = low.x; column <= high.x; ++column) {
      const auto [distance, height] = measure(PlaceOf(column, row));
      Paving& nearest = paving[IndexOf(column, row)];
      // Distances inside a strip are negative, so where strips overlap the one that holds the
      // sample deepest wins. A tie keeps the piece laid first.
      if (distance < nearest.distance) nearest = {distance, height, spans};
    }
  }
}

void Terrain::PaveStrip(Vec3 from, Vec3 to, float halfWidth, bool spans) {
  const Vec2 run = Plan(to - from);
  Pave((from + to) / 2.0f, Length(run) / 2 + halfWidth, spans, [&](Vec2 at) {
    // The ends must differ in plan, because the squared length of `run` divides here.
    const Vec3 closest = Lerp(from, to, glm::dot(at - Plan(from), run) / glm::dot(run, run));
    return std::pair(Distance(at, Plan(closest)) - halfWidth, closest.y);
  });
}

void Terrain::PavePlot(const Plot& plot) {
  Pave(plot.centre.position, Length(plot.size) / 2, false,
       [&](Vec2 at) { return std::pair(plot.DistanceTo(Lifted(at)), plot.centre.position.y); });
}

// `paving` takes its size from `heights`, so `heights` must stay declared first in the class.
Terrain::Terrain(const WorldMap& map) : heights(kSamples * kSamples), paving(heights.size()) {
  for (const Road& road : map.roads) {
    const std::vector<Vec3>& points = road.centre.Points();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      PaveStrip(points[i], points[i + 1], ProfileOf(road.kind).halfWidth, road.bridge[i]);
    }
  }
  for (const Junction& junction : map.junctions) {
    for (const Arm& arm : junction.arms) {
      if (arm.corner.Empty()) continue;
      PaveStrip(junction.position, arm.mouth.position, arm.halfWidth, false);
      PaveStrip(junction.position, arm.corner.PositionAt(arm.corner.Length() / 2), 1, false);
    }
  }
  for (const Yard& yard : map.yards) PavePlot(yard.Premises());
  for (const OpenGround& ground : map.grounds) PavePlot(ground.plot);

  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column) {
      const Paving& nearest = paving[IndexOf(column, row)];
      const float natural = map.land.Height(PlaceOf(column, row));
      // Within 14.5 m of paving the ground lies 0.16 m under it, and from 52 m on it is natural. A
      // sample that no paving reached keeps a distance of 60, so its height of 0 has no effect.
      const float graded = Lerp(nearest.height - kBelowRoads, natural,
                                SmoothRise(kLevelReach, kSlopeReach, nearest.distance));
      // Embankments stay out of the river's bed.
      const bool open = nearest.spans || (natural < 0 && nearest.distance > kLevelReach);
      // An open sample may be cut but not filled: with a graded height of 4, a bed at -3 stays at
      // -3 and a bank at 6 comes down to 4.
      heights[IndexOf(column, row)] = open ? std::min(natural, graded) : graded;
    }
  }
  // Only the distances are asked for later.
  clearance.reserve(paving.size());
  for (const Paving& nearest : paving) clearance.push_back(nearest.distance);
  paving = {};
}

float Terrain::HeightAt(Vec2 at) const {
  return OverTriangle(at, [&](int index) { return heights[index]; });
}

float Terrain::ClearanceAt(Vec2 at) const {
  return OverTriangle(at, [&](int index) { return clearance[index]; });
}

Vec3 Terrain::Sample(int column, int row) const {
  return Lifted(PlaceOf(column, row), heights[IndexOf(column, row)]);
}

Vec3 Terrain::NormalOf(int column, int row) const {
  return glm::normalize(
      Vec3(heights[IndexOf(column - 1, row)] - heights[IndexOf(column + 1, row)], 2 * kCellMetres,
           heights[IndexOf(column, row - 1)] - heights[IndexOf(column, row + 1)]));
}

}  // namespace coachline
