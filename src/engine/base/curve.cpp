/*
 * Interpolates between keys that are kept sorted by time. Evaluate folds the time into the keys'
 * range if the curve wraps, finds the segment around it, and blends in a straight line or along a
 * cubic with slopes from SlopeAt. The searches rely on the sorting, which AddKey keeps up.
 */
#include "engine/base/curve.h"

#include "engine/base/math.h"

namespace coachline {
namespace {

bool Before(float time, const Curve::Key& key) { return time < key.time; }

float Slope(const Curve::Key& a, const Curve::Key& b) {
  return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

}  // namespace

Curve::Curve(std::initializer_list<Key> list) {
  for (const Key& key : list) AddKey(key.time, key.value);
}

Curve Curve::Linear(std::initializer_list<Key> keys) {
  Curve curve(keys);
  curve.smooth = false;
  return curve;
}

void Curve::AddKey(float time, float value) {
  // A key at an existing time goes after it, which makes a step: the one added last holds from
  // that time on.
  keys.insert(std::upper_bound(keys.begin(), keys.end(), time, Before), {time, value});
}

// The harmonic mean of the two neighbouring slopes keeps each segment monotonic.
float Curve::SlopeAt(std::size_t index) const {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const float in = Slope(keys[index - 1], keys[index]);
  const float out = Slope(keys[index], keys[index + 1]);
  // Slopes of 1 and 3 give 1.5. Where they differ in sign, or one is 0, the curve lies flat at the
  // key.
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  const float length = keys.back().time - start;
  if (length > 0 && wrap == Wrap::Loop) time = start + Repeat(time - start, length);
  if (length > 0 && wrap == Wrap::PingPong) time = start + PingPong(time - start, length);

  // The first key strictly later than `time`, so the two keys of a segment never share a time and
  // InverseLerp has a real span.
  const std::size_t next = std::upper_bound(keys.begin(), keys.end(), time, Before) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;
  const Key& a = keys[next - 1];
  const Key& b = keys[next];
  const float t = InverseLerp(a.time, b.time, time);
  if (!smooth) return Lerp(a.value, b.value, t);
  // The part of the cubic that the slopes add; it is 0 at both keys, so the curve still passes
  // through them.
  const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
  return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + bend * (b.time - a.time);
}

}  // namespace coachline
