/*
 * Builds the object tree of a driving scene: one root that holds the MenuController, the audio
 * sources and a "Screens" child with the HUD, the map, the pause menu and the fades. The builders
 * pass results on through fields of the controller and its topics, which the running game and
 * other builders then read. The order of calls matters twice: later siblings cover earlier ones,
 * and the first request for a topic sets its place in the update order. Callbacks hold the
 * controller or a topic by reference, so those must outlive the widgets.
 */
#include "content/screens/drive/drive_screens.h"

#include "content/screens/drive/hud.h"
#include "content/screens/drive/hud_parts.h"
#include "content/sounds/radio_music.h"
#include "core/layers.h"
#include "drive/camera_views.h"
#include "drive/drive_distances.h"
#include "drive/drive_radio.h"
#include "drive/frozen_frame.h"
#include "drive/road_services.h"
#include "drive/scene_exits.h"
#include "drive/stunt_meter.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/widget_tween.h"

namespace coachline {
namespace {

constexpr float kSoftFlash = 0.45f;  ///< Alpha of the white flash on the way back to the road.
using namespace hud;

// Gives music, clicks and effects a source each. Stations are appended to the topic's list, so a
// second call for the same menu would list each one twice.
void AddSounds(MenuController& menu) {
  GameObject& root = menu.Owner();
  menu.musicAudioSource = root.AddChild("Music").Add<AudioSource>();
  menu.clickAudioSource = root.AddChild("Clicks").Add<AudioSource>();
  menu.effectAudioSource = root.AddChild("Effects").Add<AudioSource>();
  for (const std::string& name : RadioStationNames()) {
    menu.Topic<DriveRadio>()._radioList.push_back({name, {"Audios/Radio/" + name}});
  }
}

/// The camera of the opening swoop, and the open road under the HUD, which takes camera drags.
void AddViews(GameObject& hudRoot, MenuController& menu) {
  auto& views = menu.Topic<CameraViews>();
  // Created outside the HUD's tree, so hiding the HUD doesn't switch this camera off.
  views.StartCamera = GameObject::Create("StartCamera");
  Camera& swoop = views.StartCamera->Add<Camera>();
  // Everything but the minimap's layer, so that objects drawn just for the map stay out of the
  // swoop.
  swoop.layerMask = ~MaskOf(layers::kMinimap);
  swoop.nearClip = 1;
  views.StartCamera->SetActive(false);

  // Added before the HUD's controls, so it lies beneath them. A press sets touchedOrbit and the
  // release clears it.
  Touchable& road = FullScreen<Touchable>(hudRoot, "OrbitCameraBus");
  road.onPress = [&views](bool held) { views.touchedOrbit = held; };
  road.onDrag = [](Vec2) {};

  Sprite& hint = Add<Sprite>(hudRoot, "orbitLogo", {0, -170}, {300, 44});
  MakePlate(hint, 22);
  Ui(hint.Owner()).Text("Drag to look around", 276).WithIcon("3d_rotation");
  // The hint stays for 1.5 s and fades for 0.6 s, so OrbitLogoHide is called 2.1 s after the tween
  // starts.
  auto& fade = hint.Owner().Add<AlphaTween>();
  fade.from = 1;
  fade.to = 0;
  fade.delay = 1.5f;
  fade.duration = 0.6f;
  fade.onFinished = [&views] { views.OrbitLogoHide(); };
  views.orbitLogo = hint.Owner();
  hint.Owner().SetActive(false);
}

// Makes a hidden full-screen veil whose alpha runs from `from` to 1 - `from`: 1 uncovers the
// picture, 0 covers it. Other values don't end fully clear or fully opaque.
GameObject& AddFader(GameObject& parent, std::string name, Color color, float from, float seconds,
                     std::function<void()> onFinished) {
  Sprite& veil = FullScreen<Sprite>(parent, std::move(name));
  veil.color = color;
  veil.layer = theme::kHintLayer;
  auto& fade = veil.Owner().Add<AlphaTween>();
  fade.from = from;
  fade.to = 1 - from;
  fade.duration = seconds;
  fade.onFinished = std::move(onFinished);
  veil.Owner().SetActive(false);
  return veil.Owner();
}

void AddFaders(GameObject& screen, MenuController& menu) {
  GameObject& panel = screen.AddChild("faderpanel");
  const auto hide = [&menu] { menu.DisableFaderPanel(); };
  menu.faderpanel = panel;
  menu.faderEvent = AddFader(panel, "faderEvent", kBlack, 1, 1, hide);
  // Built with 1 so that its end value comes out as 0, and only then lowered to the softer start.
  // Passing 0.45 to AddFader would make it end at 0.55 and leave a white haze.
  menu.flashEventContinue = AddFader(panel, "flashEventContinue", kWhite, 1, 0.45f, hide);
  // A soft flash: at full white the way back to the road reads as a glare, not as a cut.
  menu.flashEventContinue->Get<AlphaTween>()->from = kSoftFlash;
  // Beside the panel, so that another fade's end can't lift it while the scene is being left.
  menu.Topic<SceneExits>().sceneLoadFade =
      AddFader(screen, "sceneLoadFade", kBlack, 0, 0.3f, nullptr);
  // Runs the covering way, from clear to black in one second, and then calls DisableCinematicFade.
  // It too sits outside the panel, so DisableFaderPanel's work on the panel doesn't reach it.
  menu.Topic<CameraViews>().finishedEventCinematicFade =
      AddFader(screen, "finishedEventCinematicFade", kBlack, 0, 1,
               [&menu] { menu.Topic<CameraViews>().DisableCinematicFade(); });
  menu.faderstart =
      AddFader(panel, "faderstart", kBlack, 1, 0.6f, [&menu] { menu.DestroyFader(); });
  // AddFader returns its veil hidden. The flag is set before the veil is shown, so that showing it
  // starts the fade and the scene opens out of black.
  menu.faderstart->Get<AlphaTween>()->playsWhenShown = true;
  menu.faderstart->SetActive(true);
}

// Keeps both the sprite and its object: one to carry the picture, the other to show or hide it. As
// the first child of the screen it lies behind the HUD.
void AddFrozenFrame(GameObject& screen, MenuController& menu) {
  auto& frozen = menu.Topic<FrozenFrame>();
  frozen.renderedTextureObject = FullScreen<Sprite>(screen, "renderTexturePanel");
  frozen.renderTexturePanel = frozen.renderedTextureObject->Owner();
  frozen.renderTexturePanel->SetActive(false);
}

}  // namespace

MenuController& BuildDriveController() {
  GameObject& root = GameObject::Create("MenuController");
  auto& menu = root.Add<MenuController>();
  menu.gamePlayActiveButtonColors = theme::kAmber;
  menu.gamePlayPassiveButtonColors = theme::kPanel;
  AddSounds(menu);

  // Topics update in the order they are added. These have no screen to add them.
  menu.Topic<CabinControls>();
  menu.Topic<RoadServices>();
  menu.Topic<StuntMeter>();
  menu.Topic<DriveDistances>();

  // Later screens cover earlier ones.
  GameObject& screen = root.AddChild("Screens");
  screen.Add<UiRoot>();
  AddFrozenFrame(screen, menu);
  GameObject& hudRoot = screen.AddChild("gamePlayParent");
  hudRoot.Add<Panel>();
  // Set before the builders run, because BuildEventScreens reaches the HUD, its parent and its
  // sibling index through this field.
  menu.gamePlayParent = hudRoot;
  AddViews(hudRoot, menu);
  BuildSteering(hudRoot, menu);
  BuildPedals(hudRoot, menu);
  BuildGauges(hudRoot, menu);
  BuildCabinSwitches(hudRoot, menu);
  BuildMinimap(hudRoot, menu);
  BuildChallengeScreens(hudRoot, screen, menu);
  BuildDriveTutorial(hudRoot, menu);

  // From here on the parent is `screen`, so these stay usable while the HUD is inactive. The fades
  // come last in order to cover the rest.
  BuildFullMap(screen, menu);
  BuildPauseMenu(screen, menu);
  BuildOnlineWait(screen, menu);
  AddFaders(screen, menu);
  return menu;
}

}  // namespace coachline
