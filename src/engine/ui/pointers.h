#pragma once

#include <map>

#include "engine/base/math.h"
#include "engine/input/key.h"
#include "engine/scene/ref.h"
#include "engine/ui/fwd.h"

namespace coachline {

class Input;
class UiSystem;
struct Touch;

/// Follows each finger and key from its press on a widget to its release, click or drag.
class Pointers {
 public:
  explicit Pointers(UiSystem& ui) : ui(ui) {}

  void HandleTouch(const Touch& touch);
  void HandleKeys(const Input& input, bool mayPress);
  /// Lets go of the widgets that were hidden or disabled under a finger.
  void DropLostTargets();

  Vec2 LastTouch() const { return lastTouch; }
  bool IsOnWidget(int finger) const;

 private:
  struct Pointer {
    Ref<Touchable> target;
    Vec2 start{0};
    Vec2 position{0};
    bool onWidget = false;
    bool strayed = false;  ///< It has moved too far to be a tap.
    bool dragging = false;
  };

  void Grab(Pointer& pointer, Touchable& target);
  void Move(Pointer& pointer, Vec2 position);
  void LetGo(Pointer& pointer, bool click);
  Touchable* TargetOf(Key key, bool freshPress);
  bool Reaches(Vec2 point, const Touchable& target) const;

  UiSystem& ui;
  std::map<int, Pointer> fingers;
  std::map<Key, Pointer> keys;
  Vec2 lastTouch{0};
};

}  // namespace coachline
