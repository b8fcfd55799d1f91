/*
 * Queues what it is fed and replays it at the start of a tick into the state that the game reads.
 * `BeginTick` clears what lasted one tick, then hands events to `Apply` until one would hide an
 * earlier one; that event and all behind it wait for the next tick, which keeps their order. Mouse
 * position, wheel notches and text are gathered apart and taken whole each tick. The pinch and the
 * axes come last, as they depend on the touches and keys just settled.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace coachline {
namespace {

constexpr float kAxisStepPerTick = 3.0f / 60;  // a third of a second from rest to full
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kPinchPixelsPerNotch = 60;
constexpr float kPinchSharePerTick = 0.35f;
constexpr float kPinchHalfGapPixels = 200;
// Negative and different from `kMouseFinger`, so that they match neither the mouse nor a finger
// numbered from 0 up.
constexpr int kPinchFingers[] = {-2, -3};

// Both directions held cancel out to a target of 0. From -0.6 with only the positive one held, the
// value drops to 0 and comes back as 0.05 in the same tick.
float EaseAxis(float value, bool negative, bool positive) {
  const float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
  if (value * target < 0) value = 0;  // reversing should not have to unwind first
  return value + std::clamp(target - value, -kAxisStepPerTick, kAxisStepPerTick);
}

}  // namespace

void Input::FingerDown(int finger, Vec2 position) {
  queue.push_back({Event::Kind::FingerDown, finger, position});
}

void Input::FingerMove(int finger, Vec2 position) {
  queue.push_back({Event::Kind::FingerMove, finger, position});
}

void Input::FingerUp(int finger) { queue.push_back({Event::Kind::FingerUp, finger}); }

void Input::MouseMove(Vec2 position) {
  // The queued move has no effect while the button is up, so the position is also kept here, for
  // the next press and for the mouse delta.
  queuedMousePosition = position;
  FingerMove(kMouseFinger, position);
}

void Input::MouseButton(bool down) {
  if (down) {
    FingerDown(kMouseFinger, queuedMousePosition);
  } else {
    FingerUp(kMouseFinger);
  }
}

void Input::MouseWheel(float notches) { queuedNotches += notches; }

void Input::KeyDown(Key key) {
  if (key == Key::Backspace) queuedText += '\b';
  if (key == Key::Enter) queuedText += '\n';
  queue.push_back({Event::Kind::KeyDown, static_cast<int>(key)});
}

void Input::KeyUp(Key key) { queue.push_back({Event::Kind::KeyUp, static_cast<int>(key)}); }

void Input::TypeText(std::string_view utf8) { queuedText += utf8; }

void Input::ReleaseAll() {
  // What came before the focus went still counts, a key tapped just before it too; only what is
  // still down after it is let go, as its release will never reach us.
  KeySet down = held;
  std::vector<int> fingers;
  for (const Touch& touch : touches) fingers.push_back(touch.finger);
  // Plays the queue forward to find what will still be down after it. A finger may end up listed
  // twice or be lifted already; `Apply` ignores the surplus release.
  for (const Event& event : queue) {
    if (event.kind == Event::Kind::KeyDown || event.kind == Event::Kind::KeyUp) {
      down[static_cast<size_t>(event.id)] = event.kind == Event::Kind::KeyDown;
    } else if (event.kind == Event::Kind::FingerDown) {
      fingers.push_back(event.id);
    } else if (event.kind == Event::Kind::FingerUp) {
      std::erase(fingers, event.id);
    }
  }
  for (const int finger : fingers) FingerUp(finger);
  for (size_t key = 0; key < down.size(); ++key) {
    if (down[key]) KeyUp(static_cast<Key>(key));
  }
}

float Input::Axis(std::string_view name) const {
  if (name == "Horizontal") return keyAxes.x;
  if (name == "Vertical") return keyAxes.y;
  if (name == "Jump") return Held(Key::Space) ? 1.0f : 0.0f;
  if (name == "Mouse X") return mouseDelta.x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return mouseDelta.y * kMouseAxisPerPixel;
  throw std::invalid_argument("there is no input axis called " + std::string(name));
}

float Input::Tilt() const { return std::clamp(tiltSensor + keyAxes.x, -1.0f, 1.0f); }

void Input::BeginTick() {
  // A lifted finger stays readable for the tick it ended in and leaves here. The wheel's fingers
  // last one tick too, and `ActOutPinch` puts down new ones.
  std::erase_if(touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.fromWheel; });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  pressed.reset();
  released.reset();

  auto next = queue.begin();
  while (next != queue.end() && Apply(*next)) ++next;
  queue.erase(queue.begin(), next);

  mouseDelta = queuedMousePosition - mousePosition;
  mousePosition = queuedMousePosition;
  wheelNotches = std::exchange(queuedNotches, 0.0f);
  typedText = std::exchange(queuedText, {});
  ActOutPinch();
  EaseAxes();
  if (onRead) onRead();
}

// A down, a move and an up queued together take three ticks: Began, then Moved, then Ended.
// Without the waiting, the game would see only the last of them.
bool Input::Apply(const Event& event) {
  if (event.kind == Event::Kind::KeyDown || event.kind == Event::Kind::KeyUp) {
    return ApplyToKey(event);
  }
  const auto touch = std::ranges::find(touches, event.id, &Touch::finger);
  if (event.kind == Event::Kind::FingerDown) {
    // A second down of a finger still on the screen is dropped. If it was lifted in this tick, the
    // new down waits until the old touch is cleared.
    if (touch != touches.end()) return touch->phase != TouchPhase::Ended;
    touches.push_back({.finger = event.id, .position = event.position});
    return true;
  }
  if (touch == touches.end() || touch->phase == TouchPhase::Ended) return true;
  if (touch->phase == TouchPhase::Began) return false;
  if (event.kind == Event::Kind::FingerUp) {
    if (touch->phase == TouchPhase::Moved) return false;
    touch->phase = TouchPhase::Ended;
  } else if (event.position != touch->position) {
    // Several moves in one tick add up to a single delta.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

bool Input::ApplyToKey(const Event& event) {
  const auto key = static_cast<size_t>(event.id);
  const bool down = event.kind == Event::Kind::KeyDown;
  if (held[key] == down) return true;
  // A key changes at most once per tick: a down and an up queued together read as pressed now and
  // released in the next tick.
  if (pressed[key] || released[key]) return false;
  held[key] = down;
  (down ? pressed : released)[key] = true;
  return true;
}

// One notch adds 60 pixels of spread, and each tick acts out 35% of the rest: 21, then 13.65,
// until less than 1 is left and dropped. Any other touch, the mouse's included, cancels what
// remains.
void Input::ActOutPinch() {
  pinchToGo += wheelNotches * kPinchPixelsPerNotch;
  if (std::abs(pinchToGo) < 1 || !touches.empty()) {
    pinchToGo = 0;
    return;
  }
  const float spread =
      std::clamp(pinchToGo * kPinchSharePerTick, -kPinchHalfGapPixels, kPinchHalfGapPixels);
  pinchToGo -= spread;
  Vec2 side(-1, 0);
  for (int finger : kPinchFingers) {
    // The pair lands on the same two spots each time, and only `delta` carries the motion: a
    // spread of 21 moves each finger 10.5 pixels outwards.
    touches.push_back({.finger = finger,
                       .phase = TouchPhase::Moved,
                       .position = screenSize * 0.5f + side * kPinchHalfGapPixels,
                       .delta = side * spread * 0.5f,
                       .fromWheel = true});
    side = -side;
  }
}

void Input::EaseAxes() {
  // While text is being edited, letters must not steer, so both axes ease back to 0 even with keys
  // held.
  const auto either = [this](Key a, Key b) { return !wantsText && (Held(a) || Held(b)); };
  keyAxes.x = EaseAxis(keyAxes.x, either(Key::A, Key::Left), either(Key::D, Key::Right));
  keyAxes.y = EaseAxis(keyAxes.y, either(Key::S, Key::Down), either(Key::W, Key::Up));
}

}  // namespace coachline
