// Starting the game, changing scenes, waiting and checking.

#include <fmt/core.h>

#include "content/scenes/shell_scenes.h"
#include "core/scene_flow.h"
#include "engine/scene/scenes.h"
#include "play/player.h"
#include "play/script.h"

namespace coachline::play {
namespace {

constexpr float kDefaultWaitSeconds = 30;

// Takes an optional `not` and then a condition, for both `expect` and `until`.
Check ParseCheck(Words& words) {
  const bool negated = words.Accept("not");
  return [negated, check = Condition::Parse(words, "a condition")](Player& player) {
    Verdict verdict = check(player);
    // Exclusive or flips the result only when negated; the text of what was found stays as it was.
    verdict.holds ^= negated;
    return verdict;
  };
}

const Command kBoot("boot", [](Words&) -> Step {
  return [](Player& player) {
    player.game.Boot();
    player.Tick();
  };
});

const Command kLoad("load", [](Words& words) -> Step {
  return [scene = words.Text("a scene")](Player& player) {
    // Tested when the step runs, before the scene change is asked for, so a wrong name fails at
    // once instead of after the full wait.
    if (!Scenes::Exists(scene)) throw Failure("there is no such scene");
    SceneLoaderManager::GoTo(scene);
    player.Tick();
    // The change takes time, so the step ends only once the wanted scene is current, or fails
    // after kDefaultWaitSeconds.
    if (!player.WaitUntil([&] { return Scenes::Current() == scene; }, kDefaultWaitSeconds)) {
      throw Failure("the loading scene did not get there");
    }
  };
});

const Command kTester("tester", [](Words&) -> Step { return [](Player&) { BuildTesterPanel(); }; });

const Command kWait("wait", [](Words& words) -> Step {
  return [seconds = words.Number("seconds")](Player& player) { player.Wait(seconds); };
});

const Command kExpect("expect", [](Words& words) -> Step {
  return [check = ParseCheck(words)](Player& player) {
    // Judged once, with no time passing; `until` is the one that waits.
    if (const Verdict verdict = check(player); !verdict.holds) throw Failure(verdict.found);
  };
});

const Command kUntil("until", [](Words& words) -> Step {
  // The condition's words come before the time limit, so they must be taken first.
  const Check check = ParseCheck(words);
  return [check, seconds = words.Within(kDefaultWaitSeconds)](Player& player) {
    if (player.WaitUntil([&] { return check(player).holds; }, seconds)) return;
    // Checks once more after the wait, so the message tells how things stand at the end.
    throw Failure(fmt::format("after {} s, {}", seconds, check(player).found));
  };
});

const Command kPrint("print", [](Words& words) { return Report::Parse(words, "a report"); });

const Condition kScene("scene", [](Words& words) -> Check {
  return [scene = words.Text("a scene")](Player&) {
    // The text is filled in even when the condition holds, since `expect not scene` fails in just
    // that case and reports it.
    return Verdict{Scenes::Current() == scene, "the scene is " + Scenes::Current()};
  };
});

}  // namespace
}  // namespace coachline::play
