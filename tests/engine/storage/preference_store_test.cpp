/*
 * Checks that a preference store gives back what was committed, and that no save is lost to
 * damage, a refusing disk or a killed process. Tests write through one store, close it by leaving
 * its scope, and open another on the same path to see what really reached the disk. Damaged saves
 * are made by writing raw bytes or by adding rows through Database. The store must move such a
 * file aside whole, then save again what it could read.
 */
#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/storage/database.h"
#include "engine/storage/profile.h"

namespace coachline {
namespace {

class Store : public testing::Test {
 protected:
  // Declared before path, which is built from it.
  TemporaryFolder folder;
  const std::string path = folder.Path() + "/save.db";
};

TEST_F(Store, CommittedValuesComeBackWithTheirTypes) {
  // The length is given because the text holds a zero byte, which would otherwise end it. The 20
  // bytes are 17 before the zero, the zero, and two for the last letter.
  const std::string awkward("'); DROP TABLE x;\0é", 20);
  {
    PreferenceStore store(path);
    store.SetInt("key", -3);
    store.SetFloat("Key", 0.7f);
    store.SetString(awkward, awkward);
    store.SetString("empty", "");
    store.Commit();
    // Left out of the expected entries below: closing a store does not commit.
    store.SetInt("uncommitted", 1);
  }
  const PreferenceStore store(path);
  EXPECT_EQ(store.All(), (PreferenceStore::Entries{
                             {"key", -3}, {"Key", 0.7f}, {awkward, awkward}, {"empty", ""}}));
}

// An older or foreign save may hold a key as another kind than the game reads it.
TEST_F(Store, AKeyOfAnotherKindIsReadAsWellAsItCanBe) {
  {
    PreferenceStore store(path);
    store.SetFloat("Cash", 12345.9f);
    store.SetString("Diamond", "25");
    store.SetString("Logo", "blue");
    store.SetInt("AudioVolume", 1);
    store.SetFloat("CorpName", 2.5f);
    store.Commit();
  }
  const PreferenceStore store(path);
  // The fraction is cut off, not rounded: 12345.9 reads as 12345.
  EXPECT_EQ(store.GetInt("Cash"), 12345);
  EXPECT_EQ(store.GetInt("Diamond"), 25);
  // A text that is no number gives the caller's default.
  EXPECT_EQ(store.GetInt("Logo", 4), 4);
  EXPECT_EQ(store.GetFloat("AudioVolume"), 1);
  EXPECT_EQ(store.GetString("CorpName"), "2.5");
}

TEST_F(Store, DamagedFilesAreSetAsideAndNeverOverwritten) {
  for (const std::string number : {"1", "2"}) {
    // In the second round this overwrites the sound save that the first one committed, so there is
    // a new damaged file to set aside.
    std::ofstream(path) << std::string(5000, 'x') << number;
    PreferenceStore store(path);
    EXPECT_EQ(store.DamagedFile(), path + ".damaged-" + number);
    store.SetInt("works", 1);
    store.Commit();
  }
  // The second damaged file took the next free number and left the first as it was.
  EXPECT_EQ(ReadFile(path + ".damaged-1"), std::string(5000, 'x') + "1");
}

/// A save that the game would never write, and what of it must still be read.
struct Damage {
  const char* name;
  std::function<void(const std::string& path)> make;
  // The entries expected after opening the damaged file, and again after opening the one saved in
  // its place.
  PreferenceStore::Entries kept;
};

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A good save with these rows added behind the game's back.
std::function<void(const std::string&)> WithRows(std::string rows) {
  return [rows](const std::string& path) {
    {
      PreferenceStore store(path);
      store.SetInt("Diamond", 20);
      store.SetString("CorpName", "Blue Gull Lines");
      store.Commit();
    }
    Database file(path);
    // Each row is a key, a kind and a value. A row whose key is already there replaces it, so
    // ('Diamond', 0, '25') takes the place of the 20 saved above.
    file.Run(("INSERT OR REPLACE INTO preferences VALUES " + rows).c_str());
  };
}

// Must stay above kDamages, which copies it while being initialized.
const PreferenceStore::Entries kGood = {{"Diamond", 20}, {"CorpName", "Blue Gull Lines"}};

// Numbers out of range are held to the nearest int, values that convert are converted (7.9 to 7, 5
// to "5"), and a row that can't be read is dropped without harm to the others.
const Damage kDamages[] = {
    {"empty", [](const std::string& path) { WriteBytes(path, ""); }, {}},
    {"zeroed", [](const std::string& path) { WriteBytes(path, std::string(8192, '\0')); }, {}},
    {"not a database", [](const std::string& path) { WriteBytes(path, "{\"Cash\": 5}"); }, {}},
    {"another program's database",
     [](const std::string& path) { Database(path).Run("CREATE TABLE scores (name, points)"); },
     {}},
    {"a fortune past the whole numbers",
     WithRows("('Cash', 0, 99999999999999)"),
     {{"Cash", INT_MAX}, {"Diamond", 20}, {"CorpName", "Blue Gull Lines"}}},
    {"a debt past the whole numbers",
     WithRows("('Cash', 0, -99999999999999)"),
     {{"Cash", INT_MIN}, {"Diamond", 20}, {"CorpName", "Blue Gull Lines"}}},
    {"whole numbers stored as other kinds",
     WithRows("('Cash', 0, 'lots'), ('Diamond', 0, '25'), ('LevelPoint', 0, 7.9)"),
     {{"Diamond", 25}, {"LevelPoint", 7}, {"CorpName", "Blue Gull Lines"}}},
    {"fractions and texts stored as other kinds",
     WithRows("('AudioVolume', 1, 'loud'), ('DriveKM', 1, 12), ('CorpName', 2, 5)"),
     {{"DriveKM", 12.0f}, {"Diamond", 20}, {"CorpName", "5"}}},
    {"a kind that doesn't exist", WithRows("('Cash', 7, 100), ('Logo', 'int', 3)"), kGood},
    {"cut short",
     [](const std::string& path) {
       // The 20000 random bytes become 40000 hex digits, which makes the file large enough for
       // half of it to be a real loss.
       WithRows("('Filler', 2, hex(randomblob(20000)))")(path);
       { PreferenceStore flushed(path); }  // folds the log into the file
       const std::string whole = ReadFile(path);
       WriteBytes(path, whole.substr(0, whole.size() / 2));
     },
     {}},
};

TEST_F(Store, EveryDamageIsKeptWholeAndAsMuchAsCanBeReadIsSavedAgain) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // Emptied for each damage, so that the file set aside is always number 1.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    damage.make(path);
    // Read before a store opens the file, since opening moves it away.
    const std::string bytes = ReadFile(path);
    {
      const PreferenceStore store(path);
      ASSERT_EQ(store.DamagedFile(), path + ".damaged-1");
      EXPECT_NE(store.Damage(), "");
      EXPECT_EQ(ReadFile(store.DamagedFile()), bytes);
      EXPECT_EQ(store.All(), damage.kept);
    }
    // What was read has been stored again, and the new file is sound.
    const PreferenceStore again(path);
    EXPECT_EQ(again.DamagedFile(), "");
    EXPECT_EQ(again.All(), damage.kept);
  }
}

