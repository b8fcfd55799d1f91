/*
 * Builds the garage's settings: a card with a general and a driving page behind two tabs, and the
 * dialogs that go with them. The general page is laid out here from tables of choices, while the
 * driving page comes from BuildSettingsPage with its own SettingsPauseManager. Widgets that change
 * later are stored in GarageSettings, Company or GarageMenus, and presses call methods of the
 * topics. Units and steering can be set on both pages, so switching tabs makes the page that opens
 * reload the stored values.
 */
#include "engine/storage/settings.h"
#include "content/scenes/shell_scenes.h"
#include "content/screens/drive/settings_page.h"
#include "content/screens/garage/garage_screens.h"
#include "core/debug_for_tester.h"
#include "drive/settings_pause_manager.h"
#include "garage/company.h"
#include "garage/garage_menus.h"
#include "garage/garage_prompts.h"
#include "garage/garage_settings.h"
#include "garage/garage_start_up.h"

namespace coachline {
namespace {

using S = GarageSettings;

constexpr float kWidth = 860;
constexpr float kCaptionWidth = 220;
constexpr float kRowHeight = 50;

/// One button of a row.
struct Choice {
  // The names are plain pointers, so they must outlive the row's building; string literals do.
  const char *name, *caption, *icon;
  void (S::*action)();
  // Needed because `action` can only point at a method of GarageSettings. An entry sets one or the
  // other: with a null `action` and nothing here, a press would call an empty std::function, which
  // throws.
  std::function<void()> elsewhere = {};  ///< in place of `action`, for another topic's
};

// Splits `width` evenly among the buttons after taking off the gaps between them. With a gap of g,
// four buttons in 860 are (860 - 3g) / 4 wide each. An empty list returns no buttons and never
// reaches the division.
RefList<Button> AddButtons(const Ui& row, S& settings, float width,
                           const std::vector<Choice>& choices) {
  const auto count = static_cast<float>(choices.size());
  RefList<Button> buttons;
  for (const Choice& choice : choices) {
    // The handler copies `action` and `elsewhere` out of the choice, because the table is often a
    // temporary that is gone before the first press. `settings` is held by reference.
    auto button = row.Secondary(
        choice.name, choice.caption,
        [&settings, run = choice.action, elsewhere = choice.elsewhere] {
          run ? (settings.*run)() : elsewhere();
        },
        choice.icon);
    // Buttons come back in the order of the choices, and callers rely on that when they pick them
    // by index.
    buttons.push_back(button.Size((width - theme::kGapSmall * (count - 1)) / count, kRowHeight));
  }
  return buttons;
}

// The caption gives up one small gap, so that caption, gap and buttons add up to kWidth: (220 - g)
// + g + 640 = 860. Three buttons then share 640, at (640 - 2g) / 3 each.
RefList<Button> AddChoiceRow(const Ui& page, S& settings, std::string caption,
                             const std::vector<Choice>& choices) {
  auto row = page.Row(theme::kGapSmall);
  row.Text(std::move(caption), kCaptionWidth - theme::kGapSmall).Left();
  return AddButtons(row, settings, kWidth - kCaptionWidth, choices);
}

// Fills the widgets of one Identity, the company's or the driver's. `who` picks the identity, the
// widget names and the captions together, and is copied into the edit handler so that one method
// serves both boxes.
void AddIdentity(const Ui& row, Company& company, Company::Who who) {
  const bool firm = who == Company::kCompany;
  Identity& identity = firm ? company.company : company.avatar;
  const std::string field = firm ? "company" : "avatar";
  // Half of kWidth less one gap, so that two boxes and the gap between them span the full 860.
  auto box = row.Box(field, {(kWidth - theme::kGap) / 2, 88}, theme::kWell, theme::kControlRadius);
  identity.logoSettings = box.Picture(field + "LogoSettings", {}, Vec2(66)).At(-166, 0);
  box.Text(firm ? "YOUR COMPANY" : "YOUR DRIVER", 250, theme::kCaption).Left().At(6, 16);
  identity.nameSettings = box.Value(field + "NameSettings", 250).Left().At(6, -12);
  box.IconButton(
         firm ? "SettingsCompanyEditButton" : "SettingsAvatarEditButton", "edit",
         [&company, who] { company.SettingsEditButton(who); }, kRowHeight)
      .At(168, 0);
}

void AddGeneralPage(const Ui& page, MainGarageManager& garage) {
  S& settings = garage.Topic<S>();
  auto people = page.Row();
  AddIdentity(people, garage.Topic<Company>(), Company::kCompany);
  AddIdentity(people, garage.Topic<Company>(), Company::kAvatar);

  const auto units =
      AddChoiceRow(page, settings, "Units",
                   {{"UseKM", "KM", "", &S::UseKM}, {"UseMile", "MILES", "", &S::UseMile}});
  settings.kmButton = units[0];
  settings.mileButton = units[1];
  // The copy writes three buttons from the start of `controllerButtons`, which must already have
  // room for them. Their places follow the table: 0 arrows, 1 wheel, 2 tilt.
  std::ranges::copy(
      AddChoiceRow(
          page, settings, "Steering",
          {{"ActivateArrowsController", "ARROWS", "code", &S::ActivateArrowsController},
           {"ActivateSteeringController", "WHEEL", "data_usage", &S::ActivateSteeringController},
           {"ActivateTiltController", "TILT", "screen_rotation", &S::ActivateTiltController}}),
      settings.controllerButtons.begin());
  // The places are the graphics levels: 0 low, 1 medium, 2 high. The loop and the warning icon
  // below depend on this order.
  std::ranges::copy(AddChoiceRow(page, settings, "Graphics",
                                 {{"LowGraphics", "LOW", "", &S::LowGraphics},
                                  {"MediumGraphics", "MEDIUM", "", &S::MediumGraphics},
                                  {"HighGraphics", "HIGH", "", &S::HighGraphics}}),
                    settings.graphicButton.begin());
  // Wraps each finished button again to hang a shade and a star on it. The shade takes the
  // button's size, so this has to follow AddButtons, which sets it. The loop counts by
  // `recommended`, so the button and shade arrays must be at least as long.
  for (size_t level = 0; level < settings.recommended.size(); ++level) {
    const Ui button(settings.graphicButton[level]->Owner());
    settings.graphicBlock[level] = button
                                       .Box("graphicBlock", settings.graphicButton[level]->size,
                                            theme::kNight.WithAlpha(0.35f), theme::kControlRadius)
                                       .Hidden();
    settings.recommended[level] = button.Icon("star", 20, theme::kAmber).At(84, 0);
  }
  // Only the high level carries this warning. It sits at -84, opposite the star at 84, so both can
  // show at once.
  settings.blockSetHigh = Ui(settings.graphicButton[2]->Owner())
                              .Icon("warning_amber", 20, theme::kAmber)
                              .Named("blockSetHigh")
                              .At(-84, 0)
                              .Hidden();
  AddButtons(page.Row(theme::kGapSmall), settings, kWidth,
             {{"OpenPrivacyPolicy", "PRIVACY", "privacy_tip", &S::OpenPrivacyPolicy},
              {"OpenTermsofService", "TERMS", "description", &S::OpenTermsofService},
              {"ActivateGDPR", "CONSENT", "fact_check", &S::ActivateGDPR},
              {"OpenWebsite", "WEBSITE", "language", &S::OpenWebsite}});
  AddButtons(page.Row(theme::kGapSmall), settings, kWidth,
             {{"OpenFacebook", "COMMUNITY", "thumb_up", &S::OpenFacebook},
              {"OpenTwitter", "NEWS", "chat", &S::OpenTwitter},
              {"OpenInstagram", "PHOTOS", "photo_camera", &S::OpenInstagram},
              {"OpenYoutube", "VIDEOS", "smart_display", &S::OpenYoutube}});
  // The prompts that ask what the player thinks, and our other games once their pages are set,
  // as in the pause menu.
  auto& prompts = garage.Topic<GaragePrompts>();
  // These handlers belong to GaragePrompts, not GarageSettings, so `action` is null and
  // `elsewhere` does the work.
  std::vector<Choice> more{
      {"AskForEnjoying", "FEEDBACK", "rate_review", nullptr, [&] { prompts.AskForEnjoying(); }},
      {"AskForReview", "RATE US", "star_rate", nullptr, [&] { prompts.AskForReview(); }},
      {"AskForFollowing", "FOLLOW US", "group_add", nullptr, [&] { prompts.AskForFollowing(); }}};
  // A game without an address gets no button. The row thus holds three to five, and AddButtons
  // narrows them to fit: (860 - 2g) / 3 for three, (860 - 4g) / 5 for five.
  if (!Settings::Current().Get("firstOtherGameUrl").empty()) {
    more.push_back({"OpenFirstOtherGame", "MORE GAMES", "sports_esports", &S::OpenFirstOtherGame});
  }
  if (!Settings::Current().Get("secondOtherGameUrl").empty()) {
    more.push_back(
        {"OpenSecondOtherGame", "MORE GAMES", "videogame_asset", &S::OpenSecondOtherGame});
  }
  AddButtons(page.Row(theme::kGapSmall), settings, kWidth, more);
  settings.activeButtonColor = theme::kSelected;
  settings.deactiveButtonColor = theme::kRaised;
}

// Under the driving page's right column, where the page has room.
void AddTesterTools(const Ui& page, S& settings) {
  auto tools = page.Column(theme::kGapSmall, "testerTools").At(218, -136);
  // `run` is `auto` because each handler passed in is a lambda of its own type.
  const auto add = [&](const char* name, const char* caption, const char* icon, auto run) {
    tools.Secondary(name, caption, run, icon).Size(404, 46);
  };
  add("LevelUp", "Tester: career +1", "trending_up", [&settings] { settings.LevelUp(); });
  add("MoneyUp", "Tester: cash +30,000", "payments", [&settings] { settings.MoneyUp(); });
  add("OpenTester", "Tester: online levels", "build", [] { BuildTesterPanel(); });
}

void AddDialogs(const Ui& ui, S& settings) {
  auto first = ui.Dialog("firstGraphicPanel", "GRAPHICS", "tune").Layer(theme::kHintLayer);
  settings.firstGraphicPanel = first;
  first.Text("Graphics are set to low for this device. You can change that in the settings.", 0)
      .Size(496, 80);
  // The handler reads the panel from `settings` when pressed, so it needs no copy of the local
  // `first`.
  first.Primary("CloseFirstGraphicPanel", "OK",
                [&settings] { settings.firstGraphicPanel->SetActive(false); });

  auto sure = ui.Dialog("areUSureGraphicsPanel", "ARE YOU SURE?", "warning_amber");
  settings.areUSureGraphicsPanel = sure;
  sure.Message("This level may be slow on your device.");
  sure.Secondary("NoSureGraphics", "NO", [&] { settings.NoSureGraphics(); });
  sure.Primary("YesSureGraphics", "YES", [&] { settings.YesSureGraphics(); });

  auto consent = ui.Dialog("gdprParent", "YOUR DATA", "privacy_tip");
  settings.gdprParent = consent;
  consent.Message(
      "The game notes which buttons you press in a file on this device. Nothing is sent anywhere.");
  consent.Secondary("DeclineGDPRButton", "DECLINE", [&] { settings.DeclineGDPRButton(); });
  consent.Primary("AcceptGDPRButton", "ACCEPT", [&] { settings.AcceptGDPRButton(); });

  auto cloud = ui.Dialog("WarningCloudSaving", "", "cloud_off");
  settings.WarningCloudSaving = cloud;
  cloud.Message("Your career is saved on this device.");
  cloud.Primary("LoadProfileOkey", "OK", [&] { settings.LoadProfileOkey(); });

  // Says the same as the dialog above, but has no button to close it, so whoever shows it must
  // also hide it.
  auto saved = ui.Card("careerWillBeSavedParent", {480, 60})
                   .Layer(theme::kHintLayer)
                   .At(0, 240)
                   .Slides({0, 160})
                   .Hidden();
  saved.Text("Your career is saved on this device.", 440);
  settings.careerWillBeSavedParent = saved;
}

}  // namespace

void BuildGarageSettings(const Ui& ui, MainGarageManager& garage) {
  S& settings = garage.Topic<S>();
  auto page = AddPage(ui, "settingsParent").Tint(theme::kNight.WithAlpha(0.35f));
  garage.Topic<GarageMenus>().settingsParent = page;
  auto card = page.Card("card", {kWidth + 56, 560}).At(0, -42);
  auto general = card.Column(14, "generalSettings").At(0, -38);
  AddGeneralPage(general, garage);

  // Starts hidden because the general page is the one on show first; the tab handler keeps exactly
  // one of the two active.
  auto driving = card.Group("drivingSettings").At(0, -38).Hidden();
  auto& shared = driving.Object().Add<SettingsPauseManager>();
  BuildSettingsPage(driving, shared);
  // Read once, here, so GarageStartUp must have its music source before this screen is built.
  shared.musicAudioSource = garage.Topic<GarageStartUp>().backgroundMusicSource;
  // Decided at build time: changing the flag later neither adds nor removes the tools.
  if (DebugForTester::toolsOffered) AddTesterTools(driving, settings);

  // Both pages offer the unit and the controller, so each catches up with the other as it opens.
  const auto show = [=, &settings, &shared](bool first) {
    // The two groups are copied into the handler, as the locals are gone by the time a tab is
    // pressed. Both pages are switched before the one now open reloads its stored values.
    general.Object().SetActive(first);
    driving.Object().SetActive(!first);
    first ? settings.ShowStored() : shared.ShowStored();
  };
  card.Tabs({{"GeneralTab", "GENERAL", [show] { show(true); }, "tune"},
             {"DrivingTab", "DRIVING", [show] { show(false); }, "directions_bus"}},
            240)
      .At(0, 230);
  // The dialogs hang on `ui` and not on the page, so they can show while the settings page is
  // hidden.
  AddDialogs(ui, settings);
}

}  // namespace coachline
