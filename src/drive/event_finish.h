#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Ends an event that was won: pays for it and moves the career or the event's line on.
class EventFinish : public DriveTopic {
 public:
  void FinishedEvent();
  /// The rewards and the progress alone; a speed camera needs no more.
  void SaveEvent();
  void CheckForNextLeague();
  void NextLeague() const;
  void DisableNextLeagueParent() const;

  /// Puts back what every event took away: guidance off, pedestrians and pickups on.
  void RestoreFreeDrive() const;

  /// The minutes of the time that the event took, 0 to 59, beside its whole hours.
  int _totalEventTime = 0;
  int _totalEventHours = 0;
  /// The other markers of the finished event's kind, by number.
  RefList<EventProperties> sameEventList;
  bool nextLeague = false;

  Ref<GameObject> nextLevelParent;  // optional
  Ref<Label> LevelUnlockUiLvl;
  Ref<GameObject> confetti;

 private:
  void SaveOnlinePrize() const;
  void SaveCareer() const;
  void PlaceNextMarker();
  Sequence ConfettiCombo() const;
};

}  // namespace coachline
