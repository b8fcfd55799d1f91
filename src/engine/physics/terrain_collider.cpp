/*
 * Builds Bullet terrain from a shared height field, looks up ground layer weights by position, and
 * remembers the terrain enabled last for `Active`.
 */
#include "engine/physics/terrain_collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/proxies.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {
Ref<TerrainCollider> shownLast;
}

TerrainCollider* TerrainCollider::Active() {
  // Null once that terrain has no proxy, even if one shown earlier is still enabled.
  return shownLast && shownLast->Proxy() ? shownLast.Get() : nullptr;
}

void TerrainCollider::OnEnable() {
  Collider::OnEnable();
  shownLast = this;
}

std::vector<float> TerrainCollider::LayerWeightsAt(Vec3 position) const {
  const int kept = field->layerCount - 1;
  // A single layer needs no stored weights and ends up with 1; several layers without them give an
  // empty result.
  if (kept < 0 || (kept > 0 && field->layerWeights.empty())) return {};
  const Vec3 cell = (position - Owner().Position()) / field->cellSize;
  const long column = std::clamp<long>(std::lround(cell.x), 0, field->columns - 1);
  const long row = std::clamp<long>(std::lround(cell.z), 0, field->rows - 1);
  // With 10 columns and 3 layers, row 2, column 4 starts at (2 * 10 + 4) * 2 = 48.
  const auto first = field->layerWeights.begin() + (row * field->columns + column) * kept;
  std::vector<float> weights(first, first + kept);
  float rest = 1;
  for (const float weight : weights) rest -= weight;
  weights.push_back(rest);
  return weights;
}

ColliderShape TerrainCollider::BuildShape(Vec3) const {
  const auto [lowest, highest] = std::ranges::minmax(field->heights);
  constexpr int kUpAxis = 1;
  // Bullet reads the heights through this pointer without copying them, so the field must outlive
  // the shape.
  auto terrain = std::make_unique<btHeightfieldTerrainShape>(
      field->columns, field->rows, field->heights.data(), lowest, highest, kUpAxis, true);
  terrain->setLocalScaling({field->cellSize, 1, field->cellSize});
  ColliderShape shape;
  shape.Own(std::move(terrain));
  // Bullet centres a height field on its origin.
  shape.offset = Vec3(static_cast<float>(field->columns - 1) * field->cellSize, lowest + highest,
                      static_cast<float>(field->rows - 1) * field->cellSize) /
                 2.0f;
  return shape;
}

}  // namespace coachline
