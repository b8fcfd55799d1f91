#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// Projects a picture along its object's z onto another mesh, by cutting out the part of that mesh
/// that lies in its box (-1..1 on each of its own axes) and drawing it slightly lifted.
class MeshDecal : public Component {
 public:
  /// Three corners in the decal's own axes, in winding order.
  struct Triangle {
    /// Adds to `output` what lies inside a face of the box. Returns false, and adds nothing, when
    /// there is nothing to cut or a corner lies exactly on the face.
    bool Slice(Vec3 faceNormal, std::vector<Triangle>& output) const;

    Vertex A, B, C;
  };

  Ref<GameObject> targetMesh;  // the grandparent if empty
  MaterialPtr m_Material;
  float offset = 0.01f;  // along the normals, in the decal's own units
  bool removeBackfaces = true;
  /// Keeps the cut from `Recalculate`; otherwise it is cut anew each time it is shown.
  bool serialized = true;

  void Recalculate();
  void RefreshMesh();
  static bool IsInsideUnitCube(Vec3 point);

  void OnEnable() override;

 private:
  std::vector<Vertex> vertices;  // three for each triangle
  bool meshIsRefreshed = false;
};

}  // namespace coachline
