/*
 * Records how the next drive is to start, in the saved keys and in the flags of TheManager, and
 * then leaves the garage. The offline buttons set their mode first and end in DriveCo, which fades
 * out, prepares the paint and loads the scene. Traffic mode goes by way of the start-point map,
 * whose drive button completes the exit. The online buttons share StartOnline, which hands over to
 * OnlineManager.
 */
#include "garage/garage_exits.h"

#include "core/pref_manager_for_station.h"
#include "core/save_keys.h"
#include "core/scene_flow.h"
#include "core/the_manager.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/sprite.h"
#include "garage/bus_lists.h"
#include "garage/garage_menus.h"
#include "garage/garage_notices.h"
#include "garage/garage_tutorial.h"
#include "garage/garage_view.h"
#include "garage/missions_map.h"
#include "garage/start_point_map.h"
#include "online/online_manager.h"
#include "services/game_analytics.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

void GarageExits::DriveButton() {
  GameAnalytics::Clicked("GarageDrive");
  // The shown bus becomes current in memory and in the saved keys before the modes open.
  Manager().currentCarID = Manager().scp->carID;
  keys::CurrentCarID.Set(Manager().currentCarID);
  Topic<GarageView>().BackHomeCamera();
  Topic<GarageMenus>().SetUpBarTarget(0);
  Topic<GarageMenus>().ShowModes();
  Hide(Topic<BusLists>().carsMenuParent);
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::freemode);
}

void GarageExits::FreeModeButton() {
  GameAnalytics::Clicked("ModesFreeMode");
  TheManager::trafficMode = TheManager::onlineMode = false;
  keys::StartedMissions.Set(0);
  StartSequence(DriveCo());
}

void GarageExits::TrafficModeButton() {
  Topic<GarageMenus>().TranslateDelay([this] { TrafficModeButtonDelay(); });
}

void GarageExits::TrafficModeButtonDelay() {
  TheManager::trafficMode = true;
  TheManager::onlineMode = false;
  auto& map = Topic<StartPointMap>();
  Hide(Topic<GarageMenus>().upBarParent, Topic<GarageMenus>().modesMainParent);
  Show(map.mapLeftUpPanel, map.mapInfoDrive);
  FadeIn(map.modesMapParent);
  map.MapCheckMarkers();
  for (const auto& piece : Topic<MissionsMap>().missionMapObstacles) Hide(piece);
}

// Leaves the traffic and online flags alone: TrafficModeButtonDelay sets them when it opens the
// map.
void GarageExits::MapDriveButton() {
  GameAnalytics::Clicked("ModesFreeModeDrive");
  keys::StartedMissions.Set(0);
  StartSequence(DriveCo());
}

void GarageExits::SelectedMapDriveButton() {
  GameAnalytics::Clicked("ModesMissionsDrive");
  keys::StartedMissions.Set(1);
  // The part before the first comma is the station, so "12,3" gives 12. If it is not a number,
  // StartPoint and StartWithMission keep their former values.
  if (const auto station =
          ParseInt(Split(PrefManagerForStation::GetSelectedStation(), ',').front())) {
    keys::StartPoint.Set(*station);
    keys::StartWithMission.Set(1);
  }
  Hide(&Topic<MissionsMap>().UILine->Owner());
  StartSequence(DriveCo());
}

void GarageExits::OpenMapsButton() { SceneLoaderManager::GoTo("Freeroam"); }

Sequence GarageExits::DriveCo() {
  FadeIn(fadeClose);
  // The shaders must be settled before the scene changes.
  CheckMaterialForOptim();
  co_await GameSeconds(kFadeOutSeconds);
  SceneLoaderManager::GoTo("Freeroam");
}

void GarageExits::CheckMaterialForOptim() {
  using namespace TheManager;
  // The overlay of carMainMaterial decides for all four paints. Both outcomes assign a shader, so
  // a paint made plain earlier gets its overlay back once a vinyl is chosen.
  const bool plain = carMainMaterial->overlay == Resources::Load<Texture>("Vinyls/Camouflage/000");
  for (const MaterialPtr& paint : {carMainMaterial, hoodMat, primaryMat, roofMat}) {
    paint->shader = plain ? Shader::Paint : Shader::PaintOverlay;
  }
}

void GarageExits::OnlineModeButton() { GameAnalytics::Clicked("ModesOnlineMode"); }

void GarageExits::OnlineFreeButton() { StartOnline(EventTypeOnline::FreeRoam); }

void GarageExits::OnlineRaceButton() { StartOnline(EventTypeOnline::Race); }

void GarageExits::OnlineDragRaceButton() { StartOnline(EventTypeOnline::DragRace); }

void GarageExits::OnlineDriftButton() { StartOnline(EventTypeOnline::Drift); }

void GarageExits::StartOnline(EventTypeOnline type) {
  // Without a network this returns before any flag or panel has changed.
  if (InternetError()) return;
  TheManager::onlineMode = true;
  Show(waitingPanel);
  Hide(onlineModeParent);
  TheManager::eventTypeOnline = type;
  OnlineManager::Get().StartGame(type);
}

void GarageExits::CancelOnline() {
  Hide(waitingPanel);
  Show(onlineModeParent);
  OnlineManager::Get().CancelMultiplayer();
}

bool GarageExits::InternetError() {
  if (TheDevice().networkReachable) return false;
  Topic<GarageNotices>().MainWarning("Check your internet connection please.");
  return true;
}

}  // namespace coachline
