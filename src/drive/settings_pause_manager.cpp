/*
 * Carries driving settings between the saved keys and the widgets of a page. ShowStored reads the
 * keys into the widgets, and the setters write a widget's value back with the same offset
 * reversed, so both sides must change together. Setters that affect the controls call
 * ControlsChanged after saving, and some clicks go to Report; both hooks do nothing here and are
 * left to a subclass.
 */
#include "drive/settings_pause_manager.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/slider.h"

namespace coachline {
namespace {
// What the middle or the low end of a slider stores.
constexpr float kSensitivityMiddle = 0.5f;
constexpr float kGuiSizeMiddle = 0.6f;
// The slider's ends store 0.87 and 1.37.
constexpr float kNearestView = 0.87f;
constexpr float kViewRange = 0.5f;

// A value missing from the list leaves the chooser as it was.
void ShowChoice(PopupList& chooser, std::string_view value) {
  const auto item = std::ranges::find(chooser.items, value);
  if (item != chooser.items.end()) chooser.Show(static_cast<int>(item - chooser.items.begin()));
}
}  // namespace

void SettingsPauseManager::ShowStored() {
  audioVolumeSlider->ShowValue(keys::AudioVolume.Get());
  // Reverses SetCameraViewDistance: a stored 1.12 puts the slider at 0.5.
  cameraViewDistanceSlider->ShowValue((keys::CarViewDistanceMultiplier.Get() - kNearestView) /
                                      kViewRange);
  guiSizeSlider->ShowValue(keys::GuiSizeMultiplier.Get() + kGuiSizeMiddle);
  arrowSensitivitySlider->ShowValue(keys::ArrowSensitivity.Get() + kSensitivityMiddle);
  steeringWheelSensitivitySlider->ShowValue(keys::SteeringWheelSensitivity.Get() +
                                            kSensitivityMiddle);
  tiltSensitivitySlider->ShowValue(keys::TiltSensitivity.Get() + kSensitivityMiddle);

  ShowChoice(*unitPopUp, keys::DistanceUnit.Get());
  // These texts must match the popup's items letter for letter, or ShowChoice finds nothing to
  // show.
  ShowChoice(*gearPopUp, keys::CurrentGearShiftingType.Get() == 1 ? "MANUEL" : "AUTO");
  // Driving style comes from TheManager and not from a key, as this page does not save it.
  ShowChoice(*drivePopUp, TheManager::driftExtremeMode ? "DRIFT" : "GRIP");

  // Counts along with the buttons: arrows 0, steering 1, tilt 2, the same numbers that
  // ChooseController stores. Another order would highlight the wrong button.
  int type = 0;
  for (const auto& button : {arrowsActivateButton, steeringActivateButton, tiltActivateButton}) {
    const bool chosen = type++ == keys::CurrentControllerType.Get();
    button->color = chosen ? settingsActiveButtonColors : settingsPassiveButtonColors;
  }
}

void SettingsPauseManager::OpenPauseSettings() {
  Report("PauseSettings");
  ShowTab(true);
  ShowStored();
}

void SettingsPauseManager::OpenPauseGeneral() {
  Report("PauseGeneral");
  ShowTab(false);
}

void SettingsPauseManager::ShowTab(bool settings) {
  // A tab's passive sprite belongs to the other tab's page, so it is switched with that one.
  ShowAll({pauseSettingsParent, pauseSettingsActivatedSprite, pauseGeneralPassiveSprite}, settings);
  ShowAll({pauseGeneralParent, pauseGeneralActivatedSprite, pauseSettingsPassiveSprite}, !settings);
}

void SettingsPauseManager::ChooseController(int type, std::string_view click) {
  Report(click);
  // Saved before ShowStored, which reads the key again to recolour the buttons.
  keys::CurrentControllerType.Set(type);
  ShowStored();
  ControlsChanged();
}

void SettingsPauseManager::SetAudioVolume() {
  keys::AudioVolume.Set(audioVolumeSlider->Value());
  if (musicAudioSource) musicAudioSource->volume = audioVolumeSlider->Value();
}

void SettingsPauseManager::SetCameraViewDistance() {
  keys::CarViewDistanceMultiplier.Set(cameraViewDistanceSlider->Value() * kViewRange +
                                      kNearestView);
}

void SettingsPauseManager::SetArrowSensitivity() {
  // The middle of the slider stores 0, so 0.8 stores 0.3 and 0.2 stores -0.3.
  keys::ArrowSensitivity.Set(arrowSensitivitySlider->Value() - kSensitivityMiddle);
  ControlsChanged();
}

void SettingsPauseManager::SetSteeringWheelSensitivity() {
  keys::SteeringWheelSensitivity.Set(steeringWheelSensitivitySlider->Value() - kSensitivityMiddle);
  ControlsChanged();
}

void SettingsPauseManager::SetTiltSensitivity() {
  keys::TiltSensitivity.Set(tiltSensitivitySlider->Value() - kSensitivityMiddle);
  ControlsChanged();
}

void SettingsPauseManager::SetGuiSizeValue() {
  // The neutral point lies at 0.6 here: a slider at 1 stores 0.4, and one at 0 stores -0.6.
  keys::GuiSizeMultiplier.Set(guiSizeSlider->Value() - kGuiSizeMiddle);
  ControlsChanged();
}

void SettingsPauseManager::UnitPopUpManager() {
  // Any choice other than "Mile" is saved as "KM".
  keys::DistanceUnit.Set(unitPopUp->Value() == "Mile" ? "Mile" : "KM");
}

void SettingsPauseManager::GearTypePopUpManager() {
  // Any text but "AUTO" stores 1, the value that ShowStored shows as "MANUEL".
  keys::CurrentGearShiftingType.Set(gearPopUp->Value() == "AUTO" ? 0 : 1);
}

void SettingsPauseManager::LanguagePopUpManager() const {
  languagePopUp->label->text = languagePopUp->Value();
}

void SettingsPauseManager::DrivingStylePopUpManager() {
  // Both flags change together; ShowStored reads back driftExtremeMode alone.
  TheManager::driftMode = TheManager::driftExtremeMode = drivePopUp->Value() == "DRIFT";
}

}  // namespace coachline
