/*
 * Sets up a drive and keeps its scene-wide state. `Awake` picks the start point, creates the bus
 * there, places the offers and pick-ups, and then publishes the camera through `TheManager` before
 * calling the menu's `AwakeCall`. `Start` builds on that: it sets the hour, dresses the world,
 * starts the rain and, in a mission, leaves just the route's station active. The remaining methods
 * are called from outside to show map cells near a point and to run the online lobby.
 */
#include "world/game_play_manager.h"

#include "core/graphics_levels.h"
#include "core/pref_manager_for_station.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/challenge_setup.h"
#include "drive/event_start.h"
#include "drive/menu_controller.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "online/online_manager.h"
#include "traffic/traffic_controller.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/car_keeper.h"
#include "vehicle/vehicle_camera.h"
#include "world/day_and_night.h"
#include "world/event_markers.h"
#include "world/event_properties.h"
#include "world/rain.h"

namespace coachline {
namespace {

constexpr int kAdOffersPerGroup = 3;

GameObject& InstantiateOneOf(const std::string& folder, int count) {
  // The folder must hold templates named from 0 to `count` - 1.
  return Instantiate(Resources::RequireTemplate(folder + std::to_string(Random().Range(0, count))));
}

/// Shows a cell's details while its box holds a point, whatever the height.
void ShowDetailsIfInside(const GameObject& cell, Vec3 point) {
  const Bounds bounds = cell.Get<BoxCollider>()->WorldBounds();
  const Vec3 away = glm::abs(point - cell.Position());
  // The first test ignores height and measures from the cell's own position; the second also
  // covers a box whose centre is offset from it. With extents of 50 m, a point 40 m away in x and
  // 60 m in z fails the first test.
  cell.Child(0).SetActive((away.x <= bounds.Extents().x && away.z <= bounds.Extents().z) ||
                          bounds.Contains(point));
}

}  // namespace

void GamePlayManager::Awake() {
  if (!Instance) Instance = this;
  if (OnlineManager::Instance) OnlineManager::Instance->FreeroamLoaded();
  // Collected before `Start`, whose `ApplyLook` switches these objects on or off.
  dayAndNight->nightObjects = FindAllWithTag("no");
  TheManager::currentScene = "Gameplay";
  TheManager::menu = TheManager::driftExtremeMode = TheManager::driftMode = false;
  Time::SetScale(1);

  // The steps below read the bus and its camera from `TheManager`, so the bus has to be created
  // before them.
  TheManager::CreateCarForGamePlay(ChooseStartPoint());
  // Its springs take its weight at once: a bus let fall onto its place would land with a jump.
  GameObject& bus = *TheManager::carObject;
  bus.SetPose(OnGround(bus.WorldPose()));
  TheManager::EnableCarSounds(true);
  // Offline alone, the event parent is published and ad offers are laid out.
  if (!TheManager::onlineMode) {
    EventStarter();
    PlaceAdOffers();
  }
  TheManager::RefillNOSTank();
  cashParent = InstantiateOneOf("CashParents/", 5);
  diamondParent = InstantiateOneOf("DiamondParents/", 3);

  Camera& camera = *TheManager::vehicle_camera->Owner().GetInChildren<Camera>();
  TheManager::mainGamePlayCam = camera;
  ApplyGraphicsLevel(camera);
  // Read after `ApplyGraphicsLevel`, which may have changed the far clip, so that the menu
  // remembers the value for this graphics level.
  menuController->defaultCameraFar = camera.farClip;
  menuController->gpm = this;
  TheManager::menuController = menuController;
  TheManager::cameraPosition = camera.Owner();
  // Until this is set, the event icons do not turn.
  EventIconRotator::ct = TheManager::cameraPosition;
  trafficManager->SetActive(true);
  menuController->AwakeCall();
}

// Returns where the bus starts: at the selected route's station if a mission has started,
// otherwise at the saved start point. It also sets `startedMissions` and `routeStation`, which
// `Start` reads later.
GameObject& GamePlayManager::ChooseStartPoint() {
  startedMissions = keys::StartedMissions.Get() != 0;
  const GameObject& points = startedMissions ? *carGarageStartPositionMain : *carStartPositionMain;
  const auto route = RouteTriple::Parse(PrefManagerForStation::GetSelectedStation());
  // -1 fails the range check below, so a mission whose stored route cannot be read becomes a free
  // drive.
  routeStation = route ? route->station : -1;
  const int index = startedMissions ? routeStation : keys::StartPoint.Get();
  if (index >= 0 && index < points.ChildCount()) return points.Child(index);

  // What is stored names no place on this map: a free drive from the first point, for all to see.
  startedMissions = false;
  // The saved keys are reset along with the field, so that other readers of them see a free drive
  // too.
  keys::StartedMissions.Set(0);
  keys::StartPoint.Set(0);
  keys::StartWithMission.Set(0);
  return carStartPositionMain->Child(0);
}

void GamePlayManager::PlaceAdOffers() const {
  const Template offer = Resources::LoadTemplate("Events/FreeMoney");
  if (!offer) return;
  for (const Ref<GameObject>& group : freeMoneySpawnpositions->Children()) {
    RefList<GameObject> points = group->Children();
    // Shuffling first gives the offers random places with no two on the same point.
    Random().Shuffle(points);
    // A group with fewer than three points gets one offer per point. The first two offers are cash
    // and a diamond, and a third is drawn at random.
    for (int i = 0; i < std::min(kAdOffersPerGroup, group->ChildCount()); ++i) {
      // "0" offers cash and "1" a diamond. The icon reads this as it wakes.
      const int kind = i < 2 ? i : Random().Range(0, 2);
      Instantiate(offer, {.parent = eventsParent, .prepare = [&](GameObject& root) {
                            root.Child(0).Get<EventProperties>()->eventNo = std::to_string(kind);
                            root.Child(0).SetPosition(points[i]->Position());
                          }});
    }
  }
}

void GamePlayManager::ApplyGraphicsLevel(Camera& camera) const {
  const GraphicsLevel* graphics = CurrentGraphics();
  // With no graphics level, the camera and the parked cars stay as the scene has them.
  if (!graphics) return;
  camera.farClip = graphics->worldFarClip;
  camera.shadows = graphics->sunShadows;
  // A bus with LEDs has a glow in place of its shadow.
  if (const auto shadow = TheManager::carKeeper->shadowProjector) {
    shadow->SetActive(graphics->sunShadows);
  }
  if (!graphics->parkedCars) DeleteGarageCars();
}

void GamePlayManager::Start() {
  vehicle_Camera = TheManager::vehicle_camera;
  rain->rainMount = TheManager::mainGamePlayCam->Owner();
  Sky& sky = *dayAndNight->todSky;
  // The hour must be set before the sky is asked whether it is night, or the world would be
  // dressed for the wrong time.
  sky.hour = TheManager::theGameHour;
  dayAndNight->ApplyLook(sky.IsNight());
  // By day each grid cell starts with its first child hidden; at night they stay as the scene has
  // them.
  if (sky.IsDay() && gridObjects) {
    for (const Ref<GameObject>& cell : gridObjects->Children()) cell->Child(0).SetActive(false);
  }
  // `ApplyLook` leaves `nightTime` alone. If that is still false at night, the next
  // `DayAndNight::Update` sees the difference and switches the traffic's lights on.
  TrafficController::Instance->openLights(false);
  menuController->StartCall();
  rain->BeginDrive();
  if (!startedMissions || !menuController->CargoStationParent) return;
  for (const Ref<GameObject>& station : menuController->CargoStationParent->Children()) {
    // A station's place among its siblings is its number in a route, so reordering the stations
    // would activate the wrong one.
    station->SetActive(station->SiblingIndex() == routeStation);
  }
}

void GamePlayManager::Update() { TheManager::noAdTime += Time::Delta(); }

void GamePlayManager::ChangeRainView(int cameraMode) { rain->ChangeRainView(cameraMode); }

void GamePlayManager::CheckGridDetail(const GameObject& t) const {
  if (!gridDetailsParent) return;
  for (const Ref<GameObject>& cell : gridDetailsParent->Children()) {
    ShowDetailsIfInside(*cell, t.Position());
    for (const Ref<GameObject>& detail : cell->Child(0).Children()) {
      // A container inside a cell is tested against its own box, so it can stay hidden while the
      // cell around it is shown.
      if (detail->name == "InsideContainer") ShowDetailsIfInside(*detail, t.Position());
    }
  }
}

void GamePlayManager::EventStarter() const { TheManager::currentEventParent = eventsParent; }

void GamePlayManager::DeleteGarageCars() const {
  for (const Ref<GameObject>& cars : _GarageCars) {
    // The cars are switched off rather than destroyed, so the list stays valid.
    if (cars) cars->SetActive(false);
  }
}

// Points the menu at the record for the room's event type before starting the event, which depends
// on it. Another type leaves the menu's current record in place.
void GamePlayManager::OnlineEventSelect() {
  if (TheManager::eventTypeOnline == EventTypeOnline::Race)
    menuController->eventPropertiesOnline = _TimeTrial;
  if (TheManager::eventTypeOnline == EventTypeOnline::DragRace)
    menuController->eventPropertiesOnline = _Drag;
  if (TheManager::eventTypeOnline == EventTypeOnline::Drift)
    menuController->eventPropertiesOnline = _Drift;
  menuController->Topic<EventStart>().StartOnlineEvent();
}

void GamePlayManager::AddCarForUIOnline(int TotalPlayerCount) {
  // Stops at the number of slots, so a room with more players than pictures is harmless. Slots
  // beyond the player count are not changed.
  for (int i = 0; i < TotalPlayerCount && i < std::ssize(onlineCarsImg); ++i) {
    onlineCarsImg[i].carIMG->Get<Sprite>()->color = {0, 1, 0, 1};
    onlineCarsImg[i].freeOnlineAccepted->SetActive(true);
    onlineCarsImg[i].freeOnlineNotAccepted->SetActive(false);
  }
}

void GamePlayManager::WaitCounterForOnline(int Time) {
  OnlineWaitValue->text = "Est. Time : " + std::to_string(Time);
}

}  // namespace coachline
