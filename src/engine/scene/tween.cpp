/*
 * Changes an object's position, rotation or scale, or a plain number, bit by bit over time. The
 * builder methods fill in a `RunningTween` owned by the `Tweens` system, whose `AfterUpdate`
 * carries it forward through `Advance`, `Begin` and `Apply`. Replacing or stopping a tween only
 * expires it; its memory goes at the end of the next `AfterUpdate`. Options are written through
 * the `tween` reference, so the change they apply to has to be named first.
 */
#include "engine/scene/tween.h"

#include "engine/base/log.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"

namespace coachline {

/// One tween's settings and progress.
struct RunningTween : Tracked {
  enum class Repeat { Once, Loop, PingPong };
  using Tracked::Expire;

  Ref<GameObject> target;
  int property = 0;
  bool local = true;
  int axes = Tween::kAllAxes;
  Vec3 from = kZero, to = kZero;
  float seconds = 0;
  double elapsed = 0;  // negative during the delay
  bool begun = false;
  bool realTime = false;
  Ease ease = Ease::Linear;
  Repeat repeat = Repeat::Once;
  std::function<void(float)> step;
  std::function<void()> done;
};

namespace {

// Value tweens take the properties from `kValue` up, one for each channel.
enum Property { kPosition, kRotation, kScale, kValue };

// Anything but position and scale falls through to rotation, so `Begin` and `Apply` turn value
// tweens away before they get here.
Vec3 Read(const RunningTween& tween) {
  const GameObject& object = *tween.target;
  if (tween.property == kPosition) return tween.local ? object.LocalPosition() : object.Position();
  if (tween.property == kScale) return object.LocalScale();
  return tween.local ? object.LocalEulerAngles() : object.EulerAngles();
}

void Write(const RunningTween& tween, Vec3 value) {
  GameObject& object = *tween.target;
  if (tween.property == kPosition) {
    tween.local ? object.SetLocalPosition(value) : object.SetPosition(value);
  } else if (tween.property == kScale) {
    object.SetLocalScale(value);
  } else {
    tween.local ? object.SetLocalEulerAngles(value) : object.SetEulerAngles(value);
  }
}

void Begin(RunningTween& tween) {
  tween.begun = true;
  if (tween.property >= kValue) return;
  tween.from = Read(tween);
  if (tween.property != kRotation) return;
  // The end is moved to lie the short way from the start: from 350 to 10 degrees the difference is
  // 20, so `to` becomes 370 and the blend doesn't swing back through 180.
  for (int i = 0; i < 3; ++i) tween.to[i] = tween.from[i] + DeltaAngle(tween.from[i], tween.to[i]);
}

void Apply(const RunningTween& tween, float progress) {
  const Vec3 blend = glm::mix(tween.from, tween.to, Eased(tween.ease, progress));
  // `Value` fills the three components with the same number, so x is enough.
  if (tween.property >= kValue) return tween.step(blend.x);
  // Euler angles read back in another form past a quarter turn, so their other axes stay as begun.
  Vec3 value = tween.property == kRotation ? tween.from : Read(tween);
  // Axes that aren't chosen keep what `value` began with: for a position or scale that is this
  // tick's reading, so other code may still move them. Axes of 5 (`kX | kZ`) set elements 0 and 2.
  for (int i = 0; i < 3; ++i) {
    if (tween.axes >> i & 1) value[i] = blend[i];
  }
  Write(tween, value);
}

void Advance(RunningTween& tween) {
  const float delta = tween.realTime ? Time::RealDelta() : Time::Delta();
  tween.elapsed += delta;
  if (tween.elapsed < 0) return;
  if (!tween.begun) Begin(tween);

  // A length of 0 counts as one whole cycle, which also avoids dividing by it.
  const float cycles = tween.seconds > 0 ? static_cast<float>(tween.elapsed / tween.seconds) : 1;
  if (tween.repeat == RunningTween::Repeat::Loop) return Apply(tween, Repeat(cycles, 1));
  if (tween.repeat == RunningTween::Repeat::PingPong) return Apply(tween, PingPong(cycles, 1));
  // Added-up deltas can end a hair short of the length, so 0.999995 of a cycle already counts as
  // the end instead of costing another tick.
  if (cycles < 1 - 1e-5f) return Apply(tween, cycles);
  // Expired before the callbacks, so that this tween no longer counts as running inside them and
  // isn't run again if they throw.
  tween.Expire();
  Apply(tween, 1);
  if (tween.done) tween.done();
}

/// Advances every tween once a tick.
class Tweens : public System {
 public:
  void AfterUpdate() override {
    // The count is taken first, so tweens that a callback adds wait for the next tick. Going by
    // index matters because adding may move the vector's storage.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
      RunningTween& tween = *all[i];
      // A hidden target holds up `elapsed` itself, so a delay waits too.
      if (!tween.Life().Alive() || !tween.target || !tween.target->Active()) continue;
      // Taken before `Advance`, since a callback may destroy the target and the message below
      // still needs its path.
      const GameObject& target = *tween.target;
      try {
        Advance(tween);
      } catch (const std::exception& error) {
        tween.Expire();
        LogError("a tween on {}: {}", target.Path(), error.what());
      }
    }
    // Erasing waits until the loop is over, so that no tween is freed under its own callback.
    std::erase_if(all, [](const auto& tween) { return !tween->Life().Alive() || !tween->target; });
  }

