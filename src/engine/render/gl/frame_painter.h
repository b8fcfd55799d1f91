#pragma once

#include <functional>
#include <optional>

#include "engine/render/gl/effects_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/view_uniforms.h"

namespace coachline {

/// Runs the passes of a frame: for each camera shadows, scene, sky and effects; then the overlays.
class FramePainter {
 public:
  /// Sees to a graphics context first.
  static std::unique_ptr<FramePainter> Make(RenderSystem& system);

  /// `everything` also redraws the targets whose turn it is not.
  DrawStats DrawFrame(bool everything);
  void DrawCamera(Camera& camera);
  /// Also draws `targets`, each at the point where it costs least, and empties the list. Runs
  /// `meanwhile` once the picture has been handed over, before the effects that must wait for it.
  void DrawCamera(Camera& camera, std::vector<Camera*>& targets,
                  const std::function<void()>& meanwhile = nullptr);
  void Finish() { glFinish(); }
  Image ReadScreen();
  Image ReadBack(Texture& target);

 private:
  explicit FramePainter(RenderSystem& system) : system(system), gpu(system.quality) {}

  Destination Screen();
  Atmosphere AtmosphereFor(const Camera& camera) const;
  std::vector<Lamp> LampsFor(const Camera& camera, const View& view) const;
  DrawList Collect(const Camera& camera, const View& view) const;
  /// Fills the shadow map and the shadow's uniforms, and gives the space that the map covers.
  Frustum DrawShadows(const Camera& camera, View view, ViewUniforms& uniforms);
  void Upload(const ViewUniforms& uniforms);
  /// Draws, and takes out of `targets`, those that a picture of `list` needs ready.
  void DrawTargetsShown(std::vector<Camera*>& targets, const DrawList& list);

  RenderSystem& system;
  GpuResources gpu;
  ScenePass scene{gpu};
  SkyPass sky{gpu};
  EffectsPass effects{gpu};
  OverlayPass overlay{gpu};
  GlName uniformBuffer{GlName::kBuffer};
  std::optional<Surface> offScreen;
  std::optional<Surface> shadowMap;
  long frame = 0;
};

}  // namespace coachline
