#pragma once

#include <functional>

#include "app/game.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace coachline {

/// A test with the whole game on a new profile, not booted yet.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { ExpectNoLoggedErrors(); }

  /// Ticks until `done` holds; false if the time runs out first.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
    for (int ticks = RoundToInt(seconds / Time::kTickSeconds); !done(); --ticks) {
      if (ticks <= 0) return false;
      game.Tick();
    }
    return true;
  }
  void RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
  }

  TemporaryFolder folder;
  Game game{{.profileFolder = folder.Path(), .now = DateTime::ParseIso("2030-01-01T12:00:00Z")}};
};

}  // namespace coachline
