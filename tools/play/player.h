#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"

namespace coachline::play {

/// A line that did not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The options of one scripted run.
struct PlayOptions {
  GameOptions game;
  int width = 1280;
  int height = 720;
  bool realTime = false;
  bool fourSeatRooms = false;
  /// Where to save the screen when a line fails.
  std::string failureShot;
};

/// What the ticks and frames cost since the figures were last printed.
struct Measurements {
  std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
  std::vector<float> tickMs;
  std::vector<float> frameMs;
  std::optional<float>
      drawingMs;  ///< A frame handed over and not yet finished, and its cost so far.
  double triangles = 0;
  double drawCalls = 0;
  double offRoadSeconds = 0;
  int hits = 0;
};

/// The running game, as the commands of a script use it.
class Player {
 public:
  explicit Player(const PlayOptions& options);

  /// One tick; throws a `Failure` if the game logged an error.
  void Tick();
  void Wait(float seconds);
  /// Ticks until `done` holds; false if the time runs out first.
  bool WaitUntil(const std::function<bool()>& done, float seconds);
  void FailOnLoggedErrors() const;

  /// What a failure message says about the screen.
  std::string DescribeScreen() const;

  const PlayOptions options;
  Game game;
  Measurements measurements;
  std::function<void()> afterTick;  ///< An optional check, which throws a `Failure`.

 private:
  std::chrono::steady_clock::time_point nextTickAt;
};

}  // namespace coachline::play
