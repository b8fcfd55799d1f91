#pragma once

#include "engine/audio/audio_source.h"

namespace coachline {

/// A bus model's record.
class StockCarProperties : public Component {
 public:
  // TODO: the rest of it, and the operations' bodies.
  Ref<GameObject> speedArrow, rpmArrow, steeringWheelObj, steeringWheelObjLowInterior, leftCamera,
      rightCamera, highInterior, lowInterior, handObj, driverObj, speedometerObj;
  float camPositionY = 3, stockCarViewDistance = 0, stockCarViewHeight = 3, SusSoundLimit = 0.005f;
  bool CarCanSwim = false;
  Ref<GameObject> asPoint;
  Ref<AudioSource> HornSrc;
  AudioClipPtr HornClip;
};

}  // namespace coachline
