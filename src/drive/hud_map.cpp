/*
 * Runs the small map and the full-screen map with one camera that serves both. Update turns
 * touches into zoom and movement, and LateUpdate then picks the texture, follows the bus while the
 * map opens and keeps the view inside the map. OpenFullMap and closeMinimap switch between the
 * two, stopping and restarting game time. Event icons are moved out of their events under
 * `iconParents`, and `minimapIcons` ties each to its event's index so that it can be removed
 * later.
 */
#include "drive/hud_map.h"

#include "core/layers.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/minimap_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tween.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/nav_controller.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {
constexpr float kSmallestSize = 150;  // m
constexpr float kLargestSize = 5000;
constexpr float kPanPerPixel = 0.001f;      // of the size
constexpr float kMapHeightPerAspect = 750;  // interface units; the picture overhangs the screen
constexpr int kMinimapFrameInterval = 2;
constexpr float kCentringSeconds = 0.2f;  // of real time: the game stands still meanwhile
constexpr float kFreeMomentum = 20;
constexpr float kStillGlide = 0.05f;  // pixels a tick

/// Where the middle of a view `reach` across may lie for the view to stay within low..high; the
/// middle of the two when the view is the wider.
float KeepWithin(float value, float low, float high, float reach) {
  // A wide view would make the lower limit exceed the upper one. Otherwise, between -1000 and 1000
  // with a reach of 300, a value of 900 becomes 700.
  if (high - low <= 2 * reach) return (low + high) / 2;
  return Clamp(value, low + reach, high - reach);
}

void Fade(GameObject& panel, float from, float to) {
  AlphaTween& fade = *panel.Get<AlphaTween>();
  fade.from = from;
  fade.to = to;
  fade.Restart();
}
}  // namespace

void HudMap::Start() {
  // The camera's own target is kept here, because LateUpdate replaces it while the full map shows.
  renderTextureSmall = mapCamera->Owner().Get<Camera>()->target;
  minimapPicture->texture = renderTextureSmall;
  Invoke(2, &HudMap::getCamRotate);
  InvokeRepeating(6, 1, [this] { checkEventsState(); });
}

void HudMap::getCamRotate() {
  if (!GamePlayManager::Instance) return;
  int index = 0;
  for (const auto& event : GamePlayManager::Instance->eventPlayerCanPlayObjects) {
    RefList<GameObject> candidates = event ? event->Children() : RefList<GameObject>();
    // Walks a copy, since the loop itself appends grandchildren to `candidates`.
    for (const auto& child : RefList<GameObject>(candidates)) {
      for (const auto& grandchild : child->Children()) candidates.push_back(grandchild);
    }
    for (const auto& icon : candidates) {
      if (icon->Layer() != layers::kMinimap || icon->IsWithin(*iconParents)) continue;
      icon->SetParent(iconParents);
      icon->SetRotation(kNoRotation);
      minimapIcons.emplace(index, icon);
    }
    // Counts empty entries too, so that the index matches the position checkEventsState looks up.
    ++index;
  }
  activeIconsOnMap(true);
}

void HudMap::checkEventsState() const {
  for (const auto& [index, icon] : minimapIcons) {
    if (!GamePlayManager::Instance->eventPlayerCanPlayObjects.at(index)) Destroy(icon);
  }
}

void HudMap::activeIconsOnMap(bool state) const {
  for (const auto& [index, icon] : minimapIcons) ShowIfPresent(icon, state);
}

void HudMap::OpenFullMap() {
  if (MapParent->ActiveSelf()) return;
  openMap = true;
  const bool guided = NavController::Instance && NavController::Instance->LR->Enabled();
  if (!guided && !TheManager::driftMode) activeIconsOnMap(true);

  mapCamera->followPlayer = false;
  mapCamera->size = bigMapZoomValue;
  mapCamera->Owner().SetEulerAngles({90, 0, 0});
  MapParent->SetActive(true);
  Fade(*MapParent, 0, 1);
  ShowAll({MinimapMiniParent, Menu().gamePlayParent}, false);
  gamePause();
  centreOnBus = true;
  scrollMomentum = 0;
  glide = Vec2(0);
  centring.Stop();
  centring = StartSequence(UiCenterMap());
}

Sequence HudMap::UiCenterMap() {
  co_await NextTick();
  co_await RealSeconds(kCentringSeconds);
  // Until now LateUpdate held the camera on the bus, and zero momentum kept a swipe from gliding.
  centreOnBus = false;
  scrollMomentum = kFreeMomentum;
}

void HudMap::gamePause() const {
  if (fullScreenMap->Active()) Time::SetScale(0);
}

void HudMap::closeMinimap() {
  // A second call during the fade does nothing.
  if (std::exchange(fading, true)) return;
  MinimapMiniParent->SetActive(true);
  Fade(*MapParent, 1, 0);
  Time::SetScale(1);
  Invoke(MapParent->Get<AlphaTween>()->duration, [this] {
    MapParent->SetActive(false);
    mapCamera->followPlayer = true;
    fading = false;
  });
  // While `openCounter` is still zero the HUD comes back a second late; after that, at once.
  if (openCounter++ > 0) return ReturnToHud();
  Invoke(1, &HudMap::ReturnToHud);
}

