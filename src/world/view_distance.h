#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// Online, shows its mesh and children only on one side of a distance from the camera.
class LodObject : public Component {
 public:
  int distance = 50;  // m
  bool SetVisibleAfterDistance = false;

  void Start() override;

 private:
  void Check();

  Ref<MeshRenderer> mr;
};

/// Sizes a shell of fog to the camera's view distance.
class FogScaler : public Component {
 public:
  float _multiplier = 0.0028f;

  void Start() override;
};

}  // namespace coachline
