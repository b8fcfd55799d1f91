#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline {

/// Dents the meshes at and below its object where they are hit, and straightens them again.
/// A mesh is copied when first dented, so other vehicles of the same model keep their shape.
class BodyDents : public Component {
 public:
  float radius = 1.3f;        // m around the contact
  float deepestDent = 0.22f;  // m

  /// Pushes the body in at a world position, along a world direction as long as the dent is deep.
  void Dent(Vec3 point, Vec3 push);
  void Repair();

 private:
  struct Original {
    Ref<MeshRenderer> renderer;
    MeshPtr mesh;
  };
  std::vector<Original> originals;
};

}  // namespace coachline
