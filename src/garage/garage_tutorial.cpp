/*
 * Shows one hint at a time for the step the garage has reached. The step's value is the index into
 * the hint table, so the table has to keep the order of TutCounter, and a step past its end only
 * hides hints.
 */
#include "garage/garage_tutorial.h"

#include "core/save_keys.h"

namespace coachline {
namespace {

using Hints = GarageTutorial::Tutorials;

/// By step.
constexpr Ref<GameObject> Hints::*kHintOfStep[] = {
    &Hints::tutCompany,    &Hints::tutChooseLogo, &Hints::tutTopRight,      &Hints::tutTopLeft,
    &Hints::tutGarage,     &Hints::tutSelectCar,  &Hints::tutBuy,           &Hints::tutConfirm,
    &Hints::tutDrive,      &Hints::tutFreeMode,   &Hints::tutChooseSpawn,   &Hints::tutStartMap,
    &Hints::tutAvatarName, &Hints::tutAvatarLogo, &Hints::tutSelectGallery,
};

}  // namespace

bool GarageTutorial::Completed() { return keys::CompletedTutorialGarage.Get() == 1; }

void GarageTutorial::TutorialPanelController(TutCounter step) {
  tutValTmp = step;
  AllHideTutorials();
  if (Completed() || static_cast<size_t>(step) >= std::size(kHintOfStep)) return;
  // The two steps about the top bar lead straight on to the garage's.
  if (step == TutCounter::topright || step == TutCounter::topleft) tutValTmp = TutCounter::garage;
  Show(_tutorials.*kHintOfStep[static_cast<size_t>(tutValTmp)]);
  // Showing the start map hint completes the tutorial, so later calls return early;
  // AllHideTutorials leaves this one hint up.
  if (step == TutCounter::startMap) keys::CompletedTutorialGarage.Set(1);
}

void GarageTutorial::AllHideTutorials() {
  for (const auto hint : kHintOfStep) {
    if (hint != &Hints::tutStartMap) Hide(_tutorials.*hint);
  }
}

}  // namespace coachline
