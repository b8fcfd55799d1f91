#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

class AudioSource;

/// A page of driving settings that stores what the player chooses. The garage uses it as it is;
/// during a drive, `DriveSettings` also applies each choice.
class SettingsPauseManager : public Component {
 public:
  // The two tabs; all optional
  Ref<GameObject> pauseGeneralParent, pauseSettingsParent;
  Ref<GameObject> pauseGeneralActivatedSprite, pauseSettingsActivatedSprite;
  Ref<GameObject> pauseGeneralPassiveSprite, pauseSettingsPassiveSprite;

  Ref<PopupList> unitPopUp, drivePopUp, gearPopUp, languagePopUp;
  Ref<Slider> audioVolumeSlider, cameraViewDistanceSlider, guiSizeSlider;
  Ref<Slider> arrowSensitivitySlider, steeringWheelSensitivitySlider, tiltSensitivitySlider;
  Ref<Button> arrowsActivateButton, steeringActivateButton, tiltActivateButton;
  Color settingsActiveButtonColors, settingsPassiveButtonColors;
  Ref<AudioSource> musicAudioSource;  // optional

  void OpenPauseSettings();
  void OpenPauseGeneral();
  /// Makes every widget show what is stored.
  void ShowStored();

  void ActivateArrowsController() { ChooseController(0, "PauseArrowsController"); }
  void ActivateSteeringController() { ChooseController(1, "PauseSteeringController"); }
  void ActivateTiltController() { ChooseController(2, "PauseTiltController"); }
  void SetAudioVolume();
  void SetCameraViewDistance();
  void SetArrowSensitivity();
  void SetSteeringWheelSensitivity();
  void SetTiltSensitivity();
  void SetGuiSizeValue();
  virtual void UnitPopUpManager();
  virtual void GearTypePopUpManager();
  void DrivingStylePopUpManager();
  /// Writes the chosen language into the caption, and changes nothing else: the texts follow the
  /// device's language.
  void LanguagePopUpManager() const;

  void Awake() override { ShowStored(); }

 protected:
  virtual void Report(std::string_view /*click*/) {}
  virtual void ControlsChanged() {}

 private:
  void ShowTab(bool settings);
  void ChooseController(int type, std::string_view click);
};

}  // namespace coachline
