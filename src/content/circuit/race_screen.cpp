/*
 * Lays out what the player sees over the race and gives the UiManager links to the parts that
 * change. BuildRaceScreen makes the counters, speedometer, start lights, map, camera button and
 * result sheet, and stores the pause menu as a template to be built later. The figures here are
 * only starting values. The lap total must be set in the manager beforehand, because it is read
 * once.
 */
#include "content/circuit/race_screen.h"

#include "content/screens/kit/ui.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "template/ui_manager.h"

namespace coachline::circuit {
namespace {

/// Clears the start lights off the screen once the race is on.
class StartLightsCurtain : public Component {
 public:
  // Must be set before the race starts, as Update uses it unchecked.
  Ref<GameObject> go;

  // Waits for the race to run, then acts once: switching off its own object stops further updates,
  // which would otherwise reach for the text after it is destroyed. The text shows for 1.2
  // seconds.
  void Update() override {
    if (!UiManager::Instance->running) return;
    go->SetActive(true);
    Destroy(go, 1.2f);
    Owner().SetActive(false);
  }
};

// Runs for each menu made from the template. The button callbacks hold references to components
// under the same root, so they last as long as the buttons do.
void BuildPauseMenu(GameObject& root) {
  const Ui ui = Ui::Root(root, theme::kBarLayer);
  auto& menu = root.Add<MainMenu>();
  const auto toggle = ui.Add<Button>("PauseToggle", Vec2(64))
                          .Tint(kWhite)
                          .Pin(edge::kTopRight, -52, -52)
                          .Keys({Key::Escape});
  toggle->texture = Texture::Painted(128, 128, [](Canvas& c) {
    c.Circle({64, 64}, 62, theme::kPanel);
    for (float x : {44.f, 70.f}) c.Rect(x, 40, 14, 48, theme::kText, 4);
  });
  auto& pause = toggle.Object().Add<MenuPause>();
  // Asks for the opposite of the present state, so one button both pauses and resumes.
  toggle->onClick = [&pause] { pause.OnMenuStatusChange(!pause.paused); };

  const auto dialog = ui.Dialog("pauseMenu", "PAUSED", "pause", 660);
  pause.panel = dialog;
  // QUIT and RESTART are left without keys, so that a stray key press cannot throw the race away.
  dialog.Secondary("Quit", "QUIT", Menu::Quit, "exit_to_app").Keys({});
  dialog
      .Secondary(
          "SceneLoad", "RESTART", [&menu] { menu.SceneLoad(); }, "replay")
      .Keys({});
  dialog
      .Primary(
          "Resume", "CONTINUE", [&menu] { menu.Resume(); }, "play_arrow")
      .Keys({Key::Escape});
}

/// A card such as "LAP 2 / 3"; gives the figure.
Ref<Label> Counter(const Ui& ui, const char* name, const char* caption, float x, int first,
                   int of) {
  const auto card =
      ui.Box("counter", {130, 88}, theme::kPanel, theme::kRadius).Pin(edge::kTopLeft, x, -64);
  card.Text(caption, 110, theme::kCaption).At(0, 26);
  card.Value("of", 50, theme::kHeading, "/ " + std::to_string(of)).Tint(theme::kMuted).At(26, -16);
  // Only this label is returned for updating; the total beside it is fixed. A first of 1 and a
  // total of 3 read "1" and "/ 3".
  return card.Value(name, 50, {46, Weight::Black}, std::to_string(first)).At(-22, -10);
}

void BuildSpeedometer(const Ui& ui, UiManager& race) {
  const auto card = ui.Box("speedometer", {250, 124}, theme::kPanel, theme::kRadius)
                        .Pin(edge::kBottomRight, -145, 82);
  race.speedometer = card;
  race.txtSpeed = card.Value("txtSpeed", 140, theme::kHuge, "000").At(-40, 20);
  race.txtKm = card.Value("txtKm", 120, theme::kCaption, "Km/h").At(-40, -18);
  race.rpmSlider = card.Bar("rpmSlider", 214).At(0, -42);
  // The pictures are stored from index 0, so gear 1 is at 0 and gear 6 at 5. The gear is captured
  // by value, which keeps each painter's figure its own.
  for (int gear = 1; gear <= 6; ++gear) {
    race.sptGear.push_back(Texture::Painted(128, 128, [gear](Canvas& c) {
      c.Rect(0, 0, 128, 128, theme::kAmber, 28);
      c.Text(std::to_string(gear), {64, 64}, {.size = 92, .color = theme::kInk});
    }));
  }
  race.imgGear = card.Picture("imgGear", race.sptGear.front(), Vec2(64)).At(75, 12);
}

void BuildStartLights(const Ui& ui, UiManager& race) {
  const auto board = ui.Box("startLights", {290, 104}, theme::kPanel, 52).Pin(edge::kTop, 0, -72);
  const Color colors[] = {theme::kDanger, theme::kDanger, theme::kAmber};
  for (int i = 0; i < 3; ++i) {
    // Centres fall at -92, 0 and 92, leaving 16 between sockets 76 wide. The coloured lamp is a
    // child of the socket, so a dark socket remains when only the lamp is hidden.
    const auto socket =
        board.Box("socket", Vec2(76), theme::kRaised, 38).At(static_cast<float>(i - 1) * 92, 0);
    // Lamps, as on the gantry: no figures in them, so the third does not read as one to go.
    race.startLights[i] =
        socket.Box("startLight" + std::to_string(i), Vec2(76), colors[i], 38).Pops();
  }
  // The text is placed on the screen and not on the board, or it would vanish when the curtain
  // switches the board off.
  board.Object().Add<StartLightsCurtain>().go =
      ui.Text("GO", 400, {96, Weight::Black, theme::kCash})
          .Named("go")
          .Shadowed()
          .At(0, 140)
          .Pops()
          .Hidden();
}

}  // namespace

void BuildRaceScreen(UiManager& race, TexturePtr map) {
  race.prefabMenu = Template("PauseMenu", BuildPauseMenu);
  const Ui ui = Ui::Root("RaceScreen");
  // The player starts last of four. Both figures are fixed here, so they must change along with
  // the number of cars on the grid.
  race.pos1 = Counter(ui, "pos1", "POSITION", 85, 4, 4);
  race.txtLap = Counter(ui, "txtLap", "LAP", 227, 1, race.totalLaps);
  BuildSpeedometer(ui, race);
  BuildStartLights(ui, race);
  ui.Box("map", Vec2(176), theme::kNight, theme::kRadius)
      .Pin(edge::kBottomLeft, 108, 108)
      .Picture("picture", std::move(map), Vec2(160));

  const auto change = ui.Tile("NextCamera", {210, 56}, [&race] { race.NextCamera(); })
                          .Tint(theme::kPanel)
                          .Pin(edge::kTopRight, -204, -52)
                          .Keys({Key::C})
                          .Hidden();
  race.btoCams = change;
  // Sits inside the button, so it is hidden and shown with it.
  race.txtCamName = change.Value("txtCamName", 190).WithIcon("videocam");

  // Under the counters, where it covers neither the car nor the speedometer on a narrow screen.
  const auto result = ui.Sheet("finalMenu").Pin(edge::kTop, 0, -196).Pops().Hidden();
  race.finalMenu = result;
  race.txtFinal = result.Value("txtFinal", 420, theme::kTitle);
  // This screen has no MainMenu component, so its buttons call the Menu functions directly.
  const auto buttons = result.Row();
  buttons.Secondary("Quit", "QUIT", Menu::Quit, "exit_to_app").Width(200);
  buttons.Primary("SceneLoad", "RESTART", Menu::SceneLoad, "replay").Width(200).Keys({Key::Enter});
}

}  // namespace coachline::circuit
