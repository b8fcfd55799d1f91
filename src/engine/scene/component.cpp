/*
 * Brings each component's state into line with its switch and its object. `SetEnabled`, `Retire`
 * and the owning `GameObject` all go through `Refresh`, which alone wakes, enables and disables.
 * Sequences and delayed calls are handed to the world's scheduler, and exceptions caught by
 * `Guarded` end in `ReportFailure`.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace coachline {

void Component::SetEnabled(bool on) {
  enabled = on;
  // Before it is attached only the flag changes; `Attach` calls `Refresh` later.
  if (owner) Refresh();
}

void Component::Refresh() {
  // Hiding the object ends sequences even if the component was disabled; disabling alone does not.
  if (!owner->Active()) StopAllSequences();
  if (!awake && !retiring && owner->Active()) {
    // Set before the callback, so that an `Awake` which leads back here can't run twice.
    awake = true;
    Guarded([this] { Awake(); });
  }
  // Worked out after `Awake`, which may itself have disabled, hidden or retired the component.
  const bool shouldRun = awake && enabled && !retiring && owner->Active();
  if (shouldRun == running) return;
  running = shouldRun;
  if (WatchesMoves()) owner->ListMovers();
  if (running) {
    World::Current().Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    World::Current().Delist(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::WatchMoves(bool on) {
  if (std::exchange(movesUnwatched, !on) != !on && running) owner->ListMovers();
}

void Component::Retire() {
  if (std::exchange(retiring, true)) return;
  // With `retiring` set, this can only disable, never wake or enable.
  Refresh();
  if (awake) Guarded([this] { OnDestroy(); });
  StopAllSequences();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  return World::Current().scheduler.Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
  if (std::exchange(hasSequences, false)) World::Current().scheduler.StopSequences(*this);
}

CallHandle Component::Invoke(float seconds, std::function<void()> call) {
  return World::Current().scheduler.Schedule(*this, seconds, 0, std::move(call));
}

CallHandle Component::InvokeRepeating(float firstSeconds, float everySeconds,
                                      std::function<void()> call) {
  // `Invoke` passes an interval of 0 for a single call, so zero or less becomes one tick here.
  const float interval = everySeconds > 0 ? everySeconds : Time::kTickSeconds;
  return World::Current().scheduler.Schedule(*this, firstSeconds, interval, std::move(call));
}

void Component::CancelAllCalls() { World::Current().scheduler.CancelCalls(*this); }

namespace {
/// The last failure that each component reported, so that one repeated every tick is told once.
std::unordered_map<const Component*, std::string>& LastFailures() {
  static auto* const failures = new std::unordered_map<const Component*, std::string>;
  return *failures;
}
}  // namespace

Component::~Component() {
  // A later component may get the same address, and a leftover entry would silence its first
  // failure.
  if (failed) LastFailures().erase(this);
}

void Component::ReportFailure(const std::exception& error) {
  failed = true;
  // Stores the new text and compares the old: failures A, A, B, A log A, B, A.
  if (std::exchange(LastFailures()[this], error.what()) == error.what()) return;
  // The demangled name is allocated with `malloc`, hence `std::free`; it is null on failure.
  const std::unique_ptr<char, void (*)(void*)> type(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  LogError("{} on {}: {}", type ? type.get() : "component", owner->Path(), error.what());
}

}  // namespace coachline