void HudMap::ReturnToHud() {
  Menu().gamePlayParent->SetActive(true);
  openMap = false;
}

void HudMap::Update() {
  if (!MapParent->ActiveSelf() || fading) return;
  const auto& touches = GetSystem<Input>().Touches();
  if (touches.size() == 2) Pinch();
  // A finger that has just let go has no step of its own.
  const bool lifted =
      touches.empty() || (touches.size() == 1 && touches.front().phase == TouchPhase::Ended);
  if (touches.size() == 1 && !lifted) {
    // Kept for the glide after release: with a momentum of 20 each tick keeps 95 percent, so 10
    // pixels are followed by 9.5 and then about 9. Two fingers clear it, so a pinch leaves no
    // glide.
    glide = touches.front().delta;
    Pan(glide);
  } else if (lifted && Length(glide) > kStillGlide && scrollMomentum > 1) {
    // Each tick a little less, so that in all it goes `scrollMomentum` times the last step.
    glide *= 1 - 1 / scrollMomentum;
    Pan(glide);
  } else {
    glide = Vec2(0);
  }
}

void HudMap::Pinch() {
  const Touch& a = GetSystem<Input>().Touches()[0];
  const Touch& b = GetSystem<Input>().Touches()[1];
  const float before = Distance(a.position - a.delta, b.position - b.delta);
  const float now = Distance(a.position, b.position);
  if (before == now) return;
  // Fingers going straight from 200 to 260 pixels apart change the size by -60 times
  // `zoomModifierSpeed`.
  const float change = Length(a.delta - b.delta) * zoomModifierSpeed * Sign(before - now);
  mapCamera->size = Clamp(mapCamera->size + change, kSmallestSize, kLargestSize);
}

void HudMap::Pan(Vec2 pixels) const {
  GameObject& camera = mapCamera->Owner();
  // Subtracting makes the map go along with the finger. The step grows with the size: at 1000 a
  // drag of 50 pixels moves 50 m.
  camera.SetPosition(camera.Position() -
                     Vec3(pixels.x, 0, pixels.y) * (mapCamera->size * kPanPerPixel));
}

// Open, zoomed or dragged, the full map shows the picture and never the void beyond its edge.
void HudMap::KeepOverMap() const {
  GameObject& object = mapCamera->Owner();
  const Camera& camera = *object.Get<Camera>();
  // Zoomed out no further than the picture fills the screen.
  const Vec2 shape(camera.Aspect(), 1);
  // For a map 8000 m square, an aspect of 2 and a full share, `room` is 2000 by 4000, so the size
  // may not exceed 2000. The reach below must use the reduced size.
  const Vec2 room = (mapMax - mapMin) / (2.f * shape * mapCamera->visibleShare);
  mapCamera->size = std::min(mapCamera->size, std::min(room.x, room.y));
  const Vec2 reach = shape * (mapCamera->size * mapCamera->visibleShare);
  const Vec3 at = object.Position();
  object.SetPosition({KeepWithin(at.x, mapMin.x, mapMax.x, reach.x), at.y,
                      KeepWithin(at.z, mapMin.y, mapMax.y, reach.y)});
}

// Aims the camera at whichever map is showing, and rests it when neither is.
void HudMap::LateUpdate() {
  Camera& camera = *mapCamera->Owner().Get<Camera>();
  const bool full = MapParent->ActiveSelf() && !fading;
  camera.SetEnabled(full || Minimap->Owner().Active());
  camera.frameInterval = full ? 1 : kMinimapFrameInterval;
  camera.target = renderTextureSmall;
  mapCamera->visibleShare = 1;
  if (!full) return;

  const Vec2 pixels = GetSystem<Input>().ScreenSize();
  const int width = RoundToInt(pixels.x);
  const int height = RoundToInt(pixels.y);
  if (!renderTextureBig || renderTextureBig->Width() != width ||
      renderTextureBig->Height() != height) {
    renderTextureBig = Texture::RenderTarget(width, height);
  }
  UiMapTexture->texture = camera.target = renderTextureBig;
  // The picture's height is 750 units times the aspect: about 1333 at 16:9, so an interface 800
  // units high shows 0.6 of it.
  mapCamera->visibleShare =
      GetSystem<UiSystem>().ScreenSize().y / (pixels.x / pixels.y * kMapHeightPerAspect);
  if (centreOnBus && TheManager::carObject) {
    GameObject& eye = mapCamera->Owner();
    const Vec3 bus = TheManager::carObject->Position();
    eye.SetPosition({bus.x, eye.Position().y, bus.z});
  }
  // Last, because it needs the new `visibleShare` and must also correct the centring on the bus.
  KeepOverMap();
}

}  // namespace coachline
