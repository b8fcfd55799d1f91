#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

/// The steps of the walk through the garage.
enum class TutCounter {
  Company,
  logo,
  topright,
  topleft,
  garage,
  selectcar,
  buy,
  confirm,
  drive,
  freemode,
  choosespawn,
  startMap,
  avatar,
  avatarlogo,
  selectGallery
};

/// Shows a new player one hint at a time, until a first route has been chosen.
class GarageTutorial : public GarageTopic {
 public:
  /// The hint objects.
  struct Tutorials {
    Ref<GameObject> tutCompany, tutChooseLogo, tutTopRight, tutTopLeft, tutGarage, tutSelectCar,
        tutBuy, tutConfirm, tutDrive, tutFreeMode, tutChooseSpawn, tutStartMap, tutUpgrade,
        tutCustomColor, tutAvatarName, tutAvatarLogo, tutSelectGallery;
  };

  Tutorials _tutorials;
  TutCounter tutValTmp = TutCounter::Company;

  static bool Completed();
  void TutorialPanelController(TutCounter step);
  /// Hides every hint but the last step's, which goes with its screen.
  void AllHideTutorials();

  void SubmitName() { TutorialPanelController(TutCounter::logo); }
  void SubmitNameAvatar() { TutorialPanelController(TutCounter::avatarlogo); }
  void TutTopLeftOpen() { TutorialPanelController(TutCounter::topleft); }
  void TutGarageOpen() { TutorialPanelController(TutCounter::garage); }
};

}  // namespace coachline
