/*
 * Turns script words into touch, key, tilt and wheel input. Each command parses its words first
 * and returns a step that runs later against the player. Steps that need a widget look it up by
 * its words and aim at its centre, and the input is followed by at least one tick so that the game
 * can take it in. Fingers maps names to finger numbers, which is how `hold`, `drag` and `release`
 * act on the same finger across separate steps.
 */
#include "play/fingers.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "play/player.h"
#include "play/script.h"
#include "play/widgets.h"

namespace coachline::play {
namespace {

constexpr int kDragTicks = 15;
constexpr int kRestTicks = 12;  // before a drag lets go, so that nothing is flung
constexpr char kPassingFinger[] = "";

Vec2 Pixels(Vec2 point) { return GetSystem<UiSystem>().ToPixels(point); }

// A player waits for a panel to finish fading in before reaching for it, and so does a script.
constexpr float kFadeWaitSeconds = 1;

Vec2 Reach(Player& player, const Words::Word& word) {
  std::string obstacle;
  const auto reached = [&] {
    const Widget* widget = FindWidget(word);
    obstacle = widget ? Obstacle(*widget) : "it is not visible";
    return widget && obstacle.empty();
  };
  // A widget that cannot be found fails at once; one that is found but obstructed gets up to
  // kFadeWaitSeconds to clear. `reached` refreshes `obstacle` at each call, so the failure gives
  // the latest reason.
  if (!reached() && (!FindWidget(word) || !player.WaitUntil(reached, kFadeWaitSeconds)))
    throw Failure(obstacle);
  return FindWidget(word)->ScreenRect().Centre();
}

// The match number keeps widgets with the same text apart: match 2 of "Door" is held by finger
// "Door#2".
std::string FingerOn(const Words::Word& word) {
  return word.text + "#" + std::to_string(word.match);
}

const Command kTap("tap", [](Words& words) -> Step {
  return [word = words.Take("a widget")](Player& player) {
    GetSystem<Fingers>().Tap(player, Reach(player, word));
  };
});

const Command kHold("hold", [](Words& words) -> Step {
  return [word = words.Take("a widget")](Player& player) {
    GetSystem<Fingers>().Put(FingerOn(word), Reach(player, word));
    player.Tick();
  };
});

const Command kRelease("release", [](Words& words) -> Step {
  return [word = words.Take("a widget")](Player& player) {
    // Checked here because `Lift` silently ignores a name that is not down.
    if (!GetSystem<Fingers>().IsDown(FingerOn(word))) throw Failure("it is not being held");
    GetSystem<Fingers>().Lift(FingerOn(word));
    player.Tick();
  };
});

// On a widget that is being held, the finger moves from the widget's middle and stays down.
const Command kDrag("drag", [](Words& words) -> Step {
  const Words::Word word = words.Take("a widget");
  // Read in its own statement because the order in which function arguments are evaluated is not
  // fixed, and the two numbers could be swapped.
  const float x = words.Number("a distance to the right");
  const Vec2 by(x, words.Number("a distance upwards"));
  return [word, by](Player& player) {
    Fingers& fingers = GetSystem<Fingers>();
    if (!fingers.IsDown(FingerOn(word))) return fingers.Drag(player, Reach(player, word), by);
    // Measured from the widget's present centre, not the finger's last place, so repeated drags on
    // a widget that stays put do not add up.
    fingers.Move(FingerOn(word), Reach(player, word) + by);
    player.Tick();
  };
});

const Command kType("type", [](Words& words) -> Step {
  return [text = words.Text("a text")](Player& player) {
    if (!GetSystem<Input>().WantsText()) throw Failure("no text field is being edited");
    GetSystem<Input>().TypeText(text);
    player.Tick();
  };
});

const Command kKey("key", [](Words& words) -> Step {
  const std::string name = words.Text("a key");
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw ScriptError("there is no key called \"" + name + "\"");
  const bool down = words.Accept("down");
  if (!down && !words.Accept("up")) throw ScriptError("expected down or up");
  return [key, down](Player& player) {
    down ? GetSystem<Input>().KeyDown(*key) : GetSystem<Input>().KeyUp(*key);
    player.Tick();
  };
});

const Command kTilt("tilt", [](Words& words) -> Step {
  return [x = words.Number("a tilt")](Player& player) {
    GetSystem<Input>().SetTiltSensor(x);
    player.Tick();
  };
});

const Command kPinch("pinch", [](Words& words) -> Step {
  return [notches = words.Number("wheel notches")](Player& player) {
    GetSystem<Input>().MouseWheel(notches);
    player.Wait(0.25f);
  };
});

}  // namespace

void Fingers::Put(const std::string& name, Vec2 at) {
  // A second `hold` on the same widget leaves the finger where it is.
  if (IsDown(name)) return;
  down[name] = nextFinger;
  GetSystem<Input>().FingerDown(nextFinger++, Pixels(at));
}

void Fingers::Move(const std::string& name, Vec2 to) {
  // `at` throws if no finger has this name, so `Put` must come first.
  GetSystem<Input>().FingerMove(down.at(name), Pixels(to));
}

void Fingers::Lift(const std::string& name) {
  if (const auto node = down.extract(name)) GetSystem<Input>().FingerUp(node.mapped());
}

void Fingers::Tap(Player& player, Vec2 at) {
  Put(kPassingFinger, at);
  // This tick parts press from release, so that they do not fall in the same one.
  player.Tick();
  Lift(kPassingFinger);
  player.Tick();
}

void Fingers::Drag(Player& player, Vec2 from, Vec2 by) {
  Put(kPassingFinger, from);
  player.Tick();
  for (int tick = 1; tick <= kDragTicks + kRestTicks; ++tick) {
    // The share reaches 1 at tick 15 and runs on to 27/15 = 1.8, so the rest relies on Lerp
    // stopping at its end point.
    Move(kPassingFinger, Lerp(from, from + by, static_cast<float>(tick) / kDragTicks));
    player.Tick();
  }
  Lift(kPassingFinger);
  player.Tick();
}

void Fingers::Swipe(Player& player, Vec2 from, Vec2 by, float seconds) {
  Put(kPassingFinger, from);
  player.Tick();
  // At least one tick, so a swipe of 0 seconds still moves and the share below never divides by
  // zero.
  const int ticks = std::max(1, RoundToInt(seconds / Time::kTickSeconds));
  for (int tick = 1; tick <= ticks; ++tick) {
    Move(kPassingFinger, Lerp(from, from + by, static_cast<float>(tick) / ticks));
    player.Tick();
  }
  Lift(kPassingFinger);
  player.Tick();
}

}  // namespace coachline::play
