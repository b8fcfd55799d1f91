// The `monkey` command: a player who presses whatever can be pressed.

#include <deque>

#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "play/fingers.h"
#include "play/player.h"
#include "play/script.h"
#include "play/widgets.h"

namespace coachline::play {
namespace {

/// Away from the home page and the wheel for this long, it starts pressing Esc; then it gives up.
constexpr double kHomesickSeconds = 90;
// Counted from the same moment as kHomesickSeconds, so the monkey has 400 - 90 = 310 seconds of
// frequent Esc presses to find its way back.
constexpr double kStuckSeconds = 400;
constexpr size_t kRememberedMoves = 25;
constexpr int kMostRedraws = 6;
constexpr float kDragReach = 300;
// `Targets` leaves these out, so that the monkey doesn't pick a button that would end the game
// under it.
constexpr const char* kQuitButtons[] = {"ExitGame", "QuitGameButton"};
// Text that strains layout and formatting: other scripts, right-to-left writing, format and markup
// characters, and a run of wide letters.
constexpr const char* kTexts[] = {"",      " ",          "Sea, Sun & Co",           "バス",
                                  "حافلة", "%s {0} <b>", "WWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr Key kKeys[] = {Key::Escape, Key::Enter, Key::Up, Key::Down, Key::R,
                         Key::O,      Key::U,     Key::C,  Key::M,    Key::Space};

/// A control that can be reached just now.
struct Target {
  // The name of the widget's owner. It need not be unique: controls that share a name share one
  // count in `taps`.
  std::string name;
  // The centre at the moment `Targets` looked. It goes stale as soon as a tick moves the widget,
  // so targets are gathered afresh for each move.
  Vec2 at;
};

bool Offers(const std::vector<Target>& targets, const char* name) {
  return std::ranges::count(targets, name, &Target::name) > 0;
}

/// Makes random moves. It fails on a debt, or when it can't get back to the home page or the wheel.
class Monkey {
 public:
  explicit Monkey(Player& player) : player(player) {}

  // The deadline is tested between moves, so the last one may overrun it. A `Failure` is thrown
  // again with the recent moves added, as they are the trail that led to it.
  void Run(float seconds) {
    try {
      for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Move();
    } catch (const Failure& failure) {
      std::string story = failure.what() + std::string("\n  last moves:");
      for (const std::string& move : moves) story += " " + move;
      throw Failure(story);
    }
  }

 private:
  // One draw of `luck` chooses the move, and the branches are tested in order. With the gas pedal
  // in reach, below 0.3 drives, 0.8 to 0.9 drags, 0.9 to 0.95 taps two controls, above 0.95
  // presses a key, and the rest taps one control. Without the pedal, the lowest range taps too.
  void Move() {
    const std::vector<Target> targets = Targets();
    Check(targets);
    // The wait lets the game move on to a screen with something to press. `Check` has already run,
    // so an empty screen still counts towards being stuck.
    if (targets.empty()) return player.Wait(0.5f);
    if (GetSystem<Input>().WantsText()) GetSystem<Input>().TypeText(rng.Pick(kTexts));
    const float luck = rng.Value();
    // Only about 60% of the moves become Esc, so that the others can still answer a dialog that
    // Esc doesn't close.
    if (Time::RealNow() - lastAtHome > kHomesickSeconds && luck < 0.6f) {
      Note("Esc");
      Hold({Key::Escape}, 0.1f);
    } else if (luck < 0.3f && Offers(targets, "gas")) {
      Drive();
    } else if (luck > 0.95f) {
      const Key key = rng.Pick(kKeys);
      Note(fmt::format("key{}", static_cast<int>(key)));
      Hold({key}, 0.1f);
    } else if (luck > 0.9f) {
      // Both picks may be the same target, which puts two fingers on one control.
      TapTogether(rng.Pick(targets), rng.Pick(targets));
    } else if (luck > 0.8f) {
      const Target& target = rng.Pick(targets);
      Note("drag:" + target.name);
      fingers.Drag(player, target.at, rng.InsideUnitCircle() * kDragReach);
    } else {
      const Target& target = PickFresh(targets);
      Note(target.name);
      fingers.Tap(player, target.at);
    }
    // Often no pause at all, to catch what is pressed while a screen is still changing.
    player.Wait(rng.Chance(0.3f) ? 0 : rng.Range(0.1f, 0.8f));
  }

