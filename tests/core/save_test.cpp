/*
 * Checks what the game keeps between sessions: the names and formats of stored values, the
 * migration of old ones, and the levels, leagues and prices worked out from them. Most tests write
 * preferences directly or through typed keys and then read them back through the game's own
 * functions. Key names and stored texts are spelled out here on purpose, because a save already on
 * a player's device depends on them. The last test boots a whole game and looks at what a first
 * start has written.
 */
#include <array>

#include "core/pref_manager_bus.h"
#include "core/pref_manager_for_station.h"
#include "core/progression.h"
#include "core/save_keys.h"
#include "core/save_upkeep.h"
#include "core/the_manager.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "garage/garage_settings.h"
#include "support/game_test.h"
#include "vehicle/bus_performance.h"

namespace coachline {
namespace {

using Save = GameTest;

// A colour that was never stored reads as clear, just as a damaged one does, so the value alone
// does not tell the two apart.
TEST_F(Save, ColoursKeepTheirStoredFormAndDamagedOnesReadAsClear) {
  const ColorKey key = keys::BodyColor("010");
  EXPECT_EQ(key.Get(), kClear);
  key.Set(kWhite);
  // Compares the stored text itself: a round trip through Set and Get would still pass if both
  // changed their format together, yet older saves would no longer be readable.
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
  // What stands before the bar governs how the text after it is split. The same prefix that yields
  // two entries from the first text yields none from the shorter second one: a text that does not
  // fit gives an empty list, not a partial one.
  for (const auto& [stored, entries] : cases) {
    Prefs().SetString("list", stored);
    EXPECT_EQ(TextArrayKey{{"list"}}.Get(), entries) << stored;
  }
  Prefs().SetString("PlayerNames", "AwM=|Ann");
  Prefs().SetString("AnnMyCarsID", "AwM=|010");
  Prefs().SetString("AnnMyCarsNo", "AwE=|2");
  // The old key is the bus ID 010 followed by its number 2. The migration finds both in Ann's
  // lists and stores the level again with her name in front.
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
  // Drivers 3 and 7 both still have this route stored and neither is at work, so one of the former
  // holders is returned. Once 3 is working, the same call must prefer it, although nothing about
  // the stored routes has changed.
  EXPECT_EQ(GetSelectedStationDriver(route), 7);
  PrefManagerBus::SetWorkingMyDrivers(3);
  PrefManagerBus::SetWorkingBuses("010");
  EXPECT_EQ(GetSelectedStationDriver(route), 3);
  EXPECT_EQ(GetSelectedStationBus(route, {"010", "010x1"}), "010");
}

// The career's progress leaves a trace in the log.
TEST_F(Save, CareerStepsAreLogged) {
  // Capturing has to begin before the setters run, as only what reaches stderr between this call
  // and GetCapturedStderr is returned.
  testing::internal::CaptureStderr();
  PrefManagerForStation::SetCareerPoint(12);
  PrefManagerForStation::SetCareerLevel(1);
  PrefManagerForStation::SetStationCompleteList("3,0,2", 1);
  const std::string said = testing::internal::GetCapturedStderr();
  for (const char* line :
       {"CareerPoint : 12", "CareerLevel : 1", "StationLevelCompleteList : 3,0,2"})
    EXPECT_NE(said.find(line), std::string::npos) << line << " in " << said;
}

TEST_F(Save, LevelsAndLeaguesChangeAtTheirThresholds) {
  using namespace TheManager;
  // A level begins at 400 times its square: 399 points are still level 0, 400 begin level 1, and
  // 1600 begin level 2.
  for (const auto& [points, level] : {std::pair{399, 0}, {400, 1}, {1599, 1}, {1600, 2}}) {
    keys::LevelPoint.Set(points);
    EXPECT_EQ(currentLevel(), level) << points;
  }
  keys::CarPointMultiplier(currentCarID).Set(1.25f);
  AddLevelPoints(10);
  // The loop left 1600 points, and 10 times 1.25 is 12.5, which rounds to the even 12.
  EXPECT_EQ(currentLevelPoint(), 1612);
  EXPECT_EQ(currentLeague(-1), "UNRANKED");
  // A league begins exactly on its threshold, so 49 and 50 fall on different sides; a negative
  // count belongs to no league.
  EXPECT_EQ(currentLeague(49), "NOVICE");
  EXPECT_EQ(currentLeague(50), "ROOKIE");
  EXPECT_EQ(currentLeague(9000), "LEGEND");
}

// A save written by an earlier release, under the names that it stored: renaming a key would
// lose this player's progress.
TEST_F(Save, AnEstablishedPlayersSaveIsReadUnderItsStoredNames) {
  using namespace PrefManagerForStation;
  const std::pair<const char*, int> ints[] = {{"020CurrentEngineLevel", 4},
                                              {"020CurrentTransmissionLevel", 6},
                                              {"020CurrentTurboLevel", 3},
                                              {"020CurrentTireLevel", 2},
                                              {"020CurrentSuspensionLevel", 5},
                                              {"020CurrentNitroLevel", 8},
                                              {"LevelPoint", 1700},
                                              {"CareerPoint", 17},
                                              {"CareerLevel", 1},
                                              {"StationLevelCompleteList3,0,2", 1},
                                              {"MeterStation3,0,2", 14},
                                              {"MyDrivers7", 1},
                                              {"WorkingDrivers7", 1},
                                              {"010x1", 1},
                                              {"WorkingBuses010x1", 1},
                                              {"TimeTrialLevel2", 3},
                                              {"RaceLevel", 2},
                                              {"RaceLevelInherit", 1}};
  // Written as raw names, not through the typed keys, so that a key renamed in the code no longer
  // finds its value and fails below.
  for (const auto& [name, value] : ints) Prefs().SetInt(name, value);
  Prefs().SetString("CurrentCarID", "020");
  Prefs().SetString("CorpName", "Blue Gull Lines");
  Prefs().SetString("SelectedStation", "3,0,2");
  Prefs().SetString("SelectedStationDriver7", "3,0,2");
  Prefs().SetString("SelectedStationBus010x1", "3,0,2");
  Prefs().SetFloat("020CurrentCarPointMultiplier", 1.5f);

  // The current bus has to be set first: the levels loaded next are those of the bus it names,
  // here 020.
  TheManager::currentCarID = keys::CurrentCarID.Get();
  TheManager::GetCurrentPerformanceValues();
  using namespace TheManager;
  EXPECT_EQ((std::array{currentEngineLevel, currentTransmissionLevel, currentTurboLevel,
                        currentTireLevel, currentSuspensionLevel, currentNitroLevel}),
            (std::array{4, 6, 3, 2, 5, 8}));
  EXPECT_EQ(currentLevel(), 2);
  // 1700 points lie 100 past the 1600 at which level 2 begins.
  EXPECT_EQ(LevelPointTowardsNextLevel(), 100);
  EXPECT_FLOAT_EQ(currentLevelPointMultiplier(), 1.5f);
  EXPECT_EQ(GetCareerPoint(), 17);
  EXPECT_EQ(GetCareerLevel(), 1);
  EXPECT_EQ(GetSelectedStation(), "3,0,2");
  // The selected station's text completes the key, giving StationLevelCompleteList3,0,2 as stored
  // above.
  EXPECT_TRUE(GetStationCompleteList(GetSelectedStation()));
  EXPECT_EQ(GetMeterStation(3, 0, 2), 14);
  EXPECT_TRUE(PrefManagerBus::GetMyDrivers(7));
  EXPECT_EQ(GetSelectedStationDriver({3, 0, 2}), 7);
  EXPECT_EQ(GetSelectedStationBus({3, 0, 2}, {"010", "010x1"}), "010x1");
  EXPECT_EQ(keys::Owned("010x1").Get(), 1);
  EXPECT_EQ(PrefManagerBus::CorpName(), "Blue Gull Lines");
  // The event's name and number enclose the word Level, which gives TimeTrialLevel2; the online
  // keys below start with the event type's name in the same way.
  EXPECT_EQ(keys::EventLevel("TimeTrial", "2").Get(), 3);
  EXPECT_EQ(keys::OnlineLevel(NameOf(EventTypeOnline::Race)).Get(), 2);
  EXPECT_EQ(keys::OnlineLevelInherit(NameOf(EventTypeOnline::Race)).Get(), 1);
}

TEST_F(Save, PricesRewardsAndBetsFollowTheLeagueTables) {
  using namespace TheManager;
  keys::CarPointMultiplier(currentCarID).Set(0.25f);
  AddLevelPoints(10);  // 2.5 rounds to even
  EXPECT_EQ(currentLevelPoint(), 2);
  // 400 times 3 squared.
  EXPECT_EQ(requiredLevelPointForLevel(3), 3600);
  keys::LevelPoint.Set(400);
  // At 400 points the player stands at the very start of level 1, and level 2 begins at 1600.
  EXPECT_EQ(LevelPointDifference(), 1200);

  // Nothing ever writes the cups, so every player sits in the first league.
  EXPECT_EQ(currentEventLevel(currentLeague(currentCup())), 0);
  EXPECT_EQ(cupReward(), 3);
  EXPECT_EQ(cupDifference(), 5);
  EXPECT_FLOAT_EQ(loseDifficulty(), 1.f / 6);
  // A bet below zero is accepted and gives heat 0, as a small one does.
  for (const auto& [bet, heat] : {std::pair{250, 2}, {50, 0}, {1000, 6}, {-300, 0}}) {
    EXPECT_EQ(currentChallengeHeat(bet), heat) << bet;
  }
  keys::Cup.Set(4500);
  EXPECT_EQ(currentLeague(currentCup()), "MASTER");
  EXPECT_EQ(desiredCashBet(), 4000);
  // 4500 is where MASTER begins, so nothing counts towards the next league yet and the whole 1500
  // is still to go.
  EXPECT_EQ(cupTowardsNextLeague(), 0);
  EXPECT_EQ(cupDifference(), 1500);
  keys::Cup.Set(8000);
  EXPECT_EQ(cupDifference(), 0);
  EXPECT_EQ(currentBonus(), 3000);
  struct Row {
    int league, cash, points, promotion;
  };
  // Leagues outside the tables, such as 11 and -1, do not fail: they get no cash and a flat 500
  // for both points and promotion.
  for (const Row& row : {Row{0, 0, 200, 0}, Row{5, 800, 2000, 20000}, Row{10, 3000, 10000, 200000},
                         Row{11, 0, 500, 500}, Row{-1, 0, 500, 500}}) {
    EXPECT_EQ(bonusCashForLeague(row.league), row.cash) << row.league;
    EXPECT_EQ(bonusSPForLeague(row.league), row.points) << row.league;
    EXPECT_EQ(bonusCashForLeaguePromotion(row.league), row.promotion) << row.league;
  }

  currentCarLevel = 1;
  // With the bus level at 1 a part costs four times the price passed in, while paint stays at its
  // own price.
  EXPECT_EQ(partPrice(2500), 10000);
  EXPECT_EQ(paintPrice(2000), 2000);
  EXPECT_EQ(performancePackRequiredLevel(3), 5);
}

/// A first start on a device with so much memory.
class NewProfile : public GameTest, public testing::WithParamInterface<int> {};

// The two sizes lie on either side of the limit: a device counts as high-end only above 4000 MB,
// so 4000 itself is still low.
INSTANTIATE_TEST_SUITE_P(Memory, NewProfile, testing::Values(4000, 4096));

TEST_P(NewProfile, StartsWithItsGiftsAndAGraphicsLevelForTheDevice) {
  // The memory must be set before Boot, because the graphics level is chosen from it during the
  // first start.
  TheDevice().memoryMb = GetParam();
  keys::PrivacyPolicyAccept.Set(1);
  game.Boot();
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "MainGarage"; }));

  const bool highEnd = GetParam() > 4000;
  EXPECT_EQ(keys::CurrentGraphicsLevel.Get(), highEnd ? 1 : 0);
  const auto panel = FindObject("firstGraphicPanel");
  // A low-end device must have the panel and show it; on a high-end one it may be hidden or not
  // exist at all.
  EXPECT_EQ(panel && panel->Active(), !highEnd);
  EXPECT_EQ(keys::GameStatus.Get(), 1);
  EXPECT_EQ(keys::Cash.Get(), 30000);
  EXPECT_EQ(keys::Diamond.Get(), 20);
  // Stops the test here if no time was stored, since the next line dereferences it.
  ASSERT_TRUE(keys::FirstDTime.Get());
  EXPECT_LT(WallClock::Now().SecondsSince(*keys::FirstDTime.Get()), 5);
  EXPECT_EQ(keys::DistanceUnit.Get(), "KM");
  EXPECT_FLOAT_EQ(keys::CarViewDistanceMultiplier.Get(), 1);
  EXPECT_FLOAT_EQ(keys::AudioVolume.Get(), 0.7f);
  EXPECT_EQ(keys::CurrentCarID.Get(), "010");

  // The first bus's defaults, from its record.
  const std::string bus = "010";
  EXPECT_EQ(keys::TireType(bus).Get(), "Standard");
  EXPECT_EQ(keys::VinylType(bus).Get() + keys::VinylName(bus).Get(), "Plain000");
  EXPECT_EQ(keys::WindowStickerColor(bus).Get(), kWhite);
  EXPECT_EQ(keys::VinylColor(bus).Get(), kClear);
  EXPECT_FLOAT_EQ(keys::HoodSoftness(bus).Get(), 0.97f);
  EXPECT_FLOAT_EQ(keys::CarPointMultiplier(bus).Get(), 1);
  EXPECT_EQ(keys::EngineLevel(bus).Get(), 0);
  // Asks whether the key exists, as reading it could return a default and hide that nothing was
  // stored.
  EXPECT_FALSE(keys::CarLedEnabled(bus).Exists());
}

}  // namespace
}  // namespace coachline
