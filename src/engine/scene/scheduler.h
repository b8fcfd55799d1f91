#pragma once

// Private to engine/scene.

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace coachline {

/// A started sequence and what it waits for.
struct RunningSequence : Tracked {
  RunningSequence(Component& owner, Sequence root) : owner(&owner), root(std::move(root)) {}
  using Tracked::Expire;

  Ref<Component> owner;
  Sequence root;
  std::coroutine_handle<> innermost;
  Wait::Kind waitsFor = Wait::Kind::Tick;
  double due = 0;
  long waitingSinceTick = 0;
  Ref<RunningSequence> awaited;
  long waitNumber = 0;
};

/// A delayed or repeating call.
struct PendingCall : Tracked {
  using Tracked::Expire;

  Ref<Component> owner;
  std::function<void()> call;
  double due = 0;
  float interval = 0;  // 0 for a single call
};

/// Resumes sequences and makes calls when they are due, in the order they were started.
class Scheduler {
 public:
  enum class Moment { PhysicsStep, Update, EndOfFrame };

  SequenceHandle Start(Component& owner, Sequence sequence);
  CallHandle Schedule(Component& owner, float seconds, float interval, std::function<void()> call);
  void Suspend(Sequence::Frame frame, Wait wait, Ref<RunningSequence> awaited = {});

  void StopSequences(const Component& owner);
  void CancelCalls(const Component& owner);

  void RunCalls();
  void RunSequences(Moment moment);
  /// Frees what has ended. Only between callbacks: a stopped sequence may still be on the stack.
  void Sweep();

 private:
  void Resume(RunningSequence& run);

  std::vector<std::unique_ptr<RunningSequence>> sequences;
  std::vector<std::unique_ptr<PendingCall>> calls;
  long waitCount = 0;
};

}  // namespace coachline
