#pragma once

#include "engine/render/gl/gpu_resources.h"
#include "engine/render/overlay.h"

namespace coachline {

/// Draws an overlay list over whatever is bound.
class OverlayPass {
 public:
  explicit OverlayPass(GpuResources& gpu);

  void Draw(const OverlayList& list);

 private:
  GpuResources& gpu;
  Program plain{"overlay.vert", "overlay.frag", ""};
  Program textured{"overlay.vert", "overlay.frag", "#define TEXTURED\n"};
  GlName array{GlName::kVertexArray};
  GlName buffer{GlName::kBuffer};
};

}  // namespace coachline
