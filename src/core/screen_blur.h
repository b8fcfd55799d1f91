#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace coachline {

class Camera;

namespace TheManager {

/// Raises a camera's blur from nothing to `blurSize` (0..1) over so many real seconds.
Sequence IncreaseBlur(float blurSize, float seconds, Ref<Camera> camera);

}  // namespace TheManager
}  // namespace coachline
