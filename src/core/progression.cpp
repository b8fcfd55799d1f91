/*
 * Derives levels, leagues, rewards and prices from a few saved numbers and the current car. Level
 * points give the level through a square root, and cups give the league through a table of
 * thresholds. The league's index then selects the row of rewards, bets and difficulty. Nothing
 * derived is stored, so a change to the save shows in the next call.
 */
#include "core/progression.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/math.h"

namespace coachline::TheManager {
namespace {

constexpr int kLevelRoot = 20;  // level L takes (20 L)² points
constexpr int kMaxHeat = 6;

struct LeagueRewards {
  int cups, bonusCash, bonusPoints, promotionCash, desiredBet;
};

LeagueRewards RewardsOf(int league) {
  constexpr LeagueRewards kRewards[] = {
      {3, 0, 200, 0, 100},
      {7, 100, 500, 1000, 100},
      {11, 200, 700, 3000, 200},
      {21, 400, 1000, 6000, 500},
      {52, 600, 1500, 10000, 1000},
      {55, 800, 2000, 20000, 1500},
      {80, 1000, 3000, 30000, 2000},
      {105, 1200, 4000, 50000, 3000},
      {125, 1500, 5000, 70000, 4000},
      {150, 2000, 7000, 100000, 6000},
      {300, 3000, 10000, 200000, 10000},
  };
  // An index outside the table gets a row of its own, whose bet is also above 0, so
  // currentChallengeHeat can divide by it.
  if (league < 0 || league >= std::ssize(kRewards)) return {0, 0, 500, 500, 100};
  return kRewards[league];
}

int LeagueIndex() { return currentEventLevel(currentLeague(currentCup())); }

}  // namespace

int currentLevelPoint() { return keys::LevelPoint.Get(); }
int currentLevel() {
  // The root is cut to a whole number and then divided as one: 900 points give 30 / 20, level 1,
  // and 1600 give level 2. Negative points count as 0, which keeps the root defined.
  return static_cast<int>(std::sqrt(std::max(currentLevelPoint(), 0))) / kLevelRoot;
}
int requiredLevelPointForLevel(int level) { return kLevelRoot * level * kLevelRoot * level; }
int LevelPointDifference() {
  // From level 1 to level 2 this is 1600 - 400 = 1200 points.
  return requiredLevelPointForLevel(currentLevel() + 1) -
         requiredLevelPointForLevel(currentLevel());
}
int LevelPointTowardsNextLevel() {
  return currentLevelPoint() - requiredLevelPointForLevel(currentLevel());
}
float currentCarAttraction() { return keys::CarAttraction(currentCarID).Get(); }
float currentCarPointMultiplier() { return keys::CarPointMultiplier(currentCarID).Get(); }
float currentLevelPointMultiplier() { return LevelPointMultiplierOf(currentCarID); }
float LevelPointMultiplierOf(const std::string& carID) {
  // Attraction is a percentage on top of the multiplier: 2 with an attraction of 50 gives 3.
  return keys::CarPointMultiplier(carID).Get() * (keys::CarAttraction(carID).Get() + 100) / 100;
}
void AddLevelPoints(float levelPoint) {
  keys::LevelPoint.Add(RoundToInt(levelPoint * currentLevelPointMultiplier()));
}

int currentCup() { return keys::Cup.Get(); }
std::string_view currentLeague(int cup) {
  // Finds the first threshold above the cups and steps back one. With 50 cups that is 200 at index
  // 3, so the league is index 2, "ROOKIE". A negative count has no league to step back to and gets
  // the first.
  const auto reached = std::ranges::upper_bound(requiredCups, cup) - requiredCups.begin();
  return leagues[reached > 0 ? reached - 1 : 0];
}
int currentEventLevel(std::string_view league) {
  const auto found = std::ranges::find(leagues, league);
  // An unknown name counts as the first league.
  return found == leagues.end() ? 0 : static_cast<int>(found - leagues.begin());
}
int cupDifference() {
  const int index = LeagueIndex();
  return index + 1 < std::ssize(leagues) ? requiredCups[index + 1] - requiredCups[index] : 0;
}
// With 30 cups in "NOVICE", which starts at 5, this is 25.
int cupTowardsNextLeague() { return currentCup() - requiredCups[LeagueIndex()]; }
int cupReward() { return RewardsOf(LeagueIndex()).cups; }
int currentBonus() { return bonusCashForLeague(LeagueIndex()); }
int bonusCashForLeague(int leagueNo) { return RewardsOf(leagueNo).bonusCash; }
int bonusSPForLeague(int leagueNo) { return RewardsOf(leagueNo).bonusPoints; }
int bonusCashForLeaguePromotion(int leagueNo) { return RewardsOf(leagueNo).promotionCash; }
int desiredCashBet() { return RewardsOf(LeagueIndex()).desiredBet; }
// Rises from 5/30 in the first league to 15/30 in the last.
float loseDifficulty() { return static_cast<float>(LeagueIndex() + 5) / 30; }
int currentChallengeHeat(int currentCashBet) {
  // Whole multiples of the league's desired bet: 250 against 100 gives 2, and 700 or more stays at
  // 6.
  return std::clamp(currentCashBet / desiredCashBet(), 0, kMaxHeat);
}

// Grows with the square of the car's level: a price of 10 at level 3 becomes 360, where paint
// would be 30.
int partPrice(int price) { return currentCarLevel * currentCarLevel * price * 4; }
int paintPrice(int price) { return price * currentCarLevel; }
// Packs 1, 2 and 3 need levels 1, 3 and 5.
int performancePackRequiredLevel(int packLevel) { return 2 * packLevel - 1; }

}  // namespace coachline::TheManager
