#include "support/game_test.h"

#include "engine/device/device.h"
#include "engine/storage/database.h"

namespace coachline {
namespace {

// Nothing is lost yet, so it is a notice and a warning rather than an error.
TEST_F(GameTest, AFailedSaveIsReportedOnceAndRetried) {
  Database other(folder.Path() + "/save.db");
  const auto stored = [&] {
    int64_t rows = 0;
    other.Run("SELECT count(*) FROM preferences WHERE key = 'Cash'", {},
              [&](const Database::Row& row) { rows = row.Int(0); });
    return rows == 1;
  };
  other.Transaction([&] {
    Prefs().SetInt("Cash", 5);
    RunFor(5);
  });
  EXPECT_FALSE(stored());
  EXPECT_EQ(TheDevice().notices.size(), 1u);
  EXPECT_TRUE(RunUntil(stored, 3));
}

}  // namespace
}  // namespace coachline
