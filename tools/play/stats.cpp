/*
 * Reduces the samples collected on the player since the last print to means, percentiles and
 * rates, and prints them as one JSON object. Printing also empties those samples, so two prints in
 * a row cover separate stretches of time. The scene, object count, traffic, memory and state hash
 * are read at the moment of printing instead.
 */
#include "play/stats.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "play/output.h"
#include "play/player.h"
#include "play/script.h"
#include "play/traffic_watch.h"

namespace coachline::play {
namespace {

/// FNV-1a over the bytes of whatever is added.
class Hash {
 public:
  void Add(const std::string& text) {
    for (const unsigned char byte : text) value = (value ^ byte) * 0x100000001b3;
    // One more round ends each item, as if a zero byte followed it. Without it "ab" then "c" would
    // hash the same as "a" then "bc".
    value *= 0x100000001b3;
  }
  template <class Plain>
  void Add(const Plain& plain) {
    Add(std::string(reinterpret_cast<const char*>(&plain), sizeof plain));
  }
  std::string Text() const { return fmt::format("{:016x}", value); }

 private:
  uint64_t value = 0xcbf29ce484222325;
};

std::string StateHash() {
  Hash hash;
  hash.Add(physics::PoseHash());
  for (const auto& entry : Prefs().All()) {
    hash.Add(entry.first);
    std::visit([&](const auto& value) { hash.Add(value); }, entry.second);
  }
  return hash.Text();
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double PerEntry(double total, const std::vector<float>& entries) {
  return entries.empty() ? 0 : Rounded(total / static_cast<double>(entries.size()));
}

double Percentile99(std::vector<float> values) {
  if (values.empty()) return 0;
  // For 200 values this is index 198, the second largest; for a single value it is index 0. The
  // index stays below the size, so `at` can be read.
  const auto at = values.begin() + std::ssize(values) * 99 / 100;
  std::nth_element(values.begin(), at, values.end());
  return Rounded(*at);
}

// The second figure in statm is the resident page count: 25600 pages of 4096 bytes give 100. If
// the file can't be read, the result is 0.
double ResidentMib() {
  double totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return Rounded(residentPages * getpagesize() / (1 << 20));
}

const Report kStats("stats", [](Words&) -> Step { return PrintStats; });

}  // namespace

void PrintStats(Player& player) {
  const Measurements measured = std::exchange(player.measurements, {});
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - measured.since;
  const double tickTotal = std::accumulate(measured.tickMs.begin(), measured.tickMs.end(), 0.0);
  PrintJson({
      {"game_seconds", Rounded(static_cast<double>(measured.tickMs.size()) * Time::kTickSeconds)},
      {"wall_seconds", Rounded(wall.count())},
      {"tick_ms_mean", PerEntry(tickTotal, measured.tickMs)},
      {"tick_ms_p99", Percentile99(measured.tickMs)},
      {"fps", Rounded(static_cast<double>(measured.frameMs.size()) / wall.count())},
      {"frame_ms_p99", Percentile99(measured.frameMs)},
      {"triangles", PerEntry(measured.triangles, measured.frameMs)},
      {"draw_calls", PerEntry(measured.drawCalls, measured.frameMs)},
      {"scene", Scenes::Current()},
      {"objects", player.game.ObjectCount()},
      {"traffic", TrafficCount()},
      {"rss_mib", ResidentMib()},
      {"state_hash", StateHash()},
      {"off_road_s", Rounded(measured.offRoadSeconds)},
      {"hits", measured.hits},
  });
}

}  // namespace coachline::play
