#pragma once

#include <map>

#include "drive/menu_controller.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace coachline {

class MinimapCamera;

/// The minimap of the HUD, and the full map that opens from it and stops time.
class HudMap : public DriveTopic {
 public:
  static inline Ref<HudMap> Instance;

  Ref<MinimapCamera> mapCamera;
  Ref<Touchable> Minimap;
  Ref<Sprite> minimapPicture;
  Ref<GameObject> MinimapMiniParent;
  Ref<GameObject> MapParent;  // fades by its alpha tween
  Ref<GameObject> fullScreenMap;
  Ref<Sprite> UiMapTexture;
  Ref<GameObject> iconParents;
  float bigMapZoomValue = 1800;
  /// The ground that the map's picture covers, x and z in metres; the full map stays over it.
  Vec2 mapMin{-3300, -3000}, mapMax{2500, 2500};
  float zoomModifierSpeed = 0.1f;
  bool openMap = false;
  /// While set, the full map holds the bus in its middle, whatever a finger does.
  bool centreOnBus = false;
  /// How far the full map glides on after a finger lets go, in lengths of the finger's last
  /// step; 0 stops it where the finger left it.
  float scrollMomentum = 0;

  void OpenFullMap();
  /// Lets go of the bus, a moment after the full map opened on it, and lets the map glide.
  Sequence UiCenterMap();
  void closeMinimap();
  /// Stops time again while the full map is shown.
  void gamePause() const;
  void activeIconsOnMap(bool state) const;
  /// From one range to another, for placing things on the map's picture.
  static float Map(float value, float fromSource, float toSource, float fromTarget,
                   float toTarget) {
    return Remap(value, fromSource, toSource, fromTarget, toTarget);
  }

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void getCamRotate();
  void checkEventsState() const;
  void Pinch();
  void Pan(Vec2 pixels) const;
  void KeepOverMap() const;
  void ReturnToHud();

  std::multimap<int, Ref<GameObject>> minimapIcons;  // by the index of their event
  TexturePtr renderTextureSmall, renderTextureBig;
  bool fading = false;
  int openCounter = 0;
  Vec2 glide{0};  // pixels a tick
  SequenceHandle centring;
};

}  // namespace coachline
