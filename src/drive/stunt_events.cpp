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

}  // namespace coachline
