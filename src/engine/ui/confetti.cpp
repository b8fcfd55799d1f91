/*
 * Throws up a burst of flakes that slow, fall, spin and fade. Play adds to those already in
 * flight, Update moves them and drops the expired ones, and Draw strokes each as a short turning
 * line.
 */
#include "engine/ui/confetti.h"

#include "engine/scene/time.h"
#include "engine/ui/painter.h"

namespace coachline {
namespace {

constexpr float kLifeSeconds = 3;
constexpr float kGravity = 620;  // units/s²
constexpr float kDrag = 1.6f;    // 1/s

}  // namespace

void Confetti::Play() {
  for (int i = 0; i < count; ++i) {
    flakes.push_back({rng.InsideUnitCircle() * size / 2.f,
                      {rng.Range(-700.f, 700.f), rng.Range(500.f, 1500.f)},
                      rng.Range(0.f, kPi),
                      rng.Range(-9.f, 9.f),
                      0,
                      rng.Pick(palette)});
  }
}

void Confetti::Update() {
  const float seconds = Time::RealDelta();
  for (Flake& flake : flakes) {
    // Y points up. Drag balances gravity at 620 / 1.6, or about 388 units a second downwards.
    flake.velocity -= (Vec2(0, kGravity) + flake.velocity * kDrag) * seconds;
    flake.position += flake.velocity * seconds;
    flake.angle += flake.spin * seconds;
    flake.age += seconds;
  }
  std::erase_if(flakes, [](const Flake& flake) { return flake.age > kLifeSeconds; });
}

void Confetti::Draw(Painter& painter) {
  for (const Flake& flake : flakes) {
    const Vec2 half = Vec2(std::cos(flake.angle), std::sin(flake.angle)) * 7.f;
    // The width swings between 2 and 8 as the flake turns. It is opaque until 2.5 seconds, then
    // fades: at 2.75 alpha is 0.5.
    painter.Stroke(flake.position - half, flake.position + half,
                   2 + 6 * std::abs(std::sin(flake.angle * 1.7f)),
                   flake.color.WithAlpha(Clamp01(2 * (kLifeSeconds - flake.age))));
  }
}

}  // namespace coachline
