/*
 * Turns the command line into options, builds the game on its profile, opens the window and runs
 * the loop until the player quits. The work after parsing falls into three guarded steps (profile
 * folder, game, window), and a standard exception in one of them ends the run with exit code 1.
 * The game is built before the window, whose callback shuts it down, and outlives it, because the
 * window is local to the last step.
 */
#include <cctype>
#include <cstdio>
#include <optional>
#include <random>

#include "app/game.h"
#include "app/game_loop.h"
#include "engine/audio/audio_system.h"
#include "engine/base/command_line.h"
#include "engine/device/window.h"
#include "engine/scene/scenes.h"

namespace {

/// "can't do this" as the player reads it in a box: "Can't do this."
std::string AsSentence(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for a negative char, which a
  // byte of accented text can be.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

}  // namespace

// A start that fails is caught and shown; anything else that escapes is a fault, which the runtime
// reports as such.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  using namespace coachline;
  // The system's values are filled in before parsing, so they stand as defaults that --lang can
  // replace. The seed has no option and differs from run to run.
  GameOptions options{
      .seed = std::random_device()(), .language = SystemLanguage(), .memoryMb = SystemMemoryMb()};
  Window::Options view{.title = "Coachline"};
  std::string scene;
  CLI::App app("Run a bus company on a sunny coast.", "coachline");
  app.add_option("--profile", options.profileFolder, "Folder for the save and the settings")
      ->type_name("DIR");
  AddSizeOption(app, view.width, view.height);
  app.add_flag("--fullscreen", view.fullScreen, "Fill the screen");
  app.add_flag("!--no-vsync", view.vsync, "Don't wait for the display between frames");
  app.add_option("--lang", options.language, "Language, such as de (default: the system's)");
  app.add_option("--scene", scene, "Go straight to a scene, such as Freeroam");
  app.add_option("--server", options.server, "A shared server (default: the built-in one)")
      ->type_name("HOST:PORT");
  app.add_option("--link", options.link, "Start through an invitation")->type_name("URL");
  app.add_flag("--tester", options.tester, "Offer the testers' tools in the garage's settings");
  if (const auto exitCode = ParseCommandLine(app, argc, argv)) return *exitCode;

  // Each step that can fail tells the player what went wrong in words of its own.
  const auto refuse = [](const std::exception& error, std::string text) {
    std::fprintf(stderr, "coachline: %s\n", error.what());
    ShowStartFailure(text);
    return 1;
  };
  try {
    if (options.profileFolder.empty()) options.profileFolder = Profile::DefaultFolder();
  } catch (const std::exception& error) {
    return refuse(error,
                  "Coachline could not find your home folder, where it keeps your save.\n\nStart "
                  "the game with --profile and a folder for the save.");
  }
  // Held in an optional so that it can be built inside one try block and still be used in the
  // next.
  std::optional<Game> game;
  try {
    game.emplace(options);
  } catch (const ProfileInUse& error) {
    // This handler stands ahead of the general one so that a busy profile isn't reported as a save
    // that can't be opened. The box appears only if the running game couldn't be brought forward.
    std::fprintf(stderr, "coachline: %s\n", error.what());
    if (!BringRunningGameForward(options.profileFolder)) {
      ShowStartFailure(
          "Coachline is already running on this profile.\n\nSwitch to its window to go on "
          "playing.");
    }
    return 1;
  } catch (const std::exception& error) {
    return refuse(error, "Coachline could not open your save.\n\n" + AsSentence(error.what()) +
                             "\n\nCheck that the folder can be written to, or start the game "
                             "with --profile and another folder.");
  }
  try {
    // Thrown before the window opens. The text ends in a quotation mark, so AsSentence adds the
    // full stop: There is no scene "Foo".
    if (!scene.empty() && !Scenes::Exists(scene))
      throw std::runtime_error("there is no scene \"" + scene + '"');
    view.profileFolder = options.profileFolder;
    view.onDisplayLost = [&game] { game->Shutdown(); };
    Window window(view);
    GetSystem<AudioSystem>().OpenDevice();
    game->Boot();
    if (!scene.empty()) {
      game->Tick();  // the boot scene sets the profile up
      Scenes::Load(scene);
    }
    RunInWindow(*game, window);
    // The game's destructor calls Shutdown again, which then does nothing.
    game->Shutdown();  // while the window is still there
    return 0;
  } catch (const std::exception& error) {
    return refuse(error, "Coachline could not start.\n\n" + AsSentence(error.what()));
  }
}
