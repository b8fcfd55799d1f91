/*
 * Turns presses in the pause menu into stored keys, shared TheManager fields and changes on the
 * running vehicle, then redraws the marks that show them. Units go through UseUnit, whether a
 * button or ApplyStored asks for them, so the labels and the multipliers change together. The
 * gearbox, radio and control layouts belong to other topics, which are reached through Drive. The
 * vehicle controller is used without a check, so the vehicle must exist before ApplyStored or the
 * unit, style and aid buttons run.
 */
#include "drive/drive_settings.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/drive_radio.h"
#include "drive/driving_controls.h"
#include "drive/gear_controls.h"
#include "drive/pause_menu.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"
#include "services/game_analytics.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kMilesPerKm = 0.621371f;

void SetTexts(const RefList<Label>& labels, const std::string& text) {
  for (const auto& label : labels) {
    if (label) label->text = text;
  }
}
}  // namespace

// A stored unit other than "Mile" counts as kilometres, and UseUnit writes the key back, so
// afterwards it holds one of the two known words.
void DriveSettings::ApplyStored() {
  UseUnit(keys::DistanceUnit.Get() == "Mile");
  ShowStored();
  ShowAids();
  ShowStyle();
}

void DriveSettings::UnitPopUpManager() { unitPopUp->Value() == "Mile" ? UseMile() : UseKM(); }

void DriveSettings::UseKM() {
  Report("PauseKM");
  UseUnit(false);
}

void DriveSettings::UseMile() {
  Report("PauseMile");
  UseUnit(true);
}

// The label text is assigned to TheManager inside each call, so the shared unit name and the
// labels can't differ. The multiplier turns kilometres into miles: 10 km times 0.621371 shows as
// about 6.2. ShowDistances comes last, once the three copies of the multiplier agree.
void DriveSettings::UseUnit(bool miles) {
  keys::DistanceUnit.Set(miles ? "Mile" : "KM");
  SetTexts(KMHLabels, TheManager::currentSpeedUnit = miles ? "MPH" : "KPH");
  SetTexts(KMLabels, TheManager::currentDistanceUnit = miles ? "MI" : "KM");
  TheManager::mileMultiplier = miles ? kMilesPerKm : 1;
  MenuController::Instance->mileMultiplier = TheManager::mileMultiplier;
  TheManager::vehicle_controller->mileMultiplier = TheManager::mileMultiplier;
  Drive<PauseMenu>().ShowDistances();
}

void DriveSettings::GearTypePopUpManager() {
  gearPopUp->Value() == "AUTO" ? AutomaticShiftingButton() : ManualShiftingButton();
}

void DriveSettings::AutomaticShiftingButton() {
  Report("PauseAutomaticShifting");
  Drive<GearControls>().EnableAutomaticShifting();
  keys::CurrentGearShiftingType.Set(0);
}

void DriveSettings::ManualShiftingButton() {
  Report("PauseManualShifting");
  Drive<GearControls>().EnableManualShifting();
  keys::CurrentGearShiftingType.Set(1);
}

// Both flags are flipped rather than set. The extreme flag matters later:
// DrivingControls::ResetCarInputs clears driftMode unless it is on, so it carries the chosen style
// through a reset.
void DriveSettings::DriftGripButton() {
  Report("PauseDriftGrip");
  TheManager::driftExtremeMode = !TheManager::driftExtremeMode;
  TheManager::driftMode = !TheManager::driftMode;
  TheManager::vehicle_controller->ApplyDrivingStyle();
  ShowStored();
  ShowStyle();
}

void DriveSettings::ShowStyle() {
  // The style panel is optional; unless both buttons are there, neither is coloured.
  if (!driftButton || !gripButton) return;
  const bool drift = TheManager::driftMode;
  driftButton->color = drift ? settingsActiveButtonColors : settingsPassiveButtonColors;
  gripButton->color = drift ? settingsPassiveButtonColors : settingsActiveButtonColors;
}

void DriveSettings::AbsButton() {
  TheManager::vehicle_controller->ABS = !TheManager::vehicle_controller->ABS;
  ShowAids();
}

// One button works two aids, ESP and TCS; the mark drawn by ShowAids follows ESP.
void DriveSettings::EspButton() {
  VehicleController& bus = *TheManager::vehicle_controller;
  bus.ESP = !bus.ESP;
  bus.TCS = !bus.TCS;
  ShowAids();
}

void DriveSettings::ShowAids() {
  absMarks.Show(TheManager::vehicle_controller->ABS);
  espMarks.Show(TheManager::vehicle_controller->ESP);
}

void DriveSettings::RadioPopUpManager() {
  Drive<DriveRadio>().CheckRadioPopUp(radioPopUp->Value());
}

void DriveSettings::Report(std::string_view click) { GameAnalytics::Clicked(click); }

// The three calls read the save store again, so a changed control setting must be stored before
// this runs.
void DriveSettings::ControlsChanged() {
  auto& controls = Drive<DrivingControls>();
  controls.ShowLayout();
  controls.ApplySensitivities();
  controls.SetGuiSizes();
}

}  // namespace coachline
