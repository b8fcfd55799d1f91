#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

/// What drifts, jumps, pickups and crashes earn, and their pop-ups. `StuntMeter` does the
/// measuring.
class FreeRoamScore : public DriveTopic {
 public:
  Ref<GameObject> scorePopupParent;
  bool collidedDrifting = false;

  bool PopupShown() const { return scorePopupParent && scorePopupParent->ActiveSelf(); }
  void StartedScore();
  void DriftingScore();
  /// Ends the drift in a second, unless the bus is sliding again by then.
  void FinalizeDrifting();
  void FinishedScore();
  void DisableScorePopup();
  /// Runs every frame, after the measuring.
  void UpdatePopups();

  void GeneralCash(int cash);
  void GeneralItem(const std::string& itemType, const std::string& itemID);
  void DiamondCollect(const std::string& diamondID);
  void CrashedCar(float intensity);

  void OnStartCall() override;

 private:
  void EndDriftIfOver();
};

}  // namespace coachline
