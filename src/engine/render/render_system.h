#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/render/image.h"
#include "engine/render/still_grid.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace coachline {

class Animator;
class FramePainter;
class OverlayList;

/// The picture settings that a graphics level chooses.
struct RenderQuality {
  bool shadows = true;
  float shadowDistance = 70;  ///< Metres ahead of the camera.
  int shadowMapSize = 1024;
  bool smoothEdges = true;
  float lodBias = 1;     ///< Multiplies every drawing distance.
  int textureLimit = 0;  ///< 1 shows the world's textures at half size.
};

/// What one frame cost, over all passes.
struct DrawStats {
  long triangles = 0;
  long drawCalls = 0;
};

/// Knows everything that can be drawn and draws frames of it. It needs no graphics context until
/// the first frame, and makes an off-screen one then if no window is open.
class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  /// Draws cameras and overlays, into the window if there is one.
  DrawStats DrawFrame();
  /// Waits until the last frame is really finished, for timing.
  void Finish();
  /// Draws a frame and returns it.
  Image Capture();
  [[nodiscard]] bool SaveScreenshot(const std::string& path);
  /// What a camera has drawn into a render target.
  Image ReadBack(Texture& target);

  /// `paint` is called for every frame drawn, in the order of adding.
  void AddOverlay(std::function<void(OverlayList&)> paint);
  /// Poses the animator's joints before the next frame is drawn, or capture taken.
  void PoseBeforeDrawing(Animator& animator);

  RenderQuality quality;
  /// In pixels; the window or the scripted player keeps it up to date.
  glm::ivec2 screenSize{1280, 720};

 private:
  friend class Camera;
  friend class FramePainter;
  friend class Light;
  friend class Renderer;
  friend class Sky;

  FramePainter& Painter();
  void AddMoving(Renderer& renderer);
  /// Takes a renderer out of the moving list or the grid, wherever it is.
  void Forget(Renderer& renderer);
  /// Files the renderers that have stood still long enough.
  void Settle();
  void PoseAnimators();

  std::vector<Renderer*> renderers;  // those not filed in `still`
  // Whether frames are drawn: from the first one on, renderers are told of their moves.
  bool drawing = false;
  StillGrid still;
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Sky*> skies;
  std::vector<Ref<Camera>> requested;
  std::vector<std::function<void(OverlayList&)>> overlays;
  std::vector<Ref<Animator>> unposed;
  std::size_t unposedAlive = 0;  // how many of `unposed` were alive when it was last pruned
  std::unique_ptr<FramePainter> painter;
};

}  // namespace coachline
