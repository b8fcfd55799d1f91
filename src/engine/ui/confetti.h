#pragma once

#include "engine/base/random.h"
#include "engine/ui/widget.h"

namespace coachline {

/// Throws coloured flakes up from its rectangle, in real time, over the interface.
class Confetti : public Widget {
 public:
  void Play();
  void Update() override;
  void Draw(Painter& painter) override;

  std::vector<Color> palette;
  int count = 50;

 private:
  struct Flake {
    Vec2 position, velocity;
    float angle, spin, age;
    Color color;
  };

  std::vector<Flake> flakes;
  Rng rng;
};

}  // namespace coachline
