#include <random>

#include "app/command_line.h"
#include "app/game.h"

int main(int argc, char** argv) try {
  using namespace coachline;
  GameOptions options{.seed = std::random_device()()};
  CLI::App app("Run a bus company on a sunny coast.", "coachline");
  app.add_option("--profile", options.profileFolder, "Folder for the save and the settings")
      ->type_name("DIR");
  if (const auto exitCode = ParseCommandLine(app, argc, argv)) return *exitCode;
  if (options.profileFolder.empty()) options.profileFolder = Profile::DefaultFolder();

  Game game(options);
  game.Boot();
  game.Tick();  // TODO: the window and its loop.
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "coachline: %s\n", error.what());
  return 1;
}
