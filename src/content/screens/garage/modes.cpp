/*
 * Builds the garage page where the player picks a mode: a row of four posters, with the start
 * point map, the mission list and the online dialogs on the same page. The builder stores its
 * panels in the garage's topics, and the buttons call back into those topics. The handlers keep
 * references to the garage and its topics, so these must outlive the widgets.
 */
#include "content/screens/garage/garage_screens.h"
#include "garage/garage_exits.h"
#include "garage/garage_menus.h"
#include "garage/garage_tutorial.h"
#include "garage/mission_list.h"

namespace coachline {
namespace {

void AddOnlinePanels(const Ui& ui, GarageExits& exits) {
  auto panel = ui.Dialog("onlineModeParent", "ONLINE", "", 720);
  exits.onlineModeParent = panel;
  panel.Message("Meet other drivers on the road");
  auto row = panel.Row(12);
  // `start` is copied into the handler because it is a parameter of this lambda and is gone once
  // the tile is built, while `exits` stays a reference to the topic.
  const auto add = [&](std::string name, std::string caption, std::string icon,
                       void (GarageExits::*start)()) {
    auto tile = row.Tile(std::move(name), {155, 170}, [&exits, start] { (exits.*start)(); })
                    .Tint(theme::kRaised);
    tile.Icon(std::move(icon), 68, theme::kAmber).At(0, 24);
    tile.Text(std::move(caption), 0, theme::kStrong).Size(140, 52).At(0, -48);
  };
  add("OnlineFreeButton", "FREE RIDE", "explore", &GarageExits::OnlineFreeButton);
  add("OnlineRaceButton", "RACE", "sports_score", &GarageExits::OnlineRaceButton);
  add("OnlineDragRaceButton", "DRAG RACE", "speed", &GarageExits::OnlineDragRaceButton);
  add("OnlineDriftButton", "DRIFT", "gesture", &GarageExits::OnlineDriftButton);
  // Hide() supplies the handler itself, so BACK needs no method of the exits.
  panel.Secondary("CloseOnlineMode", "BACK", panel.Hide(), "arrow_back");

  auto waiting = ui.Dialog("waitingPanel", "PLEASE WAIT");
  exits.waitingPanel = waiting;
  waiting.Spinner();
  waiting.Message("Looking for other drivers");
  waiting.Secondary("CancelOnline", "CANCEL", [&] { exits.CancelOnline(); });
}

}  // namespace

void BuildModes(const Ui& ui, MainGarageManager& garage) {
  auto& menus = garage.Topic<GarageMenus>();
  auto& exits = garage.Topic<GarageExits>();
  auto screen = AddPage(ui, "modesScreenParent").Tint(theme::kNight.WithAlpha(0.6f)).Layer(1);
  menus.modesScreenParent = screen;
  auto row = screen.Row(theme::kGap, "modesMainParent").At(0, -20);
  menus.modesMainParent = row;
  auto missions = AddPoster(row, "ModeMissionsButton", "missions", "MISSIONS",
                            "Carry passengers and build your career",
                            [&] { garage.Topic<MissionList>().ModeMissionsButton(); });
  AddPoster(row, "TrafficModeButton", "traffic", "TRAFFIC",
            "Start where you like and join the traffic", [&] { exits.TrafficModeButton(); });
  AddPoster(row, "FreeModeButton", "free", "FREE RIDE", "Explore the coast at your own pace",
            [&] { exits.FreeModeButton(); });
  // The panel is looked up at press time, since AddOnlinePanels fills `onlineModeParent` only at
  // the end of this build. It opens after OnlineModeButton() has returned.
  AddPoster(row, "OnlineModeButton", "online", "ONLINE", "Meet other drivers on the road", [&] {
    exits.OnlineModeButton();
    exits.onlineModeParent->SetActive(true);
  });
  garage.Topic<GarageTutorial>()._tutorials.tutFreeMode =
      AddHint(missions.Outline(theme::kAmber), "tutFreeMode",
              "Missions earn you money. Start here!", {0, -165}, edge::kTop);

  BuildStartPointMap(screen, garage);
  BuildMissionList(screen, garage);
  AddOnlinePanels(screen, exits);
}

}  // namespace coachline
