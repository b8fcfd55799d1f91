#pragma once

#include <random>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace coachline {

/// Emits small camera-facing pictures along its object's +z. With no material they are soft dots.
class ParticleSystem : public Renderer {
 public:
  static constexpr bool kCloneable = true;

  /// A value drawn anew for each particle.
  struct Range {
    float min = 0;
    float max = 0;
  };

  /// Starts emitting, with the burst.
  void Play();
  /// Stops emitting; what is in the air lives on.
  void Stop() { playing = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing || !particles.empty(); }
  int Count() const { return static_cast<int>(particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Collect(DrawList& list) override;

  bool playOnEnable = true;
  bool emitting = true;  ///< Gates `rate` without restarting anything.
  bool loop = true;
  float duration = 1;  ///< Seconds of emission when not looping.
  float rate = 10;     ///< Per second.
  int burst = 0;
  int maxParticles = 200;
  bool worldSpace = true;  ///< Particles stay behind when the emitter moves.
  bool realTime = false;   ///< Runs on at time scale 0.

  Vec3 box{0};             ///< Size of the volume they start in.
  float coneDegrees = 15;  ///< Spread from +z; 180 is every way.
  Range lifetime{1, 1};
  Range speed{1, 1};
  Range size{0.5f, 0.5f};
  Range spin{0, 0};  ///< Degrees per second.
  Color startColor{1, 1, 1, 1};
  std::vector<Color> palette;  ///< If given, each particle takes one of these too.

  Vec3 drift{0};        ///< Added velocity, in the emitter's axes.
  float gravity = 0;    ///< Downwards, m/s².
  float drag = 0;       ///< Share of speed lost per second.
  float growth = 1;     ///< Size at death over size at birth.
  float fadeIn = 0.1f;  ///< Shares of the lifetime.
  float fadeOut = 0.5f;
  float stretch = 0;  ///< Draws streaks as long as this many seconds of travel.

 private:
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float age, lifetime, size, angle, spin;
  };

  float Draw(Range range);

  std::vector<Particle> particles;
  // Its own generator, so that effects never disturb the game's seeded draws.
  std::minstd_rand random;
  bool playing = false;
  float elapsed = 0;
  float owed = 0;
};

}  // namespace coachline
