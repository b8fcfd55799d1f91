#pragma once

#include <memory>

namespace coachline {

/// The shared state of an engine layer, with its share of each tick. It is made on first use by
/// `GetSystem`, and dies with the `Engine`, after every object and resource.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// Within one hook, systems run in rising order, then in the order they were made.
  virtual int Order() const { return 0; }

  /// First in the tick: input and service replies.
  virtual void BeginTick() {}
  /// In each physics step, after the `FixedUpdate`s.
  virtual void PhysicsStep() {}
  /// Once a tick, after its physics steps, even when there were none.
  virtual void AfterPhysics() {}
  /// After `Update`s, calls and sequences, before `LateUpdate`s: tweens, animation, agents.
  virtual void AfterUpdate() {}
  /// Last in the tick, after destruction and any scene load.
  virtual void EndTick() {}
};

/// Hands a system to the engine, which empties `slot` when it destroys the system.
void AdoptSystem(std::unique_ptr<System> system, System*& slot);

template <class T>
T& GetSystem() {
  static System* slot = nullptr;
  if (!slot) AdoptSystem(std::make_unique<T>(), slot);
  return static_cast<T&>(*slot);
}

}  // namespace coachline
