#include "content/scenes/freeroam_scene.h"

#include "content/challenges/challenges.h"
#include "content/map/scenery/facades.h"
#include "content/map/world_things.h"
#include "content/online/online_world.h"
#include "content/routes/route_world.h"
#include "content/screens/drive/drive_screens.h"
#include "content/screens/drive/world_notice_screens.h"
#include "content/screens/services/service_screens.h"
#include "content/sounds/world_sounds.h"
#include "content/traffic/guidance_content.h"
#include "content/traffic/traffic_content.h"
#include "drive/map_areas.h"
#include "engine/render/sky.h"
#include "engine/scene/scenes.h"
#include "world/day_and_night.h"
#include "world/game_play_manager.h"
#include "world/rain.h"

namespace coachline {
namespace {

constexpr float kDayMinutes = 40;

void BuildWorld(GameObject& world, GamePlayManager& manager, MenuController& menu) {
  const WorldMap& map = GetWorldMap();
  // Made for each build and let go after it: the scene keeps what it needs of it.
  const Terrain terrain(map);
  Scenery scenery(world, map, terrain);
  BuildAreas(scenery, manager);
  BuildScenery(scenery);
  BuildPlaythings(scenery);
  BuildRoadDecals(scenery);
  scenery.Finish();

  BuildStartPoints(world, map, manager);
  BuildRestartZone(world, map, menu);
  BuildRoadLocks(world, map, menu);
  BuildMapLayer(world);
  BuildGuidance(world, map, menu);
  manager.trafficManager = BuildTraffic(world, map);
  manager.eventsParent = world.AddChild("Events");
  BuildRouteWorld(world, menu);
  BuildOnlineWorld(world, manager);
}

void BuildWeather(GameObject& world, GamePlayManager& manager) {
  Sky& sky = world.AddChild("Sky").Add<Sky>();
  sky.dayLengthMinutes = kDayMinutes;
  manager.rain = manager.Owner().Add<Rain>();
  manager.rain->todSky = sky;
  manager.dayAndNight = manager.Owner().Add<DayAndNight>();
  manager.dayAndNight->todSky = sky;
  manager.dayAndNight->mainBuildingMaterial = BuildingMaterial();
}

// Objects wake in this order: the controller, the world, and last the manager that sets both going.
void BuildFreeroam() {
  MenuController& menu = BuildDriveController();
  menu.Topic<MapAreas>();
  BuildWorldNotices(menu);
  GameObject& world = GameObject::Create("World");
  GamePlayManager& manager = GameObject::Create("GamePlayManager").Add<GamePlayManager>();
  manager.menuController = menu;
  BuildWorld(world, manager, menu);
  BuildWeather(world, manager);
  BuildDriveOffers(Ui(*menu.gamePlayParent->Parent()), menu);
}

}  // namespace

void RegisterFreeroamScene() {
  RegisterWorldResources();
  RegisterWorldSounds();
  RegisterGuidanceResources();
  RegisterChallenges();
  Scenes::Register("Freeroam", BuildFreeroam);
}

}  // namespace coachline
