#pragma once

#include <map>

#include "engine/render/camera.h"
#include "engine/render/gl/gpu_resources.h"

namespace coachline {

/// Smooths edges and applies a camera's effects on the way to its destination.
class EffectsPass {
 public:
  explicit EffectsPass(GpuResources& gpu) : gpu(gpu) {}

  /// What a camera's picture goes through; other cameras may be drawn between its Begin and End.
  struct Plan {
    std::string defines;
    bool multisampled = false;
  };

  /// Where the camera should draw: `destination` itself when there is nothing to apply.
  Destination Begin(const Camera& camera, Destination destination, bool smoothEdges, Plan& plan);
  void End(const Camera& camera, Destination destination, const Plan& plan);
  /// Frees the working surfaces that have not been used for a while.
  void EndFrame();

 private:
  enum Role { kPicture, kMultisampled, kSmall, kSmallToo, kHalf, kOcclusion };
  struct Scratch {
    std::unique_ptr<Surface> surface;
    int idleFrames = 0;
  };

  const Surface& ScratchFor(Role role, glm::ivec2 size);
  const Program& Use(const char* file, const std::string& defines);
  const Surface& Blurred(const Surface& picture, float amount);
  const Surface& Occlusion(const Surface& picture, const Camera& camera);

  GpuResources& gpu;
  std::map<std::tuple<Role, int, int>, Scratch> scratch;
  std::map<std::string, Program> programs;
};

}  // namespace coachline
