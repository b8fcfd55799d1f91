#pragma once

#include <functional>
#include <vector>

#include "garage/main_garage_manager.h"

namespace coachline {

/// The panel of objective cards, with its countdown to the end of a seven-day window.
class ObjectiveManager : public Component {
 public:
  struct Cards {
    int reward = 0;
    std::string rewardTitle, winCondition;
    bool canTake = false;
    std::string firstStatus;  ///< Its wording while it is not ready.
  };
  /// One card's widgets.
  struct ObjectivePrefab {
    Ref<Label> rewardLabel, rewardAmount, conditionLabel;
    Ref<GameObject> getRewardButton;
  };

  static inline Ref<ObjectiveManager> Instance;

  std::vector<Cards> _cards;
  Ref<GameObject> cardParent, rewardTakenParent;
  std::function<ObjectivePrefab(int key)> makeCard;
  Ref<Label> rewardCashLbl, timer;

  void GetRewardButton(int key);
  void ClosePanel();
  void ContinueButton();
  /// The seconds left in the window; negative once it is over.
  static int CheckGetTime();
  /// "dd:hh:mm:ss".
  static std::string DisplayTime(int seconds);

  void Awake() override { Instance = this; }
  void OnEnable() override;

 private:
  void FillCards();
  Sequence checkTimeDone();

  bool opened = false;
};

}  // namespace coachline
