#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace coachline {

/// A repeatable stream of random numbers: one seed always gives one sequence, on any machine.
class Rng {
 public:
  explicit Rng(uint64_t seed = 1) : state(seed) {}

  uint64_t Next();
  /// In 0..1, never 1.
  float Value();
  /// From `low` up to but not including `high`; `low` when there is nothing between.
  int Range(int low, int high);
  float Range(float low, float high) { return low + (high - low) * Value(); }
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  /// One entry of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return *(std::begin(list) + Range(0, static_cast<int>(std::size(list))));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)); i > 1; --i) {
      std::swap(list[i - 1], list[Range(0, i)]);
    }
  }

 private:
  uint64_t state;
};

/// The game's own stream, seeded by the engine. Scenery, meshes, sounds and anything that runs
/// only when drawing use an `Rng` of their own, so that looking at the game never changes it.
Rng& Random();

}  // namespace coachline
