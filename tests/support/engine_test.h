#pragma once

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// Fails the test for each error that was logged and not taken.
inline void ExpectNoLoggedErrors() {
  for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {})", actual.x, actual.y, actual.z);
}

/// A test with a bare engine.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override { ExpectNoLoggedErrors(); }

  Engine engine{{.now = DateTime::ParseIso("2030-01-01T12:00:00Z")}};
};

}  // namespace coachline
