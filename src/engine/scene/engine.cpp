/*
 * Owns the `World` and forwards ticks and quitting to it, and sets up the shared random generator
 * and wall clock around its lifetime.
 */
#include "engine/scene/engine.h"

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace coachline {

Engine::Engine(const Options& options) : world(std::make_unique<World>()) {
  Random() = Rng(options.seed);
  if (options.now) WallClock::UseVirtual(*options.now);
}

Engine::~Engine() {
  // Goes first, so that teardown still sees the virtual clock.
  world.reset();
  WallClock::UseSystem();
}

void Engine::Tick() { world->Tick(); }

void Engine::RunFor(double realSeconds) {
  // Rounds to whole ticks: 0.1 seconds runs 6, 0.004 none.
  for (long ticks = std::lround(realSeconds / Time::kTickSeconds); ticks > 0; --ticks) Tick();
}

void Engine::Quit() { world->Quit(); }

int Engine::ObjectCount() const { return world->objectCount; }

void AdoptSystem(std::unique_ptr<System> system, System*& slot) {
  World::Current().AddSystem(std::move(system), slot);
}

}  // namespace coachline
