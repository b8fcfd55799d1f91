#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/base/ease.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// A stored animation of its object that can be played again and again. It runs in real time;
/// restarted while hidden, it takes its start value at once and runs when shown.
class WidgetTween : public Component {
 public:
  enum class Repeat { Once, Loop, PingPong };

  void Restart();
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }

  void OnEnable() override;
  void Update() override;

  float duration = 0.25f;  ///< Seconds.
  float delay = 0;
  Ease ease = Ease::Linear;
  Repeat repeat = Repeat::Once;
  bool playsWhenShown = false;
  std::function<void()> onFinished;

 protected:
  /// `progress` is 0 at the start value and 1 at the end value.
  virtual void Apply(float progress) = 0;

 private:
  bool playing = false;
  float elapsed = 0;
};

/// Fades its object's widget and all under it.
class AlphaTween : public WidgetTween {
 public:
  float from = 0, to = 1;

 protected:
  void Apply(float progress) override;
};

/// Moves its object between two local positions.
class PositionTween : public WidgetTween {
 public:
  Vec3 from{0}, to{0};

 protected:
  void Apply(float progress) override;
};

/// Scales its object.
class ScaleTween : public WidgetTween {
 public:
  Vec3 from{1}, to{1};

 protected:
  void Apply(float progress) override;
};

/// Turns its object between two sets of local Euler angles.
class RotationTween : public WidgetTween {
 public:
  Vec3 from{0}, to{0};

 protected:
  void Apply(float progress) override;
};

/// Changes the colour of its object's widget.
class ColorTween : public WidgetTween {
 public:
  Color from{1, 1, 1, 1}, to{1, 1, 1, 1};

 protected:
  void Apply(float progress) override;
};

}  // namespace coachline
