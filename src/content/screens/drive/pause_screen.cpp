// The pause menu: a summary tab, a settings tab, and the ways to go on.

#include "content/screens/drive/hud.h"
#include "content/screens/drive/settings_page.h"
#include "core/the_manager.h"
#include "drive/drive_radio.h"
#include "drive/drive_settings.h"
#include "drive/pause_menu.h"
#include "drive/scene_exits.h"
#include "drive/setting_aids.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/slider.h"

namespace coachline {
namespace {
// Builds the pause menu as one card with two pages in the same place, plus a separate handling
// panel. BuildPauseMenu makes the backdrop, the card and the tabs, then lets AddSummary,
// AddSettings, AddExits and AddStylePanel fill them. The widgets are stored in PauseMenu and
// DriveSettings, and the buttons call back into those topics or SceneExits. Nothing is filled with
// the player's figures here; the labels are handed over for that.
constexpr Vec2 kCard{900, 640};
constexpr float kInner = kSettingsPageSize.x;
constexpr float kTileGap = 12;

Built<Sprite> AddTile(const Ui& page, Vec2 at, Vec2 size) {
  return page.Box("tile", size, theme::kWell, theme::kControlRadius).At(at);
}

/// The `index`th of `count` tiles across the page, with an icon, a caption and a figure.
Ref<Label> AddFigure(const Ui& page, float index, float count, float y, const char* icon,
                     const char* caption, const char* name, DriveSettings* withUnit = nullptr) {
  // The tiles and the gaps between them fill kInner exactly. If kInner were 828, three tiles would
  // be 840 / 3 - 12 = 268 wide, with centres at -280, 0 and 280.
  const float width = (kInner + kTileGap) / count - kTileGap;
  // The count is a float so that the middle can fall between tiles: with two, the factors are -0.5
  // and 0.5.
  const auto tile = AddTile(page, {(width + kTileGap) * (index - (count - 1) / 2), y}, {width, 96});
  tile.Icon(icon, 40, theme::kAmber).At(42 - width / 2, 0);
  // The 100 units taken off are 82 on the left for the icon and 18 on the right. The shift of 32
  // in the texts below follows from that split.
  const float room = width - 100;
  tile.Text(caption, room, {17, Weight::Medium, theme::kMuted}).At(32, 23).Left();
  // A unit label takes 44 from the figure's right side. Moving the figure left by half of that
  // keeps its left edge in line with the caption.
  const float unitRoom = withUnit ? 44 : 0;
  if (withUnit) {
    // The label joins the list of distance units in DriveSettings, so the tiles can change
    // together with other such labels. Without withUnit the tile shows a plain count.
    withUnit->KMLabels.push_back(
        tile.Value("unitLabel", 40, theme::kCaption).At(width / 2 - 38, -18));
  }
  return tile.Value(name, room - unitRoom, theme::kTitle).At(32 - unitRoom / 2, -14).Left();
}

// From top to bottom the tiles cover 189 to 89, 77 to -19 and -31 to -127, so the rows are
// kTileGap apart. Changing one height means moving the rows below it.
void AddSummary(const Ui& page, PauseMenu& pause, DriveSettings& settings) {
  const auto career = AddTile(page, {0, 139}, {kInner, 100});
  career.Text("Career progress", 600, theme::kHeading)
      .At(-96, 20)
      .Left()
      .WithIcon("flag", theme::kAmber);
  // The title starts at -396 and this figure ends at 396. Both are fixed numbers, while the bar
  // below follows kInner.
  pause.careerProgressTxt = career.Value("careerProgressTxt", 140, theme::kHeading)
                                .At(326, 20)
                                .Right()
                                .Tint(theme::kAmber);
  pause.careerProgressBar = career.Bar("careerProgressBar", kInner - 48).At(0, -22);

  pause.routesCompletedLabel =
      AddFigure(page, 0, 2, 29, "place", "Routes completed", "routesCompletedLabel");
  pause.busCountLabel = AddFigure(page, 1, 2, 29, "directions_bus", "Buses owned", "busCountLabel");
  pause.pauseDriveLabel =
      AddFigure(page, 0, 3, -79, "timeline", "Driven", "pauseDriveLabel", &settings);
  pause.pauseDriftLabel =
      AddFigure(page, 1, 3, -79, "gesture", "Drifted", "pauseDriftLabel", &settings);
  pause.pauseJumpLabel =
      AddFigure(page, 2, 3, -79, "flight_takeoff", "Jumped", "pauseJumpLabel", &settings);

  // The two links are 260 wide and centred 136 to each side, which leaves 12 between them.
  page.Secondary(
          "OpenPrivacyPolicy", "PRIVACY POLICY", [&pause] { pause.OpenPrivacyPolicy(); }, "lock")
      .Size(260, 44)
      .At(-136, -165)
      .Tint(theme::kWell);
  page.Secondary(
          "OpenTermsofService", "TERMS OF SERVICE", [&pause] { pause.OpenTermsofService(); },
          "description")
      .Size(260, 44)
      .At(136, -165)
      .Tint(theme::kWell);
}

// Lays two labels with the same caption over one empty button, a muted one for off and a ticked
// one for on. Both are left active here, so DriveSettings has to choose between them through the
// returned pair, ordered off then on.
StateIcons AddAid(const Ui& page, const std::string& name, const char* caption, Vec2 at,
                  Ui::Action flip) {
  // Two such buttons and one small gap fill the width of a normal settings control.
  const float width = (kSettingsControlSize.x - theme::kGapSmall) / 2;
  const auto button =
      page.Secondary(name, "", std::move(flip)).Size(width, kSettingsControlSize.y).At(at);
  return {button.Value(name + "Off", width - 12, theme::kStrong, caption)
              .Tint(theme::kMuted)
              .WithIcon("radio_button_unchecked"),
          button.Value(name + "On", width - 12, theme::kStrong, caption)
              .WithIcon("check_circle", theme::kCash)};
}

// A question mark beside the aids' caption, and the note that it opens over the page.
void AddAidsExplanation(const Ui& page, Vec2 row) {
  // The note is 110 high and centred 84 above the row, so its lower edge stays 29 above the row's
  // middle.
  auto note = page.Card("questionParent", {540, 110})
                  .Tint(theme::kDialog)
                  .At(row.x - 140, row.y + 84)
                  .Fades()
                  .Hidden();
  // The component sits on the note, while the button that calls it belongs to the page. The button
  // therefore stays visible when the note is hidden.
  auto& help = note.Object().Add<QuestionMarkButton>();
  help.questionParent = note;
  help.questionLabel = note.Value("questionLabel", 0, theme::kBody).Size(500, 80);
  help.explanation =
      "ABS keeps the wheels turning under hard braking. ESP brakes single wheels to stop a skid, "
      "and holds back the engine when the wheels spin.";
  // The capture refers to the scene object itself and not to the local handle, which is gone once
  // this function returns. A press on the note closes it.
  note->onClick = [&note = note.Object()] { note.SetActive(false); };
  page.IconButton(
          "QuestionMarkButton", "help_outline", [&help] { help.OnClick(); }, 40)
      .At(row.x - kSettingsControlSize.x / 2 - 36, row.y);
}

void AddSettings(const Ui& page, MenuController& menu) {
  auto& settings = menu.Topic<DriveSettings>();
  // Set before BuildSettingsPage, so the music source is in place when the page builder receives
  // the settings.
  settings.musicAudioSource = menu.musicAudioSource;
  BuildSettingsPage(page, settings);

  std::vector<std::string> stations;
  // The names are read once, so the radio list must be filled before the pause menu is built. The
  // entries keep the list's order.
  for (const RadioList& station : menu.Topic<DriveRadio>()._radioList)
    stations.push_back(station.name);
  settings.radioPopUp = SettingsChooser(page, 4, "Radio", "radioPopUp", stations,
                                        [&settings] { settings.RadioPopUpManager(); });
  const Vec2 at = SettingsRow(page, 5, "Driving aids");
  // Half the distance between the two buttons' centres. With a control 300 wide and a gap of 10,
  // each button is 145 wide and sits 77.5 from the middle, which leaves 5 on either side of it.
  const Vec2 half((kSettingsControlSize.x + theme::kGapSmall) / 4, 0);
  settings.absMarks =
      AddAid(page, "AbsButton", "ABS", at - half, [&settings] { settings.AbsButton(); });
  settings.espMarks =
      AddAid(page, "EspButton", "ESP", at + half, [&settings] { settings.EspButton(); });
  AddAidsExplanation(page, at);
  auto& pause = menu.Topic<PauseMenu>();
  page.Secondary(
          "SettingPanelOpenOnPause", "Drift or grip", [&pause] { pause.SettingPanelOpenOnPause(); },
          "tune")
      .Size(kSettingsControlSize.x, kSettingsControlSize.y)
      .At(SettingsRow(page, 6, "Handling"));
}

// The panel that the settings page opens in place of the pause menu: the bus's handling.
void AddStylePanel(const Ui& screen, MenuController& menu) {
  // The panel is added to the screen and not to the pause backdrop, so it can be shown while the
  // pause menu is hidden.
  auto& settings = menu.Topic<DriveSettings>();
  auto& pause = menu.Topic<PauseMenu>();
  const auto panel = screen.Dialog("settingsParent", "HANDLING", "tune");
  pause.settingsParent = panel;
  panel.Message("Drift lets the tail slide out and scores your drifts. Grip holds the road.");
  const auto row = panel.Row(theme::kGapSmall);
  // The style in use stays as it is when its own button is pressed again.
  const auto style = [&](const char* name, const char* caption, const char* icon, bool drift) {
    return row
        .Secondary(
            name, caption,
            [&settings, drift] {
              // With driftMode on, DRIFT does nothing and GRIP calls DriftGripButton. The wanted
              // style is captured by value because the parameter ends with the call.
              if (TheManager::driftMode != drift) settings.DriftGripButton();
            },
            icon)
        .Size(220, 64);
  };
  settings.driftButton = style("driftButton", "DRIFT", "gesture", true);
  settings.gripButton = style("gripButton", "GRIP", "straighten", false);
  panel
      .Primary(
          "BackButtonOnPauseSettings", "BACK", [&pause] { pause.BackButtonOnPauseSettings(); },
          "arrow_back")
      .Keys({Key::Escape});
}

void AddExits(const Ui& card, MenuController& menu) {
  auto& exits = menu.Topic<SceneExits>();
  auto& pause = menu.Topic<PauseMenu>();
  // Both rows have the same place, so at most one should be active at a time. The first starts
  // visible with its two buttons, and the second is handed over hidden and empty.
  const auto row = card.Row(kTileGap, "pauseFreeroamParent").At(-174, -262);
  pause.pauseFreeroamParent = row;
  pause.eventButtons = card.Row(kTileGap, "pauseChallangeParent").At(-174, -262).Hidden();
  row.Secondary(
         "BackToGarageButton", "GARAGE", [&exits] { exits.BackToGarageButton(); }, "home")
      .Width(240);
  row.Secondary(
         "RestartGameButton", "RESTART", [&exits] { exits.RestartGameButton(); }, "replay")
      .Width(240);
  // The row on the left covers -420 to 72 and this button 84 to 420, so the three buttons look
  // like one evenly spaced line. Escape, which pauses the drive from the HUD, also continues it.
  card.Primary(
          "PlayGame", "CONTINUE", [&pause] { pause.PlayGame(); }, "play_arrow")
      .Width(336)
      .At(252, -262)
      .Keys({Key::Escape});
}

}  // namespace

// The callbacks capture references to topics, which refer to the topics themselves and not to this
// function's variables. The topics must outlive the buttons.
void BuildPauseMenu(GameObject& screen, MenuController& menu) {
  auto& pause = menu.Topic<PauseMenu>();
  auto& settings = menu.Topic<DriveSettings>();
  const auto root = Ui(screen)
                        .Backdrop("pauseParent", theme::kScrim.WithAlpha(0.3f))
                        .Layer(theme::kBarLayer)
                        .Fades()
                        .Hidden();
  pause.pauseParent = root;
  const auto card = root.Card("pauseCard", kCard);

  card.Text("PAUSED", 440, {38, Weight::Black}).At(-200, 272).Left();
  // The cash tile covers 68 to 238 and the diamond tile 250 to 420, which is also the right edge
  // of the buttons at the bottom.
  menu.pauseCashLabel =
      AddTile(card, {153, 272}, {170, 44}).Price(Currency::Cash, "pauseCashLabel", 150);
  menu.pauseDiamondLabel =
      AddTile(card, {335, 272}, {170, 44}).Price(Currency::Diamond, "pauseDiamondLabel", 150);
  card.Tabs({{"OpenPauseGeneral", "GENERAL", [&settings] { settings.OpenPauseGeneral(); },
              "dashboard"},
             {"OpenPauseSettings", "SETTINGS", [&settings] { settings.OpenPauseSettings(); },
              "settings"}},
            kInner / 2 - theme::kGapSmall)
      .At(0, 205);

  // Both pages share one centre and just the summary starts visible, in step with GENERAL as the
  // first tab. OpenPauseGeneral and OpenPauseSettings reach them through the two fields set below.
  const auto summary = card.Group("pauseGeneralParent").At(0, -26);
  const auto page = card.Group("pauseSettingsParent").At(0, -26).Hidden();
  settings.pauseGeneralParent = summary;
  settings.pauseSettingsParent = page;
  AddSummary(summary, pause, settings);
  AddSettings(page, menu);
  AddExits(card, menu);
  AddStylePanel(Ui(screen), menu);
}

}  // namespace coachline
