/*
 * Lays out the driving settings in two columns on one grid of rows and ties each control to the
 * settings object. Steering buttons and sliders come from tables that pair a widget with the field
 * that keeps its handle and the method that runs on a change; the choosers are added one by one.
 * The callbacks drop the value that the widget reports and call a method without arguments, so the
 * handles have to be stored for the settings object to read the widgets. The language list is
 * last, as it also needs its starting entry.
 */
#include "content/screens/drive/settings_page.h"

#include "core/localization.h"
#include "drive/settings_pause_manager.h"
#include "engine/device/device.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/slider.h"

namespace coachline {
namespace {
using S = SettingsPauseManager;

constexpr float kRowHeight = 54;
constexpr float kColumnWidth = 404;

// Gives the middle of a row, measured upwards from the middle of the page. With a height of 378,
// row 0 is at 189 - 27 = 162 and row 6 at -162, so exactly seven rows of 54 fit.
float RowY(int row) {
  return kSettingsPageSize.y / 2 - kRowHeight * (static_cast<float>(row) + 0.5f);
}

// `left` is the left edge of the column, and the result is the centre of the control, which ends
// flush with the column's right edge. For the left column at -420, the caption is 404 - 216 - 10 =
// 178 wide and ends at -242, and the control is centred at -124, starting at -232.
Vec2 AddRow(const Ui& page, float left, int row, std::string caption) {
  const float width = kColumnWidth - kSettingsControlSize.x - 10;
  page.Text(std::move(caption), width, {18, Weight::Medium})
      .Size(width, 46)
      .At(left + width / 2, RowY(row))
      .Left();
  return {left + kColumnWidth - kSettingsControlSize.x / 2, RowY(row)};
}

void AddSliders(const Ui& page, S& settings) {
  const struct {
    const char* caption;
    const char* name;
    Ref<Slider> S::*field;
    void (S::*store)();
  } sliders[] = {
      {"Arrow sensitivity", "arrowSensitivitySlider", &S::arrowSensitivitySlider,
       &S::SetArrowSensitivity},
      {"Wheel sensitivity", "steeringWheelSensitivitySlider", &S::steeringWheelSensitivitySlider,
       &S::SetSteeringWheelSensitivity},
      {"Tilt sensitivity", "tiltSensitivitySlider", &S::tiltSensitivitySlider,
       &S::SetTiltSensitivity},
      {"Control size", "guiSizeSlider", &S::guiSizeSlider, &S::SetGuiSizeValue},
      {"Camera distance", "cameraViewDistanceSlider", &S::cameraViewDistanceSlider,
       &S::SetCameraViewDistance},
      {"Music volume", "audioVolumeSlider", &S::audioVolumeSlider, &S::SetAudioVolume},
  };
  // Row 0 belongs to the steering buttons. The six sliders take rows 1 to 6, which fills the
  // column, so a seventh would fall off the page.
  int row = 1;
  for (const auto& entry : sliders) {
    const Vec2 at = AddRow(page, -kSettingsPageSize.x / 2, row++, entry.caption);
    // The method pointer is copied into the callback because `entry` belongs to a local table that
    // is gone once the page is built.
    const auto store = [&settings, method = entry.store](float) { (settings.*method)(); };
    settings.*entry.field = page.Slide(entry.name, kSettingsControlSize.x, store).At(at);
  }
}

void AddSteeringChoice(const Ui& page, S& settings) {
  const struct {
    const char* caption;
    const char* icon;
    const char* name;
    Ref<Button> S::*field;
    void (S::*choose)();
  } layouts[] = {
      {"ARROWS", "code", "ActivateArrowsController", &S::arrowsActivateButton,
       &S::ActivateArrowsController},
      {"WHEEL", "data_usage", "ActivateSteeringController", &S::steeringActivateButton,
       &S::ActivateSteeringController},
      {"TILT", "screen_rotation", "ActivateTiltController", &S::tiltActivateButton,
       &S::ActivateTiltController},
  };
  // Three buttons and the two gaps between them add up to the column's width, so the row lines up
  // with the sliders beneath it.
  const Vec2 size((kColumnWidth - 2 * theme::kGapSmall) / 3, kSettingsControlSize.y);
  // The page's left edge plus half a button, since places are centres.
  Vec2 at((size.x - kSettingsPageSize.x) / 2, RowY(0));
  for (const auto& layout : layouts) {
    const auto choose = [&settings, method = layout.choose] { (settings.*method)(); };
    settings.*layout.field = page.Secondary(layout.name, layout.caption, choose, layout.icon)
                                 .Size(size.x, size.y)
                                 .At(at);
    at.x += size.x + theme::kGapSmall;
  }
  // Only the two colours are handed over; no layout is marked as the active one here.
  settings.settingsActiveButtonColors = theme::kSelected;
  settings.settingsPassiveButtonColors = theme::kRaised;
}

}  // namespace

// The right column starts at 420 - 404 = 16 and the left one ends at -16, which leaves 32 between
// them. The control is centred at 312 and ends at the page's edge, 420.
Vec2 SettingsRow(const Ui& page, int row, std::string caption) {
  return AddRow(page, kSettingsPageSize.x / 2 - kColumnWidth, row, std::move(caption));
}

// `onChange` is not told the chosen index, so the caller must store the returned list where its
// handler can read it.
Built<PopupList> SettingsChooser(const Ui& page, int row, std::string caption, std::string name,
                                 std::vector<std::string> items, Ui::Action onChange) {
  const Vec2 at = SettingsRow(page, row, std::move(caption));
  return page
      .Chooser(std::move(name), kSettingsControlSize.x, std::move(items),
               [onChange](int) { onChange(); })
      .Size(kSettingsControlSize.x, kSettingsControlSize.y)
      .At(at);
}

void BuildSettingsPage(const Ui& page, S& settings) {
  AddSteeringChoice(page, settings);
  AddSliders(page, settings);
  settings.unitPopUp = SettingsChooser(page, 0, "Units", "unitPopUp", {"KM", "Mile"},
                                       [&settings] { settings.UnitPopUpManager(); });
  settings.gearPopUp = SettingsChooser(page, 1, "Gearbox", "gearPopUp", {"AUTO", "MANUEL"},
                                       [&settings] { settings.GearTypePopUpManager(); });
  settings.drivePopUp = SettingsChooser(page, 2, "Driving style", "drivePopUp", {"GRIP", "DRIFT"},
                                        [&settings] { settings.DrivingStylePopUpManager(); });
  // The names keep the order of `kLanguages`, so an entry's index in the list is also its index in
  // the table. The lookup below depends on this.
  std::vector<std::string> names;
  names.reserve(ZorvLocalizeBase::kLanguages.size());
  for (const auto& language : ZorvLocalizeBase::kLanguages) names.emplace_back(language.name);
  settings.languagePopUp = SettingsChooser(page, 3, "Language", "languagePopUp", std::move(names),
                                           [&settings] { settings.LanguagePopUpManager(); });
  // Looks up the device's language by its code. A match at the third entry, for example, shows
  // index 2; without a match the list is left as it was built.
  const auto spoken = std::ranges::find(ZorvLocalizeBase::kLanguages, TheDevice().language,
                                        &ZorvLocalizeBase::Language::code);
  if (spoken != ZorvLocalizeBase::kLanguages.end())
    settings.languagePopUp->Show(static_cast<int>(spoken - ZorvLocalizeBase::kLanguages.begin()));
}

}  // namespace coachline
