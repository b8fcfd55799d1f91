#pragma once

#include <functional>

#include "engine/base/ease.h"
#include "engine/scene/game_object.h"

namespace coachline {

struct RunningTween;

/// Moves, turns or scales an object, or runs a number, over game time:
///
///     Tween(leaf).MoveLocal(closedPosition, 0.8f).Ease(Ease::InOutCubic).Then([this] { ... });
///
/// Name the change first, then its options. It starts from wherever the object is when its delay
/// ends, replaces a tween of the same property of the same object, waits while the object is
/// hidden and dies with it. Its callbacks never run inline, even with a length of 0.
class Tween {
 public:
  /// Which components of a target count; the others are left alone.
  enum Axes { kX = 1, kY = 2, kZ = 4, kAllAxes = 7 };

  explicit Tween(Ref<GameObject> target) : target(target) {}

  Tween& Move(Vec3 position, float seconds, int axes = kAllAxes);
  Tween& MoveLocal(Vec3 position, float seconds, int axes = kAllAxes);
  /// Each Euler angle takes the short way.
  Tween& Rotate(Vec3 degrees, float seconds, int axes = kAllAxes);
  Tween& RotateLocal(Vec3 degrees, float seconds, int axes = kAllAxes);
  Tween& Scale(Vec3 scale, float seconds, int axes = kAllAxes);
  /// Calls `step` each tick, last with `to`. It replaces only a value tween on the same `channel`.
  Tween& Value(float from, float to, float seconds, std::function<void(float)> step,
               int channel = 0);

  /// Linear unless set.
  Tween& Ease(coachline::Ease ease);
  Tween& Delay(float seconds);
  /// Goes on while game time is stopped.
  Tween& RealTime();
  /// Repeats for ever, from the start or back and forth.
  Tween& Loop();
  Tween& PingPong();
  /// Called at the end, unless it was replaced or stopped.
  Tween& Then(std::function<void()> done);

  /// Stops every tween of an object where it is.
  static void Stop(Ref<GameObject> target);
  static bool Running(Ref<GameObject> target);

 private:
  Tween& Begin(int property, Vec3 to, float seconds, int axes);

  Ref<GameObject> target;
  Ref<RunningTween> tween;
};

}  // namespace coachline
