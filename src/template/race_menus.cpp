/*
 * Pauses, resumes and restarts the race. `MenuPause` saves the time scale and volume on pausing
 * and restores them on resuming, and `MainMenu` goes through it before reloading the scene.
 */
#include "template/race_menus.h"

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"

namespace coachline::circuit {

void Menu::SceneLoad() { Scenes::Load(Scenes::Current()); }

void Menu::Quit() { GetSystem<Device>().RequestQuit(); }

void Menu::Awake() {
  if (!instMenuUI) instMenuUI = Instantiate(prefabMenu);
}

void MenuPause::Start() {
  image = Owner().Get<Touchable>();
  if (!image->texture || image->texture->IsRenderTarget()) {
    return LogError("This script need an Image with a readbale Texture2D to work.");
  }
  image->acceptsTouch = [this](Vec2 point) { return IsRaycastLocationValid(point); };
}

// Must not run twice in a row: the second call would save the zeros as the values to restore.
// `OnMenuStatusChange` guards against that.
void MenuPause::MenuOn() {
  timeScaleRef = Time::Scale();
  Time::SetScale(0);
  volumeRef = std::exchange(GetSystem<AudioSystem>().masterVolume, 0);
  paused = true;
  panel->SetActive(true);
}

void MenuPause::MenuOff() {
  Time::SetScale(timeScaleRef);
  GetSystem<AudioSystem>().masterVolume = volumeRef;
  paused = false;
  panel->SetActive(false);
}

void MenuPause::OnMenuStatusChange(bool toggleOn) {
  if (toggleOn != paused) toggleOn ? MenuOn() : MenuOff();
}

bool MenuPause::IsRaycastLocationValid(Vec2 screenPoint) const {
  const Image& picture = image->texture->Pixels();
  // Flips y, so the top of the picture is 0 and its centre (0.5, 0.5).
  const Vec2 share = 0.5f + image->ToLocal(screenPoint) / image->size * Vec2(1, -1);
  const Vec2 size(picture.width, picture.height);
  const glm::ivec2 texel =
      glm::clamp(glm::mix(image->uv.min, image->uv.max, share) * size, Vec2(0), size - 1.f);
  return picture.Pixel(texel.x, texel.y).a > 0.1f;
}

void MainMenu::SceneLoad() const {
  Resume();
  Menu::SceneLoad();
}

}  // namespace coachline::circuit
