#include "engine/ui/pointers.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace coachline {
namespace {

constexpr float kTapSlack = 10;  // units that a finger may wander and still tap

bool CanBeHeld(const Touchable& target) {
  return target.interactable && target.Enabled() && target.Owner().Active();
}

}  // namespace

bool Pointers::IsOnWidget(int finger) const {
  const auto found = fingers.find(finger);
  return found != fingers.end() && found->second.onWidget;
}

void Pointers::HandleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Stationary) return;
  lastTouch = ui.FromPixels(touch.position);
  Pointer& pointer = fingers[touch.finger];
  if (touch.phase == TouchPhase::Began) {
    Touchable* hit = ui.HitTest(lastTouch);
    pointer = {.start = lastTouch, .position = lastTouch, .onWidget = hit != nullptr};
    // A disabled card in a list must not keep the list from scrolling.
    if (hit && !hit->interactable) hit = hit->Owner().GetInParent<ScrollView>().Get();
    if (hit && hit->interactable) Grab(pointer, *hit);
  } else if (touch.phase == TouchPhase::Moved) {
    Move(pointer, lastTouch);
  } else if (pointer.target) {
    LetGo(pointer,
          !pointer.strayed || (!pointer.dragging && ui.HitTest(lastTouch) == pointer.target.Get()));
  }
}

void Pointers::HandleKeys(const Input& input, bool mayPress) {
  for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
    const auto key = static_cast<Key>(index);
    if (input.Released(key)) LetGo(keys[key], true);
    if (!mayPress || !input.Held(key) || keys[key].target) continue;
    if (Touchable* target = TargetOf(key, input.Pressed(key))) {
      keys[key].position = Vec2(target->Owner().Position());
      Grab(keys[key], *target);
    }
  }
}

// A key that is already down takes hold of a pedal as soon as it can, but never clicks a button.
Touchable* Pointers::TargetOf(Key key, bool freshPress) {
  const std::vector<ShownWidget> shown = ui.Shown();
  for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
    Touchable* target = at->widget->AsTouchable();
    if (!target || !target->interactable || std::ranges::count(target->keys, key) == 0) continue;
    if (!freshPress && (target->onClick || !target->onPress)) continue;
    // Nothing has changed since the list was made, so the hit test may search the same list.
    const Touchable* hit = UiSystem::HitTest(Vec2(target->Owner().Position()), shown);
    if (hit && hit->Owner().IsWithin(target->Owner())) return target;
  }
  return nullptr;
}

bool Pointers::Reaches(Vec2 point, const Touchable& target) const {
  const Touchable* hit = ui.HitTest(point);
  return hit && hit->Owner().IsWithin(target.Owner());
}

void Pointers::DropLostTargets() {
  const auto check = [this](Pointer& pointer) {
    if (pointer.target && !CanBeHeld(*pointer.target)) LetGo(pointer, false);
  };
  for (auto& [finger, pointer] : fingers) check(pointer);
  for (auto& [key, pointer] : keys) check(pointer);
}

void Pointers::Grab(Pointer& pointer, Touchable& target) {
  pointer.target = &target;
  target.touchPoint = pointer.position;
  if (++target.holders == 1) target.Guarded([&] { target.Press(true); });
}

void Pointers::Move(Pointer& pointer, Vec2 position) {
  Vec2 delta = position - std::exchange(pointer.position, position);
  if (!pointer.target) return;
  pointer.strayed |= glm::distance(position, pointer.start) > kTapSlack;
  if (!pointer.target->TakesDrags() && pointer.strayed) {
    ScrollView* view = pointer.target->Owner().GetInParent<ScrollView>().Get();
    if (view && view->interactable) {
      LetGo(pointer, false);
      Grab(pointer, *view);
      delta = position - pointer.start;
    }
  }
  if (!pointer.target) return;
  pointer.target->touchPoint = position;
  if (!pointer.target->TakesDrags()) return;
  pointer.dragging = true;
  pointer.target->Drag(delta);
}

void Pointers::LetGo(Pointer& pointer, bool click) {
  const Ref<Touchable> target = std::exchange(pointer.target, {});
  const bool dragged = std::exchange(pointer.dragging, false);
  if (!target) return;
  const bool last = --target->holders == 0;
  target->Guarded([&] {
    if (dragged) target->EndDrag();
    if (last && target) target->Press(false);
    // Not if another finger has meanwhile brought up something over it. A release that would
    // click nothing, as a pedal's does, needs no hit test to tell.
    if (click && last && target && CanBeHeld(*target) && target->Clicks() &&
        (Reaches(pointer.position, *target) || Reaches(Vec2(target->Owner().Position()), *target)))
      target->Click();
  });
}

}  // namespace coachline
