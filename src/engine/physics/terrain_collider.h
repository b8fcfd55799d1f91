#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace coachline {

/// A grid of ground samples running along +x (columns) and +z (rows) from its object's position.
/// Each cell is split along the diagonal from its (x, z) corner to its (x + 1, z + 1) corner.
struct HeightField {
  int columns = 0;
  int rows = 0;
  float cellSize = 1;          // m between samples
  std::vector<float> heights;  // [row * columns + column]
  int layerCount = 0;
  // All but the last layer's, [(row * columns + column) * (layerCount - 1) + layer]; the last has
  // what the others leave of one, so a single layer needs none. Optional for more.
  std::vector<float> layerWeights;
};

/// Solid ground made of a height field. Its object must not be turned or scaled.
class TerrainCollider : public Collider {
 public:
  explicit TerrainCollider(std::shared_ptr<const HeightField> heightField)
      : field(std::move(heightField)) {}

  /// The terrain shown last, or null.
  static TerrainCollider* Active();

  const HeightField& Field() const { return *field; }
  /// One weight per ground layer at the sample nearest to a world position.
  std::vector<float> LayerWeightsAt(Vec3 position) const;
  ColliderShape BuildShape(Vec3 scale) const override;

  void OnEnable() override;

 private:
  std::shared_ptr<const HeightField> field;
};

}  // namespace coachline
