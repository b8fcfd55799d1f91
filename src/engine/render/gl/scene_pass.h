#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_resources.h"

namespace coachline {

/// A spot or point light as the shaders take it, with the box that it reaches.
struct Lamp {
  Vec4 position;   ///< w: one over the range squared.
  Vec4 direction;  ///< Scaled and offset (w) so that a dot product gives the cone's fade.
  Vec4 color;
  Bounds reach;
};

/// What decides which shader variant each item of a list needs.
struct PassLighting {
  const Frustum* shadowed = nullptr;  ///< Where the shadow map has something to say.
  std::span<const Lamp> lamps;        ///< Nearest the camera first.
  bool fog = false;
  float wetness = 0;
  bool flipped = false;  ///< The projection mirrors the picture.
};

/// Sorts a draw list and draws it, each item with the cheapest shader variant that will do.
class ScenePass {
 public:
  explicit ScenePass(GpuResources& gpu);
  ~ScenePass();

  /// The list must outlive the two drawing calls.
  void Prepare(const DrawList& list, const PassLighting& lighting);
  void DrawOpaque() { Draw(0, firstBlended); }
  void DrawBlended() { Draw(firstBlended, calls.size()); }

 private:
  struct Variant;
  struct Call {
    const Material* material;
    Mesh* mesh;  ///< Null for loose triangles.
    const Mat4* matrix;
    /// Of the mesh's indices, or else of the loose vertices, three to a triangle.
    size_t firstCorner, cornerCount;
    float distance;
    /// Of the nearest part of its whole model drawn with the same program; else `distance`.
    float lead;
    const WholeModel* whole;
    uint32_t features;
    uint32_t lampMask;
    bool mirrored;
  };

  void Add(Call call, const Bounds& bounds, bool receiveShadows);
  void Draw(size_t from, size_t to);
  const Variant& VariantFor(uint32_t features);
  void Apply(const Call& call);

  GpuResources& gpu;
  std::unordered_map<uint32_t, std::unique_ptr<Variant>> variants;
  GlName instanceBuffer{GlName::kBuffer};
  GlName looseBuffer{GlName::kBuffer};
  GlName looseArray{GlName::kVertexArray};

  PassLighting lighting;
  bool shadowPass = false;
  std::vector<Call> calls;
  size_t firstBlended = 0;
};

}  // namespace coachline
