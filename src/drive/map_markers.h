#pragma once

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace coachline {

/// The player's marker on the map: it floats above the bus, and grows as the map zooms out.
class followPlayerOnMinimap : public Component {
 public:
  void Start() override;
  void LateUpdate() override;
};

/// Turns a flat map icon with the map, so that it stays upright.
class SetRotationCursor : public Component {
 public:
  void Update() override;

 protected:
  float pitch = 0;  // degrees
};

/// The same for a place name, whose text has to be laid flat first.
class SetRotationCursorCityName : public SetRotationCursor {
 public:
  SetRotationCursorCityName() { pitch = 90; }
};

/// Pulses the map's overlay of a locked area, also while the game is paused.
class minimapBgLockAnim : public Component {
 public:
  Ref<GameObject> obc;  // carries the overlay's renderer; without it, this object does
  Curve animCurve{{0, 0.25f}, {1, 0.5f}, {2, 0.25f}};

  void Update() override;

 private:
  float time = 0;
};

}  // namespace coachline