// A file where the folder should be stands in for a disk that refuses.
TEST_F(Store, ARefusingDiskLeavesTheStoreInMemoryUntilACommitGetsIn) {
  const std::string folderInTheWay = folder.Path() + "/profile";
  const std::string blocked = folderInTheWay + "/save.db";
  WriteBytes(folderInTheWay, "in the way");
  {
    PreferenceStore store(blocked);
    EXPECT_FALSE(store.OnDisk());
    store.SetInt("Cash", 500);
    // The failed commit must not lose the value: the next one, with the way clear, writes the same
    // 500.
    EXPECT_THROW(store.Commit(), DatabaseError);
    std::filesystem::remove(folderInTheWay);
    store.Commit();
    EXPECT_TRUE(store.OnDisk());
  }
  EXPECT_EQ(PreferenceStore(blocked).All(), (PreferenceStore::Entries{{"Cash", 500}}));

  // What can't be read at all is never written over by a run that started without it.
  std::filesystem::create_directory(path);
  // Opened while a folder stands at the path, so this store never saw the save that is copied
  // there afterwards.
  PreferenceStore blind(path);
  blind.SetInt("Cash", 30000);
  std::filesystem::remove(path);
  std::filesystem::copy_file(blocked, path);
  // Writing now would replace the 500 with 30000, so the commit has to refuse.
  EXPECT_THROW(blind.Commit(), DatabaseError);
  EXPECT_EQ(PreferenceStore(path).GetInt("Cash"), 500);
}

TEST_F(Store, AKilledWriterLeavesWholeTicksOnly) {
  constexpr int kKeys = 40;
  // Forty keys of over 200 bytes make each commit more than 8000 bytes, which gives a kill
  // something to interrupt.
  const auto key = [](int i) { return std::string(200, 'k') + std::to_string(i); };
  Rng rng;
  int lastTick = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t writer = fork();
    if (writer == 0) {
      PreferenceStore store(path);
      // Goes on from the last stored tick, so the numbers rise from round to round. The loop has
      // no end, so the child never returns into the test runner.
      for (int tick = store.GetInt(key(0)) + 1;; ++tick) {
        for (int i = 0; i < kKeys; ++i) store.SetInt(key(i), tick);
        store.Commit();
      }
    }
    // Up to 30 milliseconds, so the kill may land while the store opens, between commits or inside
    // one.
    usleep(rng.Range(0, 30'000));
    kill(writer, SIGKILL);
    // Waits until the writer is really gone before its file is opened here.
    waitpid(writer, nullptr, 0);

    const PreferenceStore store(path);
    ASSERT_EQ(store.DamagedFile(), "");
    // A tick seen in an earlier round may not be lost in a later one.
    ASSERT_GE(store.GetInt(key(0)), lastTick);
    lastTick = store.GetInt(key(0));
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store.GetInt(key(i)), lastTick);
  }
  // Without a single commit every key would read 0 and the checks above would pass for nothing.
  EXPECT_GT(lastTick, 0);
}

}  // namespace
}  // namespace coachline
