/*
 * Runs coroutines and delayed calls on behalf of components. `Start` runs a sequence up to its
 * first wait; each wait reaches `Suspend`, which notes the innermost frame and what it waits for,
 * and `RunSequences` resumes that frame once `IsDue` agrees. Ending, stopping and cancelling only
 * expire an entry; it keeps its place in the list until `Sweep`, so a pass by index stays valid
 * while callbacks add or stop entries.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace coachline {
namespace {

// Lets a wait of exactly so many ticks end on that tick, whatever the rounding.
constexpr double kSlackSeconds = 1e-5;

bool IsDue(const RunningSequence& run, Scheduler::Moment moment) {
  using Moment = Scheduler::Moment;
  if (run.waitsFor == Wait::Kind::PhysicsStep) return moment == Moment::PhysicsStep;
  if (run.waitsFor == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
  // The remaining kinds end only in `Update`, and not in the tick they began, so a wait of zero
  // seconds still lasts to the next tick.
  if (moment != Moment::Update || run.waitingSinceTick == Time::TickCount()) return false;
  // `awaited` reads as empty once that sequence has ended or been stopped; for a plain tick wait
  // it is empty from the start.
  if (run.waitsFor == Wait::Kind::Tick) return !run.awaited;
  const double now = run.waitsFor == Wait::Kind::GameTime ? Time::Now() : Time::RealNow();
  return now + kSlackSeconds >= run.due;
}

}  // namespace

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
  if (!owner.Life().Alive() || !owner.Owner().Active()) {
    LogDebug("{}: a sequence can't start on a hidden object", owner.Owner().name);
    return {};
  }
  RunningSequence& run =
      *sequences.emplace_back(std::make_unique<RunningSequence>(owner, std::move(sequence)));
  // Needed before the first resume, because `Suspend` finds the run through the frame's promise.
  run.root.frame.promise().run = &run;
  run.innermost = run.root.frame;
  owner.hasSequences = true;
  Resume(run);
  return SequenceHandle(run);
}

void Scheduler::Resume(RunningSequence& run) {
  Component& owner = *run.owner;
  run.innermost.resume();
  if (!run.root.frame.done()) return;
  // Expired before the error is passed on, so the sequence already reads as ended when `Guarded`
  // runs.
  run.Expire();
  owner.Guarded([&] { run.root.await_resume(); });
}

void Scheduler::Suspend(Sequence::Frame frame, Wait wait, Ref<RunningSequence> awaited) {
  RunningSequence& run = *frame.promise().run;
  run.innermost = frame;
  run.waitsFor = wait.kind;
  run.due = (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
  run.waitingSinceTick = Time::TickCount();
  run.awaited = awaited;
  run.waitNumber = ++waitCount;
}

void Scheduler::RunSequences(Moment moment) {
  // A wait begun during this pass is not ended by it.
  const long lastEarlierWait = waitCount;
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    RunningSequence& run = *sequences[i];
    // If the count was 7 when the pass began, a sequence that is resumed and waits again gets
    // number 8 and is left for a later pass.
    if (run.Life().Alive() && run.waitNumber <= lastEarlierWait && IsDue(run, moment)) Resume(run);
  }
}

void Scheduler::StopSequences(const Component& owner) {
  for (const auto& run : sequences) {
    if (run->owner.Get() == &owner) run->Expire();
  }
}

CallHandle Scheduler::Schedule(Component& owner, float seconds, float interval,
                               std::function<void()> call) {
  PendingCall& pending = *calls.emplace_back(std::make_unique<PendingCall>());
  pending.owner = owner;
  pending.call = std::move(call);
  pending.due = Time::Now() + seconds;
  pending.interval = interval;
  return CallHandle(pending);
}

void Scheduler::RunCalls() {
  const double now = Time::Now();
  // The count is taken once, so calls scheduled during this pass are first looked at in the next.
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    PendingCall& pending = *calls[i];
    if (!pending.owner) pending.Expire();
    if (!pending.Life().Alive() || now + kSlackSeconds < pending.due) continue;
    if (pending.interval > 0) {
      // Counted from the old due time, so lateness doesn't add up: due at 1.0 with an interval of
      // 0.5 and run at 1.01, it is next due at 1.5. After a long gap the second value wins, and
      // missed repeats are dropped rather than made up.
      pending.due = std::max(pending.due + pending.interval, now + 2 * kSlackSeconds);
    } else {
      pending.Expire();
    }
    pending.owner->Guarded(pending.call);
  }
}

void Scheduler::CancelCalls(const Component& owner) {
  for (const auto& pending : calls) {
    if (pending->owner.Get() == &owner) pending->Expire();
  }
}

void Scheduler::Sweep() {
  const auto ended = [](const auto& entry) { return !entry->Life().Alive() || !entry->owner; };
  std::erase_if(sequences, ended);
  std::erase_if(calls, ended);
}

Sequence::Frame Sequence::await_suspend(Frame caller) const {
  // The inner sequence joins the caller's run, so its waits hold up the whole run. Returning its
  // frame starts it at once, and `caller` is where control goes when it ends.
  frame.promise().run = caller.promise().run;
  frame.promise().caller = caller;
  return frame;
}

void Sequence::await_resume() const {
  // Carries an exception out of the inner sequence into the one that awaits it.
  if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Sequence::Frame frame) const {
  World::Current().scheduler.Suspend(frame, *this);
}

Sequence Until(std::function<bool()> condition) {
  while (!condition()) co_await NextTick();
}

void SequenceHandle::Stop() const {
  if (run) run->Expire();
}

void SequenceHandle::await_suspend(Sequence::Frame frame) const {
  World::Current().scheduler.Suspend(frame, NextTick(), run);
}

void CallHandle::Cancel() const {
  if (call) call->Expire();
}

}  // namespace coachline
