#pragma once

#include <array>
#include <functional>

#include "core/pref_manager_for_station.h"
#include "engine/base/color.h"
#include "garage/main_garage_manager.h"

namespace coachline {

class StationSelectionUI;

/// The passengers that a route card promises: 20 to 39.
int DrawPassengerCount();

/// The routes of the five career levels, a page for each.
class MissionList : public GarageTopic {
 public:
  static constexpr int kPageCount = 5;

  /// One level: its cards, and its stage label and colour band beside them.
  struct Page {
    Ref<GameObject> cards, stage;
    Ref<Label> stageLabel;
    Ref<Sprite> gradient;
  };
  /// A route card, and the button that it is.
  struct Card {
    Ref<StationSelectionUI> route;
    Ref<Button> button;
  };

  Ref<GameObject> modesMissionParent, missionSelectionParent, modesUpRightParent,
      selectedListParent;
  Ref<Button> selectedListButtonParent, selectedMapListButtonParent;
  Color activeTabColor, passiveTabColor;
  Ref<ScrollView> missionUIParent;
  std::array<Page, kPageCount> pages;
  std::function<Card(GameObject& page, RouteTriple route)> makeCard;
  Ref<Label> missionLeftLevel, LevelUnlockUiLvl;
  Ref<GameObject> NewLevelUnlockUi;

  int missionPageID = 0;

  void ModeMissionsButton();
  void SelectListViewMission();
  void SelectListViewMissionnDelay();
  /// Lights the list's tab or the map's, and shows the list only for the first.
  void ShowTab(bool list);
  void CheckMissions();
  void MissionsLeftButton();
  void MissionsRightButton();
  void DisableUnlockLevelPanel() { Hide(NewLevelUnlockUi); }

 private:
  void BuildPage(int level);
  void ShowPage(int page);
};

}  // namespace coachline
