#pragma once

#include <cmath>

#include "engine/base/math.h"

namespace coachline {

/// A tyre's grip, as a share of its load, against how much it slips: it rises to a peak (the
/// extremum), then sinks to what a sliding tyre keeps (the asymptote).
struct FrictionCurve {
  float extremumSlip = 0.2f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.75f;
  float stiffness = 1;  // scales the whole curve

  float Peak() const { return extremumValue * stiffness; }

  float Evaluate(float slip) const {
    slip = std::abs(slip);
    if (slip < extremumSlip) {
      const float t = slip / extremumSlip;
      return Peak() * t * (2 - t);
    }
    const float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
    return Lerp(extremumValue, asymptoteValue, t) * stiffness;
  }
};

}  // namespace coachline
