#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/date_time.h"

namespace coachline {

class World;

/// The running object model. One exists at a time, and the engine's free functions work on it.
class Engine {
 public:
  struct Options {
    uint64_t seed = 1;
    /// Starts a virtual wall clock here; without it the machine's clock is used.
    std::optional<DateTime> now;
  };

  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one sixtieth of a second.
  void Tick();
  void RunFor(double realSeconds);
  /// Tells every running component that the game is closing.
  void Quit();

  /// How many objects exist, hidden ones and prototypes included.
  int ObjectCount() const;

 private:
  std::unique_ptr<World> world;
};

}  // namespace coachline
