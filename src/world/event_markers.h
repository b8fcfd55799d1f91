#pragma once

// What makes an event's marker visible in the world and on the map.

#include <string>

#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline {

/// The pieces of a floating icon that its marker fills in; each is optional.
class EventIcon : public Component {
 public:
  Ref<Text3D> label;
  Ref<GameObject> cash, diamond;
};

/// On a marker: makes its floating icon ("Events/Icons/" + name) and its map icon.
class EventIconSpawner : public Component {
 public:
  void Awake() override { InstantiateIcon(); }
  void InstantiateIcon();

  std::string iconNameToSpawn;
  Ref<GameObject> go, minimapIcon;
  /// A station's open routes.
  int iconCount = 0;
};

/// On the icon of a speed camera or a jump: says what the event asks for and pays.
class EventIconKeeper : public Component {
 public:
  void Start() override;

  Ref<Text3D> eventNameLabel, eventPurposeLabel, eventCashLabel;
};

/// Keeps an icon facing the follow camera.
class EventIconRotator : public Component {
 public:
  static inline Ref<GameObject> ct;
  void Update() override;
};

/// On a shop's entrance: makes its floating icon ("Misc/" + name).
class ShopIconSpawner : public Component {
 public:
  void Awake() override { InstantiateIcon(); }
  void InstantiateIcon();

  std::string iconNameToSpawn;
};

}  // namespace coachline
