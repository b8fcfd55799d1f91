/*
 * Builds the race scene in one pass, in an order the pieces depend on. BuildCircuit lays out the
 * road and its surroundings, creates the race manager, and has BuildGrid fill the manager's car
 * list with the player's car at the front. The views, map, mirror and cockpit take that first car
 * from the list, so they come after the grid. Most results are handed on by writing them into the
 * shared UiManager.
 */
#include "content/circuit/circuit_scene.h"

#include "content/circuit/race_car.h"
#include "content/circuit/race_screen.h"
#include "content/circuit/race_track.h"
#include "content/screens/kit/theme.h"
#include "core/layers.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "template/ai_control.h"
#include "template/race_cameras.h"
#include "template/ui_manager.h"
#include "template/waypoints.h"

namespace coachline::circuit {
namespace {

/// One car of the grid; the player's is first, and starts last.
struct Entrant {
  uint32_t paint, trim;
  float x, z;
  // Copied only to the computer's cars. The player's 0 is never applied, so that car keeps the
  // engine's own default.
  float topSpeed;
};
constexpr float kSkidPersistSeconds = 8;  // then the marks fade away
// Shared by 16 wheels: 4096 / 16 / 8 s leaves each wheel 32 marks a second.
constexpr int kSkidMarks = 4096;          // room for all that four cars lay in that time

// The slots are 8 m apart in z, at -6, -14, -22 and -30, and change side each time. The player's
// entry must stay first, because BuildGrid gives the controls to whichever car it builds first.
constexpr Entrant kEntrants[] = {{0xe0281e, 0xf6f6f2, 3.6f, -30, 0},
                                 {0x1b74e4, 0xffd23f, -3.6f, -6, 150},
                                 {0xffc21c, 0x23252b, 3.6f, -14, 141},
                                 {0x17b26a, 0xf6f6f2, -3.6f, -22, 132}};

// Needs `tracker._target` to be set already: the driver steers for the same object that the
// tracker holds.
void AddDriver(GameObject& root, TrackManager& tracker) {
  tracker._lato = 12;
  tracker._latf = 0.35f;
  tracker._laso = 20;
  tracker._lasf = 1;
  auto& driver = root.Add<AiControl>();
  driver._brakeCondition = AiControl::BrakeCondition::TargetDirectionDiference;
  driver._cautiousSpeedFactor = 0.42f;
  driver._cautiousMaxAngle = 62;
  driver._steerSensitivity = 0.018f;
  driver._accelSensitivity = 0.15f;
  driver._brakeSensitivity = 0.08f;
  driver._lateralWanderDistance = 4;
  driver.SetTarget(*tracker._target);
}

void BuildGrid(const RaceTrack& track, UiManager& race) {
  auto& loop = GameObject::Create("Waypoints").Add<WaypointManager>();
  // The waypoints keep the order of the track's points.
  for (const Vec3& point : track.points)
    loop.Waypoints.push_back(loop.Owner().AddChild("Waypoint", point));
  // One set of marks serves all the cars, so it is made before the loop that hands it to each
  // wheel.
  auto& marks = GameObject::Create("SkidMarks").Add<SkidMarks>();
  marks.material = Material::Make(Shader::Unlit, kBlack, {}, Blend::Alpha);
  // The marks lie flat on the road; the bias keeps the two surfaces from flickering through each
  // other.
  marks.material->depthBias = 0.1f;
  marks.persistSeconds = kSkidPersistSeconds;
  marks.capacity = kSkidMarks;

  for (const Entrant& entrant : kEntrants) {
    GameObject& root = GameObject::Create("RaceCar");
    root.SetPosition({entrant.x, 0, entrant.z});
    auto& tracker = root.Add<TrackManager>();
    tracker._waypointManager = loop;
    tracker._target = GameObject::Create("Target");
    // True on the first pass only, since each car joins the list at the end of its pass.
    const bool player = race.car.empty();
    if (player) {
      root.Add<CarControl>();
    } else {
      AddDriver(root, tracker);
    }
    CarEngine& car = BuildRaceCar(root, Rgb(entrant.paint), Rgb(entrant.trim), marks);
    car._isPlayer = player;
    if (!player) car._topSpeed = entrant.topSpeed;
    race.car.push_back(car);
  }
}

/// A hidden camera for the screen.
GameObject& AddView(GameObject& parent, const char* name, float fieldOfView,
                    Vec3 position = kZero) {
  GameObject& object = parent.AddChild(name, position);
  object.tag = "MainCamera";
  // Every view starts switched off, listener included. BuildViews then turns on the grid camera
  // alone, so the scene opens with one of these views and one listener.
  object.SetActive(false);
  object.Add<AudioListener>();
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.farClip = 700;
  // Leaves out the map layer, or the large coloured discs above the cars would show in the race
  // views.
  camera.layerMask = ~MaskOf(layers::kMinimap);
  return object;
}

// Call it after BuildGrid: it takes the front of the car list without checking that there is one.
void BuildViews(GameObject& stage, UiManager& race) {
  GameObject& car = race.car.front()->Owner();
  // A point 0.4 m above the car's origin, shared as the aim of every view here except the
  // driver's, which has its own "Eye".
  GameObject& middle = car.AddChild("CameraTarget", kUp * 0.4f);

  // These two move in physics steps; hanging on the car keeps them smooth in between.
  auto& chase = AddView(car, "Chase Camera", 55, {0, 2.36f, -5.95f}).Add<ChaseCam>();
  chase.Target = middle;
  chase.TargetLookOffset = {0, 1.1f, 0};
  chase.Sensitivity = 25;
  auto& driver = AddView(car, "Driver Camera", 48, kDriverEye).Add<DriverCam>();
  driver._car = race.car.front();
  driver._target = car.AddChild("Eye", kDriverEye, Euler(4, 0, 0));
  // The steering wheel is only about 0.6 m ahead of the eye, so the near plane has to stay well
  // short of that.
  driver.Owner().Get<Camera>()->nearClip = 0.2f;

  const auto circling = [&](const char* name, Vec3 offset, float degreesPerSecond) -> GameObject& {
    auto& view = AddView(stage, name, 45).Add<ArielCam>();
    view.Target = middle;
    view.Offset = offset;
    view.OrbitSpeed = degreesPerSecond;
    return view.Owner();
  };
  // From here the player's grid slot is about 122 m away, and 16 degrees take in some 34 m at that
  // distance. With nothing to show close by, the near plane can sit at 5, which leaves more depth
  // precision for the far scene.
  auto& tower = AddView(stage, "Tower Camera", 16, {100, 55, 20}).Add<StaticCam>();
  tower.target = middle;
  tower.Owner().Get<Camera>()->nearClip = 5;
  // The final and grid cameras are kept out of this list and reach the race by their own links.
  race.cameras = {chase.Owner(), driver.Owner(), circling("Aerial Camera", {0, 22, -34}, 8),
                  tower.Owner()};
  race.finalCam = circling("Final Camera", {5, 2.4f, 7}, 20);

  // It starts high on the outside, behind the grid, and glides down to its place behind the
  // player's car with the grid beyond it: on a line from the front it would skim the roofs.
  auto& dolly = AddView(stage, "Grid Camera", 55, {-13, 8, -42}).Add<StartingGridDollyCam>();
  dolly.target = middle;
  dolly.camManager = race;
  dolly.targetOffSet = {0, 2, -6};
  dolly.speed = 14;
  dolly.stopDistance = 0.5f;
  dolly.lookAtTarget = true;
  // Undoes the switched-off state that AddView leaves.
  dolly.Owner().SetActive(true);
}

/// A camera that draws into a texture, shown by its `screen` material.
template <class Feed>
Feed& AddFeed(GameObject& object, int width, int height) {
  // A feed is a further picture of the scene on top of the main view, so it goes without shadows
  // and uses a frame interval of 2. The camera and the `screen` material share one texture, so
  // nothing has to be copied between them.
  auto& camera = object.Add<Camera>();
  camera.target = Texture::RenderTarget(width, height);
  camera.shadows = false;
  camera.frameInterval = 2;
  camera.order = -1;
  auto& feed = object.Add<Feed>();
  feed.screen = Material::Make(Shader::Unlit, kWhite, camera.target);
  feed.onColor = kWhite;
  return feed;
}

void BuildCircuit() {
  // Lives only until this function returns, so nothing built from it may keep a reference to it.
  const RaceTrack track;
  GameObject& stage = GameObject::Create("Circuit");
  auto& sky = stage.Add<Sky>();
  sky.hour = 14.5f;
  sky.dayLengthMinutes = 0;
  BuildRoadway(track, stage);

  auto& race = GameObject::Create("Race").Add<UiManager>();
  // Set before BuildRaceScreen, which writes the total into the lap counter once.
  race.totalLaps = track.laps;
  race.waitTime = 1;
  race.rendStartLight = BuildSurroundings(track, stage);
  race.lightTextureR = Material::Make(Shader::Unlit, Rgb(0xff2a18));
  race.lightTextureG = Material::Make(Shader::Unlit, Rgb(0x2aff6a));
  BuildGrid(track, race);
  BuildViews(stage, race);

  CarEngine& player = *race.car.front();
  auto& gps = AddFeed<GpsCam>(stage.AddChild("Map Camera"), 192, 192);
  // Hangs on the player's car, 60 m ahead and 60 m up, tipped to look straight down.
  gps.mapTarget = player.Owner().AddChild("MapTarget", {0, 60, 60}, Euler(90, 0, 0));
  Camera& above = *gps.Owner().Get<Camera>();
  above.orthographic = above.studioLight = true;
  above.orthographicSize = 210;
  // The opposite of the mask in AddView: the map draws its own layer and nothing else.
  above.layerMask = MaskOf(layers::kMinimap);
  above.background = Camera::Background::Color;
  // The same colour as the card that BuildRaceScreen puts behind the map.
  above.backgroundColor = theme::kNight;

  auto& mirror = AddFeed<MirrorCam>(
      player.Owner().AddChild("Mirror Camera", {0, 1.2f, -2.2f}, Euler(0, 180, 0)), 320, 80);
  Camera& behind = *mirror.Owner().Get<Camera>();
  // The camera faces backwards, so its picture must be flipped left to right to read like a real
  // mirror.
  behind.mirrored = true;
  behind.fieldOfView = 18;
  behind.detailScale = 0.4f;
  behind.layerMask = ~MaskOf(layers::kMinimap);
  BuildCockpit(player, race, gps.screen, mirror.screen);
  // The cockpit needs the mirror's material, and the mirror belongs under the cockpit, which
  // exists only after BuildCockpit. So the camera starts on the car and moves here, where it is
  // switched off along with the cockpit.
  mirror.Owner().SetParent(race.interiorHi);
  BuildRaceScreen(race, above.target);
}

}  // namespace

// Only hands over the builder under its name; nothing is built at this point.
void RegisterCircuitScene() { Scenes::Register("Circuit", BuildCircuit); }

}  // namespace coachline::circuit
