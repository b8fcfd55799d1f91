#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/engine.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/profile.h"

namespace coachline {

class GameServer;

/// How one run of the game is set up.
struct GameOptions {
  std::string profileFolder;
  uint64_t seed = 1;
  /// Starts a virtual wall clock here.
  std::optional<DateTime> now;
  std::string language = "en";
  int memoryMb = 8192;
  /// HOST:PORT, in place of the one in the settings.
  std::string server;
  /// The invitation link that the game was started through.
  std::string link;
  /// Offers the testers' tools in the garage's settings.
  bool tester = false;
};

/// The whole game with no output attached: the window, the scripted player and the tests all
/// run this.
class Game {
 public:
  /// Throws, with one line for the player, if the profile or its settings can't be used.
  explicit Game(const GameOptions& options);
  /// Runs the quit callbacks and saves, unless `Shutdown` did.
  ~Game();

  /// Asks for the first scene, as a player's launch does.
  void Boot();
  /// Runs one tick and stores what it wrote.
  void Tick();

  int ObjectCount() const { return engine.ObjectCount(); }

  /// Runs the quit callbacks and saves, once: what closing does, for an end that can't wait for
  /// the destructor.
  void Shutdown();

 private:
  void ConnectToServer();
  void Save();

  Profile profile;
  PreferenceStore store;
  std::optional<TemporaryFolder> serverScratch;
  std::unique_ptr<GameServer> builtInServer;
  Engine engine;
  /// After a failed write, the real time at which to try again.
  std::optional<double> retrySaveAt;
  bool shutDown = false;
};

}  // namespace coachline
