/*
 * Sets the bus's lamps from one mode number: flare brightness under `headlights`, and light
 * intensity under the owner.
 */
#include "vehicle/lens_flares_array.h"

#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"

namespace coachline {

void LensFlaresArray::changelightState(int mode) {
  if (mode < 1 || mode > 3) return;
  farLightState = mode != 1;
  // Indexed by mode - 1, so the range check above also guards this array. Mode 3 picks 0 while the
  // lights keep their high-beam intensity.
  const float flarePowers[] = {normalLightPower, farLightPower, 0};
  for (const auto& flare : headlights->GetAllInChildren<LensFlare>()) {
    flare->brightness = flarePowers[mode - 1];
  }
  for (const auto& light : Owner().GetAllInChildren<Light>()) {
    light->intensity = farLightState ? farHeadLightPower : normalHeadLightPower;
  }
}

void LensFlaresArray::ShowStartingLights() const {
  for (const auto& group : {brakelights, reverselights, indicators, headlights}) {
    group->SetActive(false);
  }
  backlights->SetActive(true);
}

}  // namespace coachline
