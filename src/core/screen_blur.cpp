/*
 * Raises the blur in step with real time, so half of `seconds` gives half of `blurSize`.
 */
#include "core/screen_blur.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace coachline::TheManager {

Sequence IncreaseBlur(float blurSize, float seconds, Ref<Camera> camera) {
  float elapsed = 0;
  camera->effects.blur = 0;
  do {
    co_await NextTick();
    elapsed += Time::RealDelta();
    // Past the end the factor is exactly 1, and a `seconds` of zero is never divided by.
    camera->effects.blur = blurSize * (elapsed < seconds ? elapsed / seconds : 1);
  } while (elapsed < seconds);
}

}  // namespace coachline::TheManager
