// The first drive's key card and the wait for an online room.

#include "content/screens/drive/hud.h"
#include "content/screens/kit/ui.h"
#include "drive/scene_exits.h"

namespace coachline {
namespace {

// A row's first two texts are only captions. The keys themselves are bound where each button is
// built, such as Key::R on GearButton, so a change there needs the same change here. An empty
// `second` marks an action with one key.
constexpr struct {
  const char* first;
  const char* second;
  const char* meaning;
} kKeyHelp[] = {
    {"W", "S", "Gas / brake"},
    {"Q", "E", "Indicators"},
    {"A", "D", "Steering"},
    {"O", "U", "Doors / luggage"},
    {"R", "", "Drive / reverse"},
    {"L", "H", "Lights / horn"},
    {"PgUp", "PgDn", "Gear up / down"},
    {"C", "M", "Camera / map"},
    {"Space", "Shift", "Handbrake / nitro"},
    {"Esc", "", "Pause"},
};

// An empty key adds no cap, and its place stays blank so that the meanings still line up. Longer
// names get smaller type to fit the cap: "W" is set at 21, "PgUp" at 16.
void AddKeyCap(const Ui& cell, const std::string& key, float x) {
  if (key.empty()) return;
  const auto cap = cell.Box("keyCap", {62, 40}, Rgb(0xe6ecf5), 9).At(x, 0);
  cap->bottomShade = 0.8f;
  cap.Value("keyName", 54, {key.size() > 1 ? 16.f : 21.f, Weight::Bold, theme::kNight}, key);
}

}  // namespace

void BuildDriveTutorial(GameObject& hudRoot, MenuController& menu) {
  const auto panel = Ui(hudRoot).Dialog("_tutorialPanel", "HOW TO DRIVE", "directions_bus", 790);
  menu._tutorialPanel = panel;
  panel.Message("Press the gas to start the engine.");
  const auto table = panel.Cells("keyTable", 2, {360, 52});
  for (const auto& help : kKeyHelp) {
    const auto cell = table.Group("keyHelp");
    // The two caps stand 68 apart and are 62 wide, which leaves 6 between them.
    AddKeyCap(cell, help.first, -138);
    AddKeyCap(cell, help.second, -70);
    cell.Text(help.meaning, 200).Size(200, 48).At(74, 0).Left();
  }
  panel
      .Primary(
          "TutCongratulations", "LET'S GO", [&menu] { menu.TutCongratulations(); }, "play_arrow")
      .Keys({Key::Enter, Key::Escape});
}

void BuildOnlineWait(GameObject& screen, MenuController& menu) {
  const auto panel = Ui(screen).Dialog("OnlineLoadingPanel", "Waiting for players", "people");
  menu.OnlineLoadingPanel = panel;
  panel.Spinner();
  // SceneExits is looked up on the press, so building this panel doesn't add that topic or affect
  // the update order.
  panel.Secondary("CancelMultiplayerButton", "CANCEL",
                  [&menu] { menu.Topic<SceneExits>().CancelMultiplayerButton(); });
}

}  // namespace coachline