  std::vector<std::unique_ptr<RunningTween>> all;
};

}  // namespace

Tween& Tween::Begin(int property, Vec3 to, float seconds, int axes) {
  if (!target) ThrowEmptyReference();
  auto& all = GetSystem<Tweens>().all;
  // Neither `local` nor `axes` is compared: `Move` replaces `MoveLocal`, and a tween of x replaces
  // one of y.
  for (const auto& other : all) {
    if (other->target == target && other->property == property) other->Expire();
  }
  tween = all.emplace_back(std::make_unique<RunningTween>()).get();
  tween->target = target;
  tween->property = property;
  tween->to = to;
  tween->seconds = seconds;
  tween->axes = axes;
  return *this;
}

Tween& Tween::MoveLocal(Vec3 position, float seconds, int axes) {
  return Begin(kPosition, position, seconds, axes);
}

Tween& Tween::Move(Vec3 position, float seconds, int axes) {
  MoveLocal(position, seconds, axes).tween->local = false;
  return *this;
}

Tween& Tween::RotateLocal(Vec3 degrees, float seconds, int axes) {
  return Begin(kRotation, degrees, seconds, axes);
}

Tween& Tween::Rotate(Vec3 degrees, float seconds, int axes) {
  RotateLocal(degrees, seconds, axes).tween->local = false;
  return *this;
}

Tween& Tween::Scale(Vec3 scale, float seconds, int axes) {
  return Begin(kScale, scale, seconds, axes);
}

Tween& Tween::Value(float from, float to, float seconds, std::function<void(float)> step,
                    int channel) {
  // Each channel is a property of its own: channel 2 is 3 + 2 = 5, so it only replaces another
  // tween numbered 5.
  Begin(kValue + channel, Vec3(to), seconds, kX);
  tween->from = Vec3(from);
  tween->step = std::move(step);
  return *this;
}

Tween& Tween::Ease(coachline::Ease ease) {
  tween->ease = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  // `Advance` counts up from here and touches nothing while the sum is below 0.
  tween->elapsed = -seconds;
  return *this;
}

Tween& Tween::RealTime() {
  tween->realTime = true;
  return *this;
}

Tween& Tween::Loop() {
  tween->repeat = RunningTween::Repeat::Loop;
  return *this;
}

Tween& Tween::PingPong() {
  tween->repeat = RunningTween::Repeat::PingPong;
  return *this;
}

Tween& Tween::Then(std::function<void()> done) {
  tween->done = std::move(done);
  return *this;
}

void Tween::Stop(Ref<GameObject> target) {
  for (const auto& tween : GetSystem<Tweens>().all) {
    if (tween->target == target) tween->Expire();
  }
}

bool Tween::Running(Ref<GameObject> target) {
  return target && std::ranges::any_of(GetSystem<Tweens>().all, [&](const auto& tween) {
           // Expired tweens stay in the list until the next sweep, so being listed isn't enough.
           return tween->Life().Alive() && tween->target == target;
         });
}

}  // namespace coachline
