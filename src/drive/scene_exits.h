#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

/// The ways out of a driving scene, and the timing of its fades.
class SceneExits : public DriveTopic {
 public:
  Ref<GameObject> sceneLoadFade;
  float fadertimeBuffer = 0;  // the event fader's usual length, while it is changed

  void RestartGameButton();
  void RestartFull() { RestartGameButton(); }
  void BackToGarageButton();
  void CareerLoadedContinue();
  void CancelMultiplayerButton();
  /// Gives the event fader its usual length back after 1.2 times `seconds`.
  void changeFaderTime(float seconds);

 private:
  Sequence FadeTo(std::string scene);
};

}  // namespace coachline
