/*
 * Replaces the live drive with a blurred still and brings it back. Freeze works over several
 * ticks: blur, one render into a texture, then the camera off. DisableBlur cancels a freeze under
 * way and undoes the camera's settings.
 */
#include "drive/frozen_frame.h"

#include "core/the_manager.h"
#include "drive/camera_views.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace coachline {
namespace {
constexpr float kBlur = 0.6f;
}

void FrozenFrame::FreezeFrame() {
  freezeFrameCo.Stop();
  freezeFrameCo = StartSequence(Freeze());
}

Sequence FrozenFrame::Freeze() {
  Camera& camera = *TheManager::mainGamePlayCam;
  camera.effects.blur = kBlur;
  co_await NextTick();
  // Half the screen's size is plenty for a blurred picture.
  const Vec2 size = GetSystem<Input>().ScreenSize() / 2.f;
  renderedTextureObject->texture = camera.target =
      Texture::RenderTarget(RoundToInt(size.x), RoundToInt(size.y));
  // Drawn before the panel appears, so the panel has a picture to show.
  camera.RenderOnce();
  renderTexturePanel->SetActive(true);
  co_await NextTick();
  camera.SetEnabled(false);
}

void FrozenFrame::DisableBlur() {
  // A freeze still waiting would otherwise switch the camera off again after this.
  freezeFrameCo.Stop();
  Camera& camera = *TheManager::mainGamePlayCam;
  camera.target = nullptr;
  camera.effects.blur = 0;
  // The opening swoop switches the camera on itself when it ends.
  const auto swoop = Topic<CameraViews>().StartCamera;
  camera.SetEnabled(!swoop || !swoop->Active());
  DisableRenderTexture();
}

void FrozenFrame::DisableRenderTexture() { renderTexturePanel->SetActive(false); }

}  // namespace coachline
