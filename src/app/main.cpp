#include <random>

#include "app/game.h"
#include "app/game_loop.h"
#include "engine/audio/audio_system.h"
#include "engine/base/command_line.h"
#include "engine/device/window.h"
#include "engine/scene/scenes.h"

int main(int argc, char** argv) try {
  using namespace coachline;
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
  if (options.profileFolder.empty()) options.profileFolder = Profile::DefaultFolder();

  Game game(options);
  if (!scene.empty() && !Scenes::Exists(scene))
    throw std::runtime_error("there is no scene \"" + scene + '"');
  Window window(view);
  GetSystem<AudioSystem>().OpenDevice();
  game.Boot();
  if (!scene.empty()) {
    game.Tick();  // the boot scene sets the profile up
    Scenes::Load(scene);
  }
  RunInWindow(game, window);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "coachline: %s\n", error.what());
  return 1;
}
