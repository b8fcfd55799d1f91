#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/gl/gpu_resources.h"

namespace coachline {

/// Fills what the scene left empty with sky, clouds, stars and far hills.
class SkyPass {
 public:
  explicit SkyPass(GpuResources& gpu);

  void Draw(const Atmosphere& air);

 private:
  GpuResources& gpu;
  Program day{"sky.vert", "sky.frag", ""};
  Program night{"sky.vert", "sky.frag", "#define STARS\n"};
  Program hills{"sky.vert", "sky.frag", "#define HILLS\n"};
  TexturePtr clouds;
  MeshPtr ridges;
};

}  // namespace coachline
