#pragma once

#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/render/renderer.h"

namespace coachline {

/// Draws a mesh at its object. Renderers that share mesh and material are drawn in one call.
class MeshRenderer : public Renderer {
 public:
  static constexpr bool kCloneable = true;

  /// A simpler mesh that takes over from a distance in metres.
  struct Detail {
    float from = 0;
    MeshPtr mesh;
  };

  MeshRenderer() { castShadows = true; }

  Bounds WorldBounds() const;
  void Collect(DrawList& list) override;
  std::optional<Footprint> StillFootprint() override;
  void OnMoved() override;

  MeshPtr mesh;
  std::vector<Detail> simpler;  ///< Nearest first.
  MeshPtr shadowMesh;           ///< An optional cheaper shape for the shadow.
  /// Shown only between these distances from the camera to its bounds, in metres.
  float minDistance = 0;
  float maxDistance = 1e9f;

 private:
  /// `WorldBounds()` as of the last move or change of mesh.
  const Bounds& CachedBounds();
  /// The runs of the mesh's parts that the view can see, each in one call.
  void CollectParts(DrawList& list, const Material& look, float distance);

  Bounds cachedBounds, cachedLocal;
  std::vector<Bounds> partBounds;  ///< Those of the mesh's parts in the world, once known.
  const Mesh* cachedMesh = nullptr;
  bool boundsStale = true;
};

/// Puts a mesh on `object`. With no material it shows its vertex colours.
MeshRenderer& AddMesh(GameObject& object, MeshPtr mesh, MaterialPtr material = {});
/// The same on a new child of `parent`.
MeshRenderer& AddMeshChild(GameObject& parent, std::string name, MeshPtr mesh,
                           MaterialPtr material = {});

}  // namespace coachline
