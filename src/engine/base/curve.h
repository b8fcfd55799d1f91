#pragma once

#include <initializer_list>
#include <vector>

namespace coachline {

/// A value over time, through keys; smooth by default, and never overshooting a key.
class Curve {
 public:
  struct Key {
    float time, value;
  };
  enum class Wrap { Clamp, Loop, PingPong };

  Curve() = default;
  Curve(std::initializer_list<Key> keys);
  /// Straight lines between the keys.
  static Curve Linear(std::initializer_list<Key> keys);

  void AddKey(float time, float value);
  const std::vector<Key>& Keys() const { return keys; }
  /// The value at `time`; 0 without keys.
  float Evaluate(float time) const;

  Wrap wrap = Wrap::Clamp;
  bool smooth = true;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> keys;
};

}  // namespace coachline
