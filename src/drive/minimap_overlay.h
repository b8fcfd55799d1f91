#pragma once

#include <vector>

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace coachline {

/// A minimap made of models instead of a camera's picture: the roads slide and turn under a fixed
/// bus. The driving scene uses `HudMap`.
class MinimapUI : public Component {
 public:
  Ref<GameObject> minimapParent, minimapCarRotater;
  Template minimapRoadsPrefab, myCarPrefab;
  bool NavActive = false;  // also draws the guidance line

  void Start() override;
  void Update() override;

 private:
  Ref<GameObject> mapTmp;
  Ref<LineRenderer> lRTmp;
};

/// Gives its line fixed points whenever it is shown.
class UILine : public Component {
 public:
  Ref<LineRenderer> _lineRenderer;
  std::vector<Vec3> tempPositions;
  void OnEnable() override;
};

}  // namespace coachline
