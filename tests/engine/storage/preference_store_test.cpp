#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/storage/profile.h"

namespace coachline {
namespace {

class Store : public testing::Test {
 protected:
  TemporaryFolder folder;
  const std::string path = folder.Path() + "/save.db";
};

TEST_F(Store, CommittedValuesComeBackWithTheirTypes) {
  const std::string awkward("'); DROP TABLE x;\0é", 20);
  {
    PreferenceStore store(path);
    store.SetInt("key", -3);
    store.SetFloat("Key", 0.7f);
    store.SetString(awkward, awkward);
    store.SetString("empty", "");
    store.Commit();
    store.SetInt("uncommitted", 1);
  }
  const PreferenceStore store(path);
  EXPECT_EQ(store.All(), (PreferenceStore::Entries{
                             {"key", -3}, {"Key", 0.7f}, {awkward, awkward}, {"empty", ""}}));
  EXPECT_EQ(store.GetInt("Key", 9), 9);
}

TEST_F(Store, DamagedFilesAreSetAsideAndNeverOverwritten) {
  for (const std::string number : {"1", "2"}) {
    std::ofstream(path) << std::string(5000, 'x') << number;
    PreferenceStore store(path);
    EXPECT_EQ(store.DamagedFile(), path + ".damaged-" + number);
    store.SetInt("works", 1);
    store.Commit();
  }
  EXPECT_EQ(ReadFile(path + ".damaged-1"), std::string(5000, 'x') + "1");
}

TEST_F(Store, AKilledWriterLeavesWholeTicksOnly) {
  constexpr int kKeys = 40;
  const auto key = [](int i) { return std::string(200, 'k') + std::to_string(i); };
  Rng rng;
  int lastTick = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t writer = fork();
    if (writer == 0) {
      PreferenceStore store(path);
      for (int tick = store.GetInt(key(0)) + 1;; ++tick) {
        for (int i = 0; i < kKeys; ++i) store.SetInt(key(i), tick);
        store.Commit();
      }
    }
    usleep(rng.Range(0, 30'000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const PreferenceStore store(path);
    ASSERT_EQ(store.DamagedFile(), "");
    ASSERT_GE(store.GetInt(key(0)), lastTick);
    lastTick = store.GetInt(key(0));
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store.GetInt(key(i)), lastTick);
  }
  EXPECT_GT(lastTick, 0);
}

}  // namespace
}  // namespace coachline
