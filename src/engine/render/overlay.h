#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace coachline {

/// A corner of a flat triangle, in pixels from the top left of the screen.
struct OverlayVertex {
  Vec2 position{0};
  Vec2 uv{0};
  uint32_t color = 0xffffffff;  ///< From `PackColor`; straight alpha.
};

/// Flat, textured and tinted triangles, drawn in order over the cameras' pictures. Neighbours with
/// the same texture and clip share a draw call. An empty texture is plain white, and the cheapest.
class OverlayList {
 public:
  struct Clip {
    Vec2 min{-1e6f};
    Vec2 max{1e6f};
    bool operator==(const Clip&) const = default;
  };
  struct Batch {
    TexturePtr texture;
    Clip clip;
    size_t first = 0;
    size_t count = 0;
  };

  explicit OverlayList(Vec2 screenSize) : screenSize(screenSize) {}

  Vec2 ScreenSize() const { return screenSize; }
  /// Limits what is added from now on to a rectangle; `SetClip({})` lifts the limit.
  void SetClip(const Clip& newClip) { clip = newClip; }

  /// Three vertices a triangle, in either winding.
  void AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> corners);
  /// Four corners in order round the edge.
  void AddQuad(const TexturePtr& texture, const OverlayVertex (&corners)[4]);

  const std::vector<OverlayVertex>& Vertices() const { return vertices; }
  const std::vector<Batch>& Batches() const { return batches; }

 private:
  Vec2 screenSize;
  Clip clip;
  std::vector<OverlayVertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace coachline
