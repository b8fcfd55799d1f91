// How fast a free drive runs without drawing: the city start with the traffic of graphics level
// 1, its default on a capable device. Prints game seconds per wall second, and the hash of every
// body's pose at the end, which a change that only spares work must leave as it was.
// Usage: bench-traffic [--seed N] [GAME_SECONDS [LEVEL]]

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/game.h"
#include "core/save_keys.h"
#include "core/scene_flow.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/preference_store.h"
#include "online/network.h"
#include "traffic/traffic_controller.h"

namespace {
using namespace coachline;

/// Ticks until the scene is `name`; false if that takes longer than a minute of game time.
bool TickInto(Game& game, const std::string& name) {
  for (int tick = 0; tick < 3600; ++tick) {
    if (Scenes::Current() == name) return true;
    game.Tick();
  }
  return false;
}

int Vehicles() {
  if (!TrafficController::Instance) return 0;
  return static_cast<int>(std::ranges::count_if(TrafficController::Instance->TrafficCarsPool,
                                                [](const auto& car) { return car.Get(); }));
}
}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  if (argc > 2 && std::string(argv[1]) == "--seed") {
    seed = std::strtoull(argv[2], nullptr, 10);
    argc -= 2;
    argv += 2;
  }
  const double gameSeconds = argc > 1 ? std::atof(argv[1]) : 60;
  const int level = argc > 2 ? std::atoi(argv[2]) : 1;
  TemporaryFolder profile;
  Game game({.profileFolder = profile.Path(), .seed = seed});
  TheNetwork().lockStep = true;
  // A settled player: past the privacy prompt, the company set-up and both tutorials.
  for (const char* key : {"PrivacyPolicyAccept", "companyCreate", "CreateAvatar",
                          "completedTutorialGarage", "completedTutorialGamePlay", "day0Reward"}) {
    Prefs().SetInt(key, 1);
  }
  Prefs().SetInt("firstopened", 2);
  Prefs().SetString("CorpName", "Coast Express");
  Prefs().SetString("DriverName", "Robin");
  game.Boot();
  if (!TickInto(game, "MainGarage")) return fmt::print(stderr, "the garage did not open\n"), 1;
  keys::CurrentGraphicsLevel.Set(level);
  keys::StartPoint.Set(0);
  SceneLoaderManager::GoTo("Freeroam");
  if (!TickInto(game, "Freeroam")) return fmt::print(stderr, "the drive did not start\n"), 1;
  for (int tick = 0; tick < 8 * 60; ++tick) game.Tick();

  const int ticks = static_cast<int>(gameSeconds / Time::kTickSeconds);
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  for (int tick = 0; tick < ticks; ++tick) game.Tick();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  // The processor time suffers less than the wall time from others on a shared machine.
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  fmt::print(
      "{} vehicles, {:.0f} game s: {:.1f} game seconds per wall second, {:.3f} ms a tick, "
      "{:.3f} ms of processor time; poses {:016x}\n",
      Vehicles(), ticks * Time::kTickSeconds, ticks * Time::kTickSeconds / wall.count(),
      wall.count() * 1000 / ticks, cpu * 1000 / ticks, physics::PoseHash());
}
