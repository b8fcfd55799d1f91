/*
 * Writes a bus's destination sign and scrolls it by shifting its material sideways. The static
 * calls pick a sign through `Sign` and do nothing when there is none.
 */
#include "world/bus_text_anim.h"

#include "core/the_manager.h"
#include "engine/render/material.h"
#include "engine/render/text_3d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {

Ref<BusTextAnim> BusTextAnim::Sign() {
  const auto own =
      TheManager::carObject ? TheManager::carObject->GetInChildren<BusTextAnim>() : nullptr;
  // The sign under the player's bus wins, because `_instance` may belong to another object that
  // woke later.
  return own ? own : _instance;
}

void BusTextAnim::Show(const std::string& a, const std::string& b) {
  if (const auto sign = Sign()) sign->setText(a, b);
}

void BusTextAnim::ShowIdle() {
  if (const auto sign = Sign()) sign->setText(sign->targetA, sign->targetB);
}

void BusTextAnim::Awake() {
  _instance = this;
  animCurve.wrap = Curve::Wrap::Loop;
}

void BusTextAnim::setText(const std::string& a, const std::string& b) {
  Owner().Get<Text3D>()->text = a + " - " + b;
}

void BusTextAnim::Update() {
  time += Time::RealDelta();
  // The curve lasts 2.6 s and is read at a third of real speed, so one sweep from -10 to 10 and
  // back takes 7.8 s.
  Owner().Get<Text3D>()->material->vertexOffsetX = 10 * animCurve.Evaluate(time / 3);
}

}  // namespace coachline
