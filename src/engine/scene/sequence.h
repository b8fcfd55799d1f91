#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace coachline {

struct RunningSequence;

/// A coroutine that waits between its steps; a component runs it with `StartSequence`.
///
/// Take parameters by value, and don't write one as a capturing lambda: both would dangle after
/// the first wait. `co_await Other()` runs another inline, and it stops when this one does.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
        return frame.promise().caller;
      }
    };

    Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningSequence* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Sequence(Frame frame) : frame(frame) {}

  Frame frame;
};

/// What a sequence can wait for; made by the functions below.
struct Wait {
  enum class Kind { Tick, PhysicsStep, EndOfFrame, GameTime, RealTime };

  bool await_ready() const { return false; }
  void await_suspend(Sequence::Frame frame) const;
  void await_resume() const {}

  Kind kind = Kind::Tick;
  float seconds = 0;
};

inline Wait NextTick() { return {Wait::Kind::Tick}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// After this tick's `LateUpdate`s; begun at the end of a frame, it lasts to the next one's end.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// A wait of zero or less ends in the next tick.
inline Wait GameSeconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
/// Asks now and then once a tick.
Sequence Until(std::function<bool()> condition);

/// A started sequence. `co_await` on it waits until it ends or is stopped.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(Ref<RunningSequence> run) : run(run) {}

  bool Running() const { return static_cast<bool>(run); }
  /// Harmless when it is not running. A sequence that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !Running(); }
  void await_suspend(Sequence::Frame frame) const;
  void await_resume() const {}

 private:
  Ref<RunningSequence> run;
};

struct PendingCall;

/// A delayed or repeating call.
class CallHandle {
 public:
  CallHandle() = default;
  explicit CallHandle(Ref<PendingCall> call) : call(call) {}

  bool Pending() const { return static_cast<bool>(call); }
  /// Harmless when it is not pending.
  void Cancel() const;

 private:
  Ref<PendingCall> call;
};

}  // namespace coachline
