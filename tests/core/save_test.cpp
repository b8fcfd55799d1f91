#include "core/pref_manager_bus.h"
#include "core/pref_manager_for_station.h"
#include "core/progression.h"
#include "core/save_keys.h"
#include "core/save_upkeep.h"
#include "core/the_manager.h"
#include "support/game_test.h"

namespace coachline {
namespace {

using Save = GameTest;

TEST_F(Save, ColoursKeepTheirStoredFormAndDamagedOnesReadAsClear) {
  const ColorKey key = keys::BodyColor("010");
  EXPECT_EQ(key.Get(), kClear);
  key.Set(kWhite);
  EXPECT_EQ(Prefs().GetString("010CurrentBodyColor"), "AAAAgD8AAIA/AACAPwAAgD8=");
  key.Set({0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(key.Get(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  // Not Base64, cut short, of another kind, and only three floats.
  for (const char* damaged :
       {"not base64!!", "AAAAgD8AAIA/", "AQAAgD8AAIA/AACAPwAAgD8=", "AAAAgD8AAIA/AACAPw==", ""}) {
    Prefs().SetString(key.name, damaged);
    EXPECT_EQ(key.Get(), kClear) << damaged;
  }
}

TEST_F(Save, TextArraysAreReadAndMigrated) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"AwIB|éab", {"éa", "b"}}, {"AwIB|ab", {}}, {"AAIB|abc", {}}, {"Aw|", {}}, {"no bar", {}}};
  for (const auto& [stored, entries] : cases) {
    Prefs().SetString("list", stored);
    EXPECT_EQ(TextArrayKey{{"list"}}.Get(), entries) << stored;
  }
  Prefs().SetString("PlayerNames", "AwM=|Ann");
  Prefs().SetString("AnnMyCarsID", "AwM=|010");
  Prefs().SetString("AnnMyCarsNo", "AwE=|2");
  Prefs().SetInt("0102CurrentEngineLevel", 7);
  UpdateGame::UpdateCareerCurrentCarBug();
  EXPECT_EQ(Prefs().GetInt("Ann0102CurrentEngineLevel"), 7);
}

TEST_F(Save, WhoeverStillWorksARouteIsFoundBeforeThoseWhoOnceDid) {
  using namespace PrefManagerForStation;
  const RouteTriple route{3, 0, 2};
  EXPECT_EQ(GetSelectedStationBus(route, {"010"}), "");
  for (const int driver : {3, 7}) SetSelectedStationDriver(driver, route);
  for (const char* bus : {"010", "010x1"}) SetSelectedStationBus(bus, route);
  EXPECT_EQ(GetSelectedStationDriver(route), 7);
  PrefManagerBus::SetWorkingMyDrivers(3);
  PrefManagerBus::SetWorkingBuses("010");
  EXPECT_EQ(GetSelectedStationDriver(route), 3);
  EXPECT_EQ(GetSelectedStationBus(route, {"010", "010x1"}), "010");
}

TEST_F(Save, LevelsAndLeaguesChangeAtTheirThresholds) {
  using namespace TheManager;
  for (const auto& [points, level] : {std::pair{399, 0}, {400, 1}, {1599, 1}, {1600, 2}}) {
    keys::LevelPoint.Set(points);
    EXPECT_EQ(currentLevel(), level) << points;
  }
  keys::CarPointMultiplier(currentCarID).Set(1.25f);
  AddLevelPoints(10);
  EXPECT_EQ(currentLevelPoint(), 1612);
  EXPECT_EQ(currentLeague(-1), "UNRANKED");
  EXPECT_EQ(currentLeague(49), "NOVICE");
  EXPECT_EQ(currentLeague(50), "ROOKIE");
  EXPECT_EQ(currentLeague(9000), "LEGEND");
}

}  // namespace
}  // namespace coachline