  /// Favours what it has tried least, or it would spend its time on the screens with most buttons.
  const Target& PickFresh(const std::vector<Target>& targets) {
    // Starts from a random target and lets each redraw replace it only if tapped less often: with
    // counts of 5, then 2, then 2, the second is kept. A name not seen before counts as 0. The
    // result refers into `targets`, which must outlive it.
    const Target* best = &rng.Pick(targets);
    for (int i = rng.Range(0, kMostRedraws); i > 0; --i) {
      const Target& other = rng.Pick(targets);
      if (taps[other.name] < taps[best->name]) best = &other;
    }
    ++taps[best->name];
    return *best;
  }

  static std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const ShownWidget& shown : VisibleWidgets()) {
      const std::string& name = shown.widget->Owner().name;
      if (std::ranges::count(kQuitButtons, name) == 0 && IsTappable(*shown.widget)) {
        targets.push_back({name, shown.widget->ScreenRect().Centre()});
      }
    }
    return targets;
  }

  // Being at home or at the wheel must be noted before the time away is tested, or a return at the
  // last moment would still fail.
  void Check(const std::vector<Target>& targets) {
    if (keys::Cash.Get() < 0 || keys::Diamond.Get() < 0) throw Failure("a balance is negative");
    if (Offers(targets, "HomeDriveBtn") || Offers(targets, "gas")) lastAtHome = Time::RealNow();
    if (Time::RealNow() - lastAtHome > kStuckSeconds) throw Failure("it found no way out of here");
  }

  // Mostly forwards, at times backwards, with steering in 40% of the drives and Shift in 15%, all
  // held together for 1 to 8 seconds.
  void Drive() {
    Note("drive");
    std::vector<Key> keys{rng.Chance(0.85f) ? Key::W : Key::S};
    if (rng.Chance(0.4f)) keys.push_back(rng.Chance(0.5f) ? Key::A : Key::D);
    if (rng.Chance(0.15f)) keys.push_back(Key::Shift);
    Hold(keys, rng.Range(1.0f, 8.0f));
  }

  void Hold(const std::vector<Key>& keys, float seconds) {
    for (Key key : keys) GetSystem<Input>().KeyDown(key);
    player.Wait(seconds);
    for (Key key : keys) GetSystem<Input>().KeyUp(key);
    // One more tick lets the game see the keys released before the next move can press them again.
    player.Tick();
  }

  void TapTogether(const Target& first, const Target& second) {
    Note(first.name + "+" + second.name);
    // The two names keep the fingers apart, and the tick before they lift shows the game both of
    // them down at once.
    fingers.Put("monkey", first.at);
    fingers.Put("monkey's other", second.at);
    player.Tick();
    fingers.Lift("monkey");
    fingers.Lift("monkey's other");
    player.Tick();
  }

  void Note(std::string move) {
    // Logged first, because the next line moves the text away.
    LogDebug("monkey: {}", move);
    moves.push_back(std::move(move));
    if (moves.size() > kRememberedMoves) moves.pop_front();
  }

  Player& player;
  Fingers& fingers = GetSystem<Fingers>();
  // The tick count makes two `monkey` lines in one script play differently, while the same seed at
  // the same tick starts the same sequence.
  Rng rng{player.options.game.seed * 7919 + static_cast<uint64_t>(Time::TickCount())};
  std::map<std::string, int> taps;
  std::deque<std::string> moves;
  // Starts at the present time, so a monkey set off far from home still gets its full allowance.
  double lastAtHome = Time::RealNow();
};

const Command kMonkey("monkey", [](Words& words) -> Step {
  // The seconds are read while the script is parsed. Each run makes a new `Monkey`, with no moves
  // or tap counts from an earlier one.
  return [seconds = words.Number("seconds")](Player& player) { Monkey(player).Run(seconds); };
});

}  // namespace
}  // namespace coachline::play
