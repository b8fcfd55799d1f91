#pragma once

#include "drive/cabin_controls.h"
#include "drive/settings_pause_manager.h"

namespace coachline {

/// The pause menu's settings, which take effect in the running drive.
class DriveSettings : public SettingsPauseManager {
 public:
  RefList<Label> KMLabels, KMHLabels;
  StateIcons absMarks, espMarks;
  Ref<PopupList> radioPopUp;
  /// The driving-style panel's two buttons; the one in use is coloured.
  Ref<Button> driftButton, gripButton;

  void UnitPopUpManager() override;
  void UseKM();
  void UseMile();
  void GearTypePopUpManager() override;
  void AutomaticShiftingButton();
  void ManualShiftingButton();
  void DriftGripButton();
  void AbsButton();
  void EspButton();
  void RadioPopUpManager();
  /// Applies the stored unit and shows the bus's driving aids, once the bus exists.
  void ApplyStored();

 protected:
  void Report(std::string_view click) override;
  void ControlsChanged() override;

 private:
  void UseUnit(bool miles);
  void ShowAids();
  void ShowStyle();
};

}  // namespace coachline
