#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"

namespace coachline {

/// The space that a camera, or the sun, can see.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes;
};

/// Where a picture is seen from.
struct View {
  Frustum frustum;
  /// These are the camera's, also in its shadow pass, so that both choose the same detail.
  Vec3 position, right, up, forward;
  float detailScale = 1;
  bool orthographic = false;
  bool shadowPass = false;
};

/// What one view has to draw, as the renderers hand it in.
class DrawList {
 public:
  struct Item {
    Mesh* mesh;
    const Material* material;
    Mat4 matrix;
    Bounds bounds;
    float distance;
    bool receiveShadows;
    /// Of the mesh's triangles, the run to draw; with `bounds` around it.
    int firstTriangle, triangleCount;
    /// The model that it is a part of, if one is marked as a `WholeModel`.
    const WholeModel* whole = nullptr;
  };
  /// Triangles made for this frame alone, in world space.
  struct Loose {
    const Material* material;
    std::vector<Vertex> vertices;
  };

  explicit DrawList(const View& view) : view(view) {}

  /// Four corners in order round the edge. All those of one material are drawn in one call.
  void AddQuad(const Material& material, const Vertex (&corners)[4]);
  /// A whole texture, or the part between two u's, on a rectangle given by its half axes.
  void AddSprite(const Material& material, Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color,
                 Vec2 uRange = {0, 1});

  const View view;
  std::vector<Item> items;
  std::vector<Loose> loose;
};

}  // namespace coachline
