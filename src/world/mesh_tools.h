#pragma once

// Tools that shape scene content.

#include <vector>

#include "engine/base/bounds.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline {

/// Gives its object's `MeshRenderer` a terrain with one vertex a metre for each pixel of a picture.
class MeshFromHeightMap : public Component {
 public:
  TexturePtr HeightMap;
  float MaxHeight = 30;  ///< Of a fully red pixel.
  MeshPtr thisMesh;

  /// Rows run along x and columns along z. It does nothing without a picture.
  void BuildTerrain();
  void Start() override { BuildTerrain(); }
};

/// Reshapes its object's mesh by handles: child objects, one for each place that vertices share.
class PaintVertices {
 public:
  /// Replaces any earlier handles, and gives the object a copy of its mesh.
  explicit PaintVertices(GameObject& shaped, float DistThreshold = 0.1f);

  /// Moves the vertices to where their handles now are.
  void Apply() const;
  void DestroyHandles();

  RefList<GameObject> m_groups;   ///< The handles to move.
  RefList<GameObject> HandlesTr;  ///< One for each vertex: a group's handle or a child of it.

 private:
  Ref<GameObject> object;
};

/// The blocks by which a world of `size` about the origin is divided, each followed by its nine
/// parts.
std::vector<Bounds> GridDetailBoxes(Vec3 size, float blockSize);

}  // namespace coachline
