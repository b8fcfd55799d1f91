/*
 * Every value here comes from `Next`, which steps one 64-bit counter and scrambles it, so an extra
 * or missing draw changes all results after it.
 */
#include "engine/base/random.h"

namespace coachline {

// SplitMix64.
uint64_t Rng::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

float Rng::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int Rng::Range(int low, int high) {
  if (high <= low) return low;
  // Taken in 64 bits, as the gap from -2000000000 to 2000000000 does not fit an int.
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

Vec2 Rng::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // The square root spreads points evenly over the area; a plain radius would crowd them at the
  // centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Rng::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (LengthSquared(point) <= 1) return point;
  }
}

Rng& Random() {
  static Rng stream;
  return stream;
}

}  // namespace coachline
