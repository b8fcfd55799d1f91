#include "app/game.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "content/content.h"
#include "core/debug_for_tester.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/database.h"
#include "engine/storage/settings.h"
#include "server/game_server.h"
#include "services/server_link.h"

namespace coachline {
namespace {

constexpr double kSaveRetrySeconds = 2;
constexpr long kTicksBetweenTrims = 300;
constexpr int kSmallestBlockMapped = 128 * 1024;
constexpr int kFreeTopKept = 32 * 1024 * 1024;

/// Building a scene and painting its pictures leave tens of megabytes of scratch space, which the
/// allocator would keep.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// Blocks of 128 KiB and more get pages of their own, which go back to the system when freed.
/// The allocator would raise that size to that of the largest such block freed (a painted
/// texture's pixels, megabytes), after which meshes being merged and uploaded come from the heap
/// and leave it in pieces that are never given back, while every frame's smaller scratch fills
/// the gaps between them. The free top of the heap is kept up to a frame's scratch and more, as
/// the allocator would have kept it, so that each frame does not give it back and fault it in
/// again; the regular trim returns it.
void MapLargeBlocks() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kSmallestBlockMapped);
  mallopt(M_TRIM_THRESHOLD, kFreeTopKept);
#endif
}

}  // namespace

Game::Game(const GameOptions& options)
    : profile(options.profileFolder),
      store(profile.File("save.db")),
      engine({.seed = options.seed, .now = options.now}) {
  MapLargeBlocks();
  Settings::Current() = Settings::Load(profile.File("settings.json"));
  if (const std::string& problem = Settings::Current().Problem(); !problem.empty()) {
    LogWarning("the settings were damaged ({}) and have been kept as {}", problem,
               Settings::Current().DamagedFile());
    TheDevice().ShowNotice(
        "Your settings were damaged. They have been set aside and the defaults used.");
  }
  if (!options.server.empty()) Settings::Current().Override("server", options.server);
  TheDevice().language = options.language;
  TheDevice().memoryMb = options.memoryMb;
  DebugForTester::toolsOffered = options.tester;
  if (!store.DamagedFile().empty()) {
    TheDevice().ShowNotice(
        "Your save was damaged. It has been set aside and a new one started with all that could "
        "be read.");
  }
  ConnectToServer();
  GetSystem<ServerLink>().launchLink = options.link;
  RegisterContent();
}

void Game::ConnectToServer() {
  ServerLink& link = GetSystem<ServerLink>();
  link.address = Settings::Current().Get("server");
  if (!link.address.empty()) return;
  try {
    try {
      builtInServer = std::make_unique<GameServer>("127.0.0.1", 0, profile.File("server"));
    } catch (const std::exception& refused) {
      // The profile's disk refuses: the server keeps this run's records in a passing folder.
      LogWarning("the server's records can't be kept in the profile: {}", refused.what());
      builtInServer = std::make_unique<GameServer>("127.0.0.1", 0, serverScratch.emplace().Path());
    }
    link.address = builtInServer->Address();
    link.builtIn = true;
    Settings::Current().Override("server", link.address);
  } catch (const std::exception& error) {
    LogWarning("playing without a server: {}", error.what());
    TheDevice().networkReachable = false;
  }
}

Game::~Game() { Shutdown(); }

void Game::Shutdown() {
  if (std::exchange(shutDown, true)) return;
  engine.Quit();
  try {
    store.CommitOnClosing();
  } catch (const DatabaseError& error) {
    LogError("the game was closed without saving its latest progress: {}", error.what());
  }
}

void Game::Boot() { Scenes::Load("Boot"); }

void Game::Tick() {
  engine.Tick();
  if (Time::TickCount() % kTicksBetweenTrims == 0) ReturnFreedMemory();
  if (!retrySaveAt || Time::RealNow() >= *retrySaveAt) Save();
}

void Game::Save() {
  try {
    store.Commit();
    retrySaveAt.reset();
  } catch (const DatabaseError& error) {
    if (!retrySaveAt) {
      // Nothing is lost while the game runs: it plays from memory, and says so.
      LogWarning("the game can't be saved: {}", error.what());
      TheDevice().ShowNotice("The game can't be saved just now. It will keep trying.");
    }
    retrySaveAt = Time::RealNow() + kSaveRetrySeconds;
  }
}

}  // namespace coachline
