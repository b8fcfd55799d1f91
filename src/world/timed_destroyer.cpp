/*
 * Sets the end of an object as it wakes, and plays its splash, if it has one.
 */
#include "world/timed_destroyer.h"

#include "engine/render/particle_system.h"

namespace coachline {
namespace {

constexpr float kSplashSeconds = 5;

}  // namespace

void TimedDestroyer::Awake() {
  Destroy(Owner(), time);
  if (!waterParticle) return;
  waterParticle->Get<ParticleSystem>()->Play();
  // Detached, the splash is not destroyed along with its parent; with a time of 1 it goes after 6
  // s.
  waterParticle->SetParent({});
  Destroy(waterParticle, time + kSplashSeconds);
}

}  // namespace coachline
