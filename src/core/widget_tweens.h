#pragma once

#include "engine/scene/ref.h"

/// Each replays one of an object's stored widget tweens from its start; the object must have it.
namespace coachline::TheManager {

void AlphaTweener(Ref<GameObject> object);
void PositionTweener(Ref<GameObject> object);
void ScaleTweener(Ref<GameObject> object);
void RotationTweener(Ref<GameObject> object);
void ColorTweener(Ref<GameObject> object);

}  // namespace coachline::TheManager
