#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Pausing and resuming, and the pause menu's summary of the career and the drive.
class PauseMenu : public DriveTopic {
 public:
  Ref<GameObject> pauseParent;
  Ref<GameObject> settingsParent;  // optional: a settings panel of its own
  /// While an event runs, its retry and leave buttons take the place of the free drive's exits.
  Ref<GameObject> eventButtons, pauseFreeroamParent;
  Ref<Label> careerProgressTxt;
  Ref<ProgressBar> careerProgressBar;
  Ref<Label> routesCompletedLabel, busCountLabel;
  Ref<Label> pauseDriveLabel, pauseDriftLabel, pauseJumpLabel;

  void PauseGame();
  void PlayGame();
  void ShowDistances() const;
  void SettingPanelOpenOnPause();
  void BackButtonOnPauseSettings();
  void OpenPrivacyPolicy();
  void OpenTermsofService() { OpenPrivacyPolicy(); }

  void Awake() override;

 private:
  // The bus still stands at the marker, so its offer comes back with the drive.
  bool offerWasShown = false;
};

}  // namespace coachline
