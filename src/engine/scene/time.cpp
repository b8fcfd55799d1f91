/*
 * Reads the clocks kept in the current `World`; of their values, only the scale can be set from
 * here.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace coachline::Time {
namespace {

Clocks& Read() { return World::Current().clocks; }

}  // namespace

float Delta() { return InPhysicsStep() ? kPhysicsStepSeconds : Read().delta; }
double Now() { return Read().game; }
// Derived from the tick count, so no rounding error builds up: tick 90 is 1.5 seconds at any
// scale.
double RealNow() { return static_cast<double>(TickCount()) / 60; }
double SinceSceneLoad() { return Now() - Read().sceneLoadedAt; }
long TickCount() { return Read().ticks; }

float Scale() { return Read().scale; }
void SetScale(float scale) { Read().scale = std::max(scale, 0.f); }

float PhysicsBlend() {
  // A backlog of 0.005 seconds gives 0.25.
  return Clamp01(static_cast<float>(Read().physicsBacklog) / kPhysicsStepSeconds);
}
bool InPhysicsStep() { return Read().inPhysicsStep; }

}  // namespace coachline::Time
