#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/key.h"
#include "engine/scene/system.h"

namespace coachline {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger during one tick. Pixels count from the bottom left corner of the screen, y up.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};           ///< Movement since the previous tick.
  bool fromWheel = false;  ///< One of the two fingers of the pinch that the mouse wheel acts out.
};

/// What the player is doing. The window or a script feeds it at any time; the game sees the
/// result from the start of the next tick, and even the briefest tap or key stroke lasts one tick.
class Input : public System {
 public:
  static constexpr int kMouseFinger = -1;

  // ---- Feeding. Positions are pixels from the bottom left corner. ----
  void SetScreenSize(Vec2 pixels) { screenSize = pixels; }
  void FingerDown(int finger, Vec2 position);
  void FingerMove(int finger, Vec2 position);
  void FingerUp(int finger);
  void MouseMove(Vec2 position);
  /// A move of the mouse while the cursor is locked, which reports how far but not where.
  void MouseMoveBy(Vec2 pixels) { MouseMove(queuedMousePosition + pixels); }
  /// The main button, which puts down and lifts the finger `kMouseFinger`.
  void MouseButton(bool down);
  /// Positive notches (away from the player) spread the pinch.
  void MouseWheel(float notches);
  /// A repeat of a held key only edits text.
  void KeyDown(Key key);
  void KeyUp(Key key);
  void TypeText(std::string_view utf8);
  /// Gravity along the screen's x axis, -1..1; positive when the right edge is lower.
  void SetTiltSensor(float x) { tiltSensor = x; }
  /// Lifts every finger and key, as when the window loses the focus; what was fed before still
  /// counts.
  void ReleaseAll();
  /// True while a text field is being edited: the window should deliver text.
  bool WantsText() const { return wantsText; }

  // ---- Reading. ----
  Vec2 ScreenSize() const { return screenSize; }
  /// The fingers on the screen in the order they landed, including those lifted in this tick.
  const std::vector<Touch>& Touches() const { return touches; }
  Vec2 MousePosition() const { return mousePosition; }
  Vec2 MouseDelta() const { return mouseDelta; }
  float WheelNotches() const { return wheelNotches; }
  bool Held(Key key) const { return held[static_cast<size_t>(key)]; }
  bool Pressed(Key key) const { return pressed[static_cast<size_t>(key)]; }
  bool Released(Key key) const { return released[static_cast<size_t>(key)]; }
  /// "Horizontal" and "Vertical" (-1..1, eased; arrows or WASD), "Jump" (Space), "Mouse X" and
  /// "Mouse Y". Throws for any other name.
  float Axis(std::string_view name) const;
  /// The sensor's tilt plus that which the left and right keys act out, -1..1.
  float Tilt() const;
  /// This tick's typing as UTF-8, with '\b' for Backspace and '\n' for Enter.
  const std::string& TypedText() const { return typedText; }

  void SetWantsText(bool wanted) { wantsText = wanted; }
  /// True while something steers by the mouse alone: the window should hide the cursor and hold
  /// it in place, and report its moves with `MouseMoveBy`.
  bool CursorLocked() const { return cursorLocked; }
  void SetCursorLocked(bool locked) { cursorLocked = locked; }
  /// Runs each tick as soon as the new state can be read; the widgets listen here.
  std::function<void()> onRead;

  void BeginTick() override;

 private:
  struct Event {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp } kind;
    int id;  ///< A finger or a key.
    Vec2 position{0};
  };
  using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

  /// False if the event would hide an earlier one of this tick, and so has to wait for the next.
  bool Apply(const Event& event);
  bool ApplyToKey(const Event& event);
  void ActOutPinch();
  void EaseAxes();

  std::vector<Event> queue;
  std::string queuedText;
  float queuedNotches = 0;
  Vec2 queuedMousePosition{0};

  Vec2 screenSize{1280, 720};
  std::vector<Touch> touches;
  Vec2 mousePosition{0};
  Vec2 mouseDelta{0};
  float wheelNotches = 0;
  float pinchToGo = 0;  ///< Pixels of spread still to be acted out.
  KeySet held, pressed, released;
  Vec2 keyAxes{0};
  float tiltSensor = 0;
  std::string typedText;
  bool wantsText = false;
  bool cursorLocked = false;
};

}  // namespace coachline
