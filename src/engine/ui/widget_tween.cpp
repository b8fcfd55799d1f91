/*
 * Runs stored animations on real time. `Restart` writes the start value, then each `Update` turns
 * the elapsed time into a progress, which the subclass's `Apply` writes to the object or its
 * widget.
 */
#include "engine/ui/widget_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"

namespace coachline {
namespace {

// An object without a widget gets a `Panel`, so there is always an alpha or colour to write.
Widget& WidgetOf(GameObject& object) {
  Widget* widget = object.Get<Widget>().Get();
  return widget ? *widget : object.Add<Panel>();
}

}  // namespace

void WidgetTween::Restart() {
  playing = true;
  elapsed = 0;
  Apply(0);
}

void WidgetTween::OnEnable() {
  if (playsWhenShown) Restart();
}

void WidgetTween::Update() {
  if (!playing) return;
  elapsed += Time::RealDelta();
  if (elapsed < delay) return;
  // A duration of zero goes straight to the end and avoids dividing by zero.
  float share = duration > 0 ? (elapsed - delay) / duration : 1;
  if (repeat == Repeat::Loop) share = glm::fract(share);
  // Folds time into there and back: a share of 1.5 becomes 0.5 on the way home.
  if (repeat == Repeat::PingPong) share = 1 - std::abs(1 - std::fmod(share, 2.0f));
  const bool finished = repeat == Repeat::Once && share >= 1;
  // Finishing applies exactly 1, however far the last frame overshot.
  Apply(finished ? 1 : Eased(ease, share));
  if (!finished) return;
  playing = false;
  // Playing is cleared first, so the callback may restart the tween; calling a copy lets it
  // replace `onFinished` too.
  if (const auto callback = onFinished) callback();
}

void AlphaTween::Apply(float progress) { WidgetOf(Owner()).alpha = Lerp(from, to, progress); }

void PositionTween::Apply(float progress) {
  Owner().SetLocalPosition(glm::mix(from, to, progress));
}

void ScaleTween::Apply(float progress) { Owner().SetLocalScale(glm::mix(from, to, progress)); }

void RotationTween::Apply(float progress) {
  const Vec3 angles = glm::mix(from, to, progress);
  Owner().SetLocalRotation(Euler(angles.x, angles.y, angles.z));
}

void ColorTween::Apply(float progress) { WidgetOf(Owner()).color = Lerp(from, to, progress); }

}  // namespace coachline
