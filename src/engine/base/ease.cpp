#include "engine/base/ease.h"

#include "engine/base/math.h"

namespace coachline {
namespace {

float BounceIn(float t) {
  // Four parabolic hops, the last of which ends at its peak.
  struct Hop {
    float end, middle, height;
  };
  constexpr Hop kHops[] = {{1, 0.5f, 1.f / 64}, {3, 2, 1.f / 16}, {7, 5, 0.25f}, {11, 11, 1}};
  const float x = t * 11;
  for (const Hop& hop : kHops) {
    if (x <= hop.end) return hop.height - (x - hop.middle) * (x - hop.middle) / 16;
  }
  return 1;
}

// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((1 - t) * 2 * kPi / 0.3f); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace coachline
