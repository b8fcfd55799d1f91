/*
 * Checks what happens over time: ticks, physics steps, sequences, repeated calls and tweens. A
 * test starts work on the fixture's host or object, lets the engine run for a while, and compares
 * counters with the number of waits that fit. The engine makes 60 ticks in a real second and 50
 * physics steps in a game second.
 */
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

struct Counter : Component {
  void FixedUpdate() override { ++steps; }
  void Update() override { ++ticks; }
  int steps = 0, ticks = 0;
};

// Never ends by itself and writes through a plain pointer, so it must be stopped before the
// counter goes out of scope.
Sequence Count(int* count, Wait wait) {
  while (true) {
    co_await wait;
    ++*count;
  }
}

class Timing : public EngineTest {
 protected:
  GameObject& object = GameObject::Create("object");
  Counter& host = object.Add<Counter>();
};

TEST_F(Timing, TheScaleChangesGameTimeButNotTicksOrRealTime) {
  for (const int scale : {0, 1, 5}) {
    SCOPED_TRACE(scale);
    Time::SetScale(scale);
    host.steps = host.ticks = 0;
    int game = 0, real = 0, calls = 0;
    host.StartSequence(Count(&game, GameSeconds(0.5f)));
    host.StartSequence(Count(&real, RealSeconds(0.5f)));
    host.InvokeRepeating(0.5f, 0.5f, [&] { ++calls; });
    const DateTime start = WallClock::Now();
    engine.RunFor(2);
    EXPECT_EQ(host.ticks, 120);
    EXPECT_EQ(host.steps, 100 * scale);
    // Two real seconds at scale 5 are 10 game seconds, which hold 20 waits of 0.5; at scale 0 none
    // ends.
    EXPECT_EQ(game, 4 * scale);
    EXPECT_EQ(calls, 4 * scale);
    EXPECT_EQ(real, 4);
    EXPECT_NEAR(WallClock::Now().SecondsSince(start), 2, 1e-3);
    // The counters belong to this pass of the loop, so whatever writes to them has to end with it.
    host.StopAllSequences();
    host.CancelAllCalls();
  }
}

TEST_F(Timing, HidingEndsSequencesButOnlyDestructionEndsCalls) {
  int steps = 0, calls = 0;
  const SequenceHandle sequence = host.StartSequence(Count(&steps, EndOfFrame()));
  const CallHandle call = host.InvokeRepeating(0, 0, [&] { ++calls; });
  engine.Tick();
  object.SetActive(false);
  engine.Tick();
  object.SetActive(true);
  Destroy(object);
  engine.RunFor(1);
  EXPECT_EQ(steps, 1);
  // One call for each tick: shown, hidden, and the one in which the object is destroyed. The
  // sequence got only the first, as showing the object does not revive it.
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(sequence.Running() || call.Pending());
  sequence.Stop();
  call.Cancel();
}

Sequence DestroyOwner(Ref<GameObject> owner, std::shared_ptr<int> reached) {
  co_await NextTick();
  DestroyImmediate(owner);
  *reached = 1;
  co_await NextTick();
  *reached = 2;
}

Sequence Nest(Sequence inner) { co_await inner; }

TEST_F(Timing, ASequenceThatDestroysItsOwnerRunsToItsNextWaitAndIsFreed) {
  const auto reached = std::make_shared<int>();
  host.StartSequence(Nest(DestroyOwner(object, reached)));
  engine.RunFor(1);
  EXPECT_EQ(*reached, 1);
  // The sequence holds its own copy of the pointer, so a count of 1 shows that its frame is gone.
  EXPECT_EQ(reached.use_count(), 1);
}

Sequence UseAfter(SequenceHandle other, Ref<GameObject> target) {
  co_await other;
  // The wait ends because the target was destroyed, so this use fails, which ends the outer
  // sequence as well.
  target->name = "used";
}

TEST_F(Timing, AWaitForAnotherSequenceEndsWithItAndAFailureInsideIsLogged) {
  int unused = 0;
  GameObject& other = GameObject::Create("other");
  const SequenceHandle endless = other.Add<Component>().StartSequence(Count(&unused, NextTick()));
  const SequenceHandle waiting = host.StartSequence(Nest(UseAfter(endless, other)));
  engine.RunFor(1);
  EXPECT_TRUE(waiting.Running());
  Destroy(other);
  engine.RunFor(0.1);
  EXPECT_FALSE(waiting.Running());
  EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

TEST_F(Timing, ATweenReplacesOneOnTheSamePropertyOnly) {
  std::string ends;
  // Replaced by the later MoveLocal, although that one is delayed and moves only y, so its Then
  // never runs.
  Tween(object).MoveLocal({100, 0, 0}, 1).Then([&] { ends += "replaced "; });
  Tween(object).Rotate({0, 270, 0}, 2).Then([&] { ends += "turned "; });
  Tween(object).MoveLocal({9, 4, 9}, 1, Tween::kY).Delay(0.5f).Then([&] { ends += "moved "; });
  Tween(object).Value(0, 1, 0, [&](float value) { ends += fmt::format("{} ", value); });
  EXPECT_EQ(ends, "");
  engine.RunFor(1);
  // After the delay of 0.5 the move is halfway to y = 4. x and z stay 0, so the first tween moved
  // nothing.
  EXPECT_TRUE(Near(object.Position(), {0, 2, 0}));
  // Turning to 270 goes the short way, 90 degrees back from 360, and half of that is 315.
  EXPECT_TRUE(Near(object.EulerAngles(), {0, 315, 0}));
  engine.RunFor(1);
  EXPECT_EQ(ends, "1 moved turned ");
}

}  // namespace
}  // namespace coachline
