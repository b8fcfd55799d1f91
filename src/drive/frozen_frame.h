#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// The blurred still picture of the drive that stands behind menus, so the world need not be drawn.
class FrozenFrame : public DriveTopic {
 public:
  Ref<GameObject> renderTexturePanel;
  Ref<Sprite> renderedTextureObject;

  /// Blurs the picture and freezes it two frames later.
  void FreezeFrame();
  void FreezeFrameOnline() { FreezeFrame(); }
  /// Back to the live, sharp picture.
  void DisableBlur();
  void DisableRenderTexture();

 private:
  Sequence Freeze();

  SequenceHandle freezeFrameCo;
};

}  // namespace coachline
