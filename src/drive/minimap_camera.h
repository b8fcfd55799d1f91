#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// The camera that looks down on the map: it trails the bus unless the full map is open.
class MinimapCamera : public Component {
 public:
  static inline Ref<MinimapCamera> Instance;

  bool followPlayer = true;
  float CameraStartZomm = 0;  // the size that it returns to
  /// Half the height of the map's picture, in metres.
  float size = 0;
  /// The share of that picture which is on screen; only that much is drawn.
  float visibleShare = 1;

  void Awake() override { Instance = this; }
  void Start() override;
  void LateUpdate() override;
};

}  // namespace coachline
