// coachline-play: plays the game from a script, on a virtual clock. See docs/playtest.md.

#include <fmt/core.h>

#include "engine/base/command_line.h"
#include "engine/base/log.h"
#include "play/player.h"
#include "play/script.h"

namespace coachline::play {
namespace {

// Returned once the script has been read and something later fails: a line, the game's start or
// its closing. A script that can't be read gives kExitBadUsage instead.
constexpr int kExitFailed = 1;

// A returned value means that `Main` exits with it at once; an empty one means that the run goes
// on with the options filled in here.
std::optional<int> ReadOptions(int argc, char** argv, PlayOptions& options, std::string& script) {
  CLI::App app("Plays Coachline from a script.", "coachline-play");
  GameOptions& game = options.game;
  // A fixed default, so that a run without --now doesn't depend on the day it is made.
  game.now = DateTime::ParseIso("2030-01-01T12:00:00Z");
  const auto readNow = [&](const std::string& text) {
    game.now = DateTime::ParseIso(text);
    if (!game.now) throw CLI::ValidationError("--now", "expected a time like 2030-01-01T12:00:00Z");
  };
  app.add_option("--profile", game.profileFolder, "Profile folder (default: a temporary one)");
  app.add_option("--seed", game.seed, "Random seed");
  AddSizeOption(app, options.width, options.height);
  app.add_option_function<std::string>("--now", readNow, "Wall clock at the start, ISO 8601");
  app.add_option("--lang", game.language, "System language, such as de");
  app.add_option("--memory", game.memoryMb, "Device memory in MB");
  app.add_option("--server", game.server, "HOST:PORT of a server; implies --real-time");
  app.add_option("--link", game.link, "An invitation link to start through");
  app.add_flag("--tester", game.tester, "Offer the testers' tools in the garage's settings");
  app.add_flag("--four-seat-rooms", options.fourSeatRooms, "Meet other players online");
  app.add_flag("--real-time", options.realTime, "Run no faster than the clock");
  app.add_option("--failure-shot", options.failureShot, "PNG file for the screen at a failure");
  app.add_option("script", script, "The script, or - for standard input")->required();
  const auto exitCode = ParseCommandLine(app, argc, argv);
  // This has to follow the parsing, which is what fills in `game.server`. A --real-time given
  // without a server is kept.
  options.realTime |= !game.server.empty();
  return exitCode;
}

// Runs the lines in order and stops at the first that throws, since later lines count on the state
// that earlier ones leave.
int PlayLines(Player& player, const std::vector<Line>& lines) {
  const PlayOptions& options = player.options;
  for (const Line& line : lines) {
    try {
      line.step(player);
      // `Tick` makes the same check, but a step may log an error without ticking. Checking here
      // pins that error on its own line, not on a later one.
      player.FailOnLoggedErrors();
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n  failed: {}\n  on screen: {}\n", line.place, line.text,
                 error.what(), player.DescribeScreen());
      if (!options.failureShot.empty()) {
        // Borrows the script's own `shot` command by parsing a line put together here, so the
        // picture is saved just as a script would save it.
        Words shot("shot \"" + options.failureShot + '"');
        Command::Parse(shot, "a command")(player);
      }
      return kExitFailed;
    }
  }
  return 0;
}

int Play(const PlayOptions& options, const std::vector<Line>& lines) {
  // Held by pointer so that the game can be closed before this function ends, while its last
  // errors can still be read.
  auto player = std::make_unique<Player>(options);
  if (const int exitCode = PlayLines(*player, lines)) return exitCode;
  player.reset();  // the game closes, and saves for the last time
  if (const std::vector<std::string> errors = TakeLoggedErrors(); !errors.empty()) {
    fmt::print(stderr, "on closing: the game logged an error: {}\n", errors.front());
    return kExitFailed;
  }
  return 0;
}

int Main(int argc, char** argv) {
  PlayOptions options;
  std::string script;
  if (const auto exitCode = ReadOptions(argc, argv, options, script)) return *exitCode;

  // The code to return depends on how far the run got: bad usage while the script is being read, a
  // failed run from then on.
  int exitCode = kExitBadUsage;
  try {
    const std::vector<Line> lines = ReadScript(script);
    exitCode = kExitFailed;
    // Declared outside the `if` so that the folder's owner lives until `Play` has returned, and
    // with it the game's last save.
    std::optional<TemporaryFolder> temporary;
    if (options.game.profileFolder.empty()) options.game.profileFolder = temporary.emplace().Path();
    return Play(options, lines);
  } catch (const std::exception& error) {
    fmt::print(stderr, "coachline-play: {}\n", error.what());
    return exitCode;
  }
}

}  // namespace
}  // namespace coachline::play

int main(int argc, char** argv) { return coachline::play::Main(argc, argv); }
