/*
 * Looks up one kind of tween component on an object and plays it from the start.
 */
#include "core/widget_tweens.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widget_tween.h"

namespace coachline::TheManager {
namespace {

// T selects the component; enabling it before the restart lets a tween that was switched off play
// again.
template <class T>
void Replay(const Ref<GameObject>& object) {
  const Ref<T> tween = object->Get<T>();
  tween->SetEnabled(true);
  tween->Restart();
}

}  // namespace

void AlphaTweener(Ref<GameObject> object) { Replay<AlphaTween>(object); }
void PositionTweener(Ref<GameObject> object) { Replay<PositionTween>(object); }
void ScaleTweener(Ref<GameObject> object) { Replay<ScaleTween>(object); }
void RotationTweener(Ref<GameObject> object) { Replay<RotationTween>(object); }
void ColorTweener(Ref<GameObject> object) { Replay<ColorTween>(object); }

}  // namespace coachline::TheManager
