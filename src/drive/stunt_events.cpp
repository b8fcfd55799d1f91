#include "drive/stunt_events.h"

namespace coachline {

void StuntEvents::StreetShowPointUp(int) {
  // TODO: add the points to the street show.
}

void StuntEvents::StreetShowPointDown(int) {
  // TODO: take the points from the street show.
}

void StuntEvents::SpeedCamera(GameObject&) {
  // TODO: take the required speed, the reward and the icon's rotation, and judge the pass.
}

void StuntEvents::JumpX(const EventProperties&) {
  // TODO: take the required distance and the reward, and open the take-off window.
}

// TODO: these are the challenges' own.
Sequence StuntEvents::StartStreetShow() { co_return; }
Sequence StuntEvents::StartDriftExtreme(bool) { co_return; }
Sequence StuntEvents::StartDragRace(bool) { co_return; }
void StuntEvents::CleanUpAfterFinish(const std::string&) {}
void StuntEvents::CleanUpAfterCancel(const std::string&) {}

}  // namespace coachline
