/*
 * Steps a widget's alpha each frame by frame time over duration, one component up to 1, the other
 * down to below 0.
 */
#include "drive/alpha_faders.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"

namespace coachline {

void AlphaFaderClose::Update() {
  value = std::min(value + Time::Delta() / duration, 1.f);
  Owner().Get<Widget>()->alpha = value;
}

void StartAlphaFaderUpdate::Update() {
  value -= Time::Delta() / duration;
  Owner().Get<Widget>()->alpha = Clamp01(value);
  if (value < 0) Destroy(Owner());
}

}  // namespace coachline
