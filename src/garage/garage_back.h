#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

/// The Back button: it steps out one level from whatever the menu state says is showing.
class GarageBack : public GarageTopic {
 public:
  void BackButton();
  void BackButtonDelay();
  /// Closes the shop and returns the top bar to the screen beneath it.
  void LeaveMarket();

 private:
  /// What Back does on one screen. A new screen is a new case of `StepFor`.
  struct Step {
    /// Without the curtain.
    bool atOnce = false;
    /// Before all else, under the shop or not.
    void (*first)(GarageBack&) = nullptr;
    /// Steps out of the screen, when the shop is not open over it.
    void (*leave)(GarageBack&) = nullptr;
    /// Returns the top bar to the screen once the shop over it has closed.
    void (*underMarket)(GarageBack&) = nullptr;
  };
  static Step StepFor(Menu menu);

  void LeaveModes();
  void LeaveUpgrade();
  /// From the drivers, the company or the maps, back to the home screen.
  void LeaveOffice();
  void LeaveGarage();
  void LeaveRoutes();
  /// Goes from the drivers' map or the list of driving maps to the home screen.
  void CloseMaps();
  /// Closes the daily rewards or the settings, if one is open.
  bool CloseOverlay(const std::string& titleAfterSettings);
  bool CloseDailyRewards();
  void CloseSettings(const std::string& title);
  /// Closes the mission list or the start-point map, if one is open.
  bool CloseModePage();
  void ReturnHome(const std::string& title);
};

}  // namespace coachline
