#pragma once

// Levels, leagues and prices. Each formula reads the save when it is called.

#include <array>
#include <string>
#include <string_view>

namespace coachline::TheManager {

inline constexpr std::array<std::string_view, 11> leagues = {
    "UNRANKED", "NOVICE",   "ROOKIE", "COMPETITOR", "CHALLENGER", "RACER",
    "PRO",      "SUPERIOR", "MASTER", "CHAMPION",   "LEGEND"};
inline constexpr std::array<int, 11> requiredCups = {0,    5,    50,   200,  500, 1200,
                                                     2000, 3100, 4500, 6000, 7900};

int currentLevelPoint();
int currentLevel();
int requiredLevelPointForLevel(int level);
int LevelPointDifference();
int LevelPointTowardsNextLevel();
float currentCarAttraction();
float currentCarPointMultiplier();
float currentLevelPointMultiplier();
/// Level points earned per point with that model.
float LevelPointMultiplierOf(const std::string& carID);
void AddLevelPoints(float levelPoint);

int currentCup();
std::string_view currentLeague(int cup);
/// The index of a league's name.
int currentEventLevel(std::string_view league);
/// From this league to the next; 0 in the last.
int cupDifference();
int cupTowardsNextLeague();
int cupReward();
int currentBonus();
int bonusCashForLeague(int leagueNo);
int bonusSPForLeague(int leagueNo);
int bonusCashForLeaguePromotion(int leagueNo);
int desiredCashBet();
float loseDifficulty();
int currentChallengeHeat(int currentCashBet);

int partPrice(int price);
int paintPrice(int price);
int performancePackRequiredLevel(int packLevel);

}  // namespace coachline::TheManager
