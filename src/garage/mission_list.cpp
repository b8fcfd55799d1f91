/*
 * Builds the route cards of the career, a page for each level, and pays diamonds when the level
 * has changed since the list was last opened. Opening the list leads through a delayed screen
 * change to CheckMissions, which rebuilds every page and shows the current one. The arrows
 * afterwards only switch between built pages. Pressing a card passes its route to MissionsMap.
 */
#include "garage/mission_list.h"

#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garage/fleet.h"
#include "garage/garage_menus.h"
#include "garage/garage_tutorial.h"
#include "garage/missions_map.h"
#include "garage/start_point_map.h"
#include "services/game_analytics.h"
#include "world/station_selection_ui.h"

namespace coachline {
namespace {

constexpr int kLevelUpDiamonds = 10;
constexpr Color kGrey = Rgb(0x6e7885);
constexpr Color kYellow = Rgb(0xffd500);
constexpr Color kCompletedGold = Rgb(0xf7d548);
constexpr Color kLockedBand = Rgb(0xe9fffd);

// Locked wins over completed: a card that is both reads LOCKED and stays grey. A card that is
// neither keeps the label text that Show gave it, and is the only kind that can be pressed.
void Dress(const MissionList::Card& card, bool completed, bool locked) {
  StationSelectionUI& ticket = *card.route;
  ticket.ticketSprite->color = completed && !locked ? kCompletedGold : kGrey;
  card.button->interactable = !completed && !locked;
  if (completed || locked) ticket.startLbl->text = locked ? "LOCKED" : "COMPLETED";
  ticket.startLbl->icon = locked ? "lock" : completed ? "check" : "";
  if (!locked) return;
  for (const auto& part : ticket.greySprites) part->color = kGrey;
}

}  // namespace

int DrawPassengerCount() { return Random().Range(20, 40); }

void MissionList::ModeMissionsButton() {
  GameAnalytics::Clicked("ModesMissionsMode");
  Manager().currentMenu = Menu::Routes;
  Manager().currentAltMenu = AltMenu::ListView;
  Hide(Topic<StartPointMap>().mapLeftUpPanel);
  const int level = PrefManagerForStation::GetCareerLevel();
  // The stored level is updated below, so each change pays once. A jump of two levels between
  // visits also pays ten diamonds, not twenty. Levels count from 0, so level 2 is announced as 3.
  if (keys::MissionClickLastLevel.Get() != level) {
    Show(NewLevelUnlockUi);
    LevelUnlockUiLvl->text = std::to_string(level + 1);
    keys::Diamond.Add(kLevelUpDiamonds);
    Topic<GarageMenus>().UpdateMainLabels();
  }
  keys::MissionClickLastLevel.Set(level);
  Show(modesUpRightParent);
  Topic<Fleet>().CheckMyBusCount();
  SelectListViewMission();
}

void MissionList::SelectListViewMission() {
  Topic<GarageMenus>().TranslateDelay([this] { SelectListViewMissionnDelay(); });
}

void MissionList::SelectListViewMissionnDelay() {
  Manager().currentAltMenu = AltMenu::ListView;
  ShowTab(true);
  Hide(Topic<GarageMenus>().modesMainParent, Topic<StartPointMap>().modesMapParent);
  Show(modesMissionParent);
  // Set before CheckMissions, which shows this page. Coming back from the mission map passes
  // through here too, so the list then reopens at the first level.
  missionPageID = 0;
  CheckMissions();
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::choosespawn);
}

void MissionList::ShowTab(bool list) {
  selectedListParent->SetActive(list);
  selectedListButtonParent->color = list ? activeTabColor : passiveTabColor;
  selectedMapListButtonParent->color = list ? passiveTabColor : activeTabColor;
}

void MissionList::CheckMissions() {
  if (GarageTutorial::Completed()) missionUIParent->interactable = true;
  for (int level = 0; level < kPageCount; ++level) BuildPage(level);
  ShowPage(missionPageID);
}

void MissionList::BuildPage(int level) {
  const Page& page = pages[level];
  // Destroyed at once, since old cards still on the page would mix with the new ones when sibling
  // indices are given out below.
  for (const auto& card : page.cards->Children()) DestroyImmediate(card);
  // At career level 2, pages 0 to 2 are open and pages 3 and 4 are locked.
  const bool locked = PrefManagerForStation::GetCareerLevel() < level;
  const GameObject& stations = *Manager().cargoStationsParent;
  std::vector<std::pair<int, Ref<GameObject>>> byLength;
  int completed = 0;
  for (RouteTriple route{0, level, 0}; route.station < stations.ChildCount(); ++route.station) {
    // A station's routes are numbered from 0 without gaps: the first number that FindRoute does
    // not know ends that station.
    for (route.route = 0; StationDetail* detail = FindRoute(stations, route); ++route.route) {
      const Card card = makeCard(*page.cards, route);
      // Drawn anew on every rebuild and kept in the station's detail, from which MissionsMap later
      // reads the same number for its summary.
      detail->passengerCount = DrawPassengerCount();
      card.route->Show(route, *detail, detail->passengerCount, "km");
      card.route->onSelected = [this](RouteTriple chosen) {
        Topic<MissionsMap>().ChooseRoute(chosen);
      };
      PrefManagerForStation::SetSelectedStation(route);
      const bool done = PrefManagerForStation::GetStationCompleteList(route.Text());
      Dress(card, done, locked);
      completed += done;
      byLength.emplace_back(detail->meter, card.route->Owner());
    }
  }
  // Shortest first. Equal lengths keep the order of station and route: 12, 5, 12 becomes 5, then
  // the first 12, then the second.
  std::ranges::stable_sort(byLength, {}, [](const auto& entry) { return entry.first; });
  for (int i = 0; i < std::ssize(byLength); ++i) byLength[i].second->SetSiblingIndex(i);
  // Without this return a level with no routes would compare 0 with 0 and read COMPLETED.
  if (byLength.empty()) return;

  const bool allDone = completed == std::ssize(byLength);
  page.stageLabel->text = allDone ? "COMPLETED" : fmt::format("{}/{}", completed, byLength.size());
  page.stageLabel->color = allDone ? kYellow : kWhite;
  page.gradient->color = locked ? kLockedBand : kYellow;
}

void MissionList::ShowPage(int page) {
  // The arrows need no check of their own: left on page 0 stays at 0, and right on page 4 stays at
  // 4.
  missionPageID = std::clamp(page, 0, kPageCount - 1);
  for (int i = 0; i < kPageCount; ++i) {
    pages[i].cards->SetActive(i == missionPageID);
    pages[i].stage->SetActive(i == missionPageID);
  }
  missionLeftLevel->text = fmt::format("Lvl {}", missionPageID + 1);
  missionUIParent->ResetPosition();
}

void MissionList::MissionsLeftButton() {
  GameAnalytics::Clicked("ModesMissionsLeft");
  ShowPage(missionPageID - 1);
}

void MissionList::MissionsRightButton() {
  GameAnalytics::Clicked("ModesMissionsRight");
  ShowPage(missionPageID + 1);
}

}  // namespace coachline
