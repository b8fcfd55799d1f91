#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// A bus's light groups, and its switch between low and high beam.
class LensFlaresArray : public Component {
 public:
  Ref<GameObject> brakelights, headlights, reverselights, indicators, backlights;
  Ref<GameObject> signalLights;  ///< Its even children are on the left, the odd on the right.
  float normalLightPower = 0.12f, farLightPower = 0.35f;
  float normalHeadLightPower = 2.5f, farHeadLightPower = 5;
  bool farLightState = true;

  /// 1 is low beam, 2 high beam, 3 high beam without the flares.
  void changelightState(int mode);
  /// Only the tail lights stay on.
  void ShowStartingLights() const;
};

}  // namespace coachline
