#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// Asks whether the player enjoys the game: at the second and fourth garage visit of the first run,
/// and once more in a later one. A yes leads to the store's page.
class ReviewSystem : public Component {
 public:
  static inline Ref<ReviewSystem> Instance;
  /// Cleared in the run that makes the first check of all.
  static inline bool once = true;

  Ref<GameObject> _enjoyingAskParent;

  /// Asks only when no daily reward is waiting.
  void CheckDaily() const;
  void ShowReview() const;
  void YesEnjoying();
  void NoEnjoying() const { _enjoyingAskParent->SetActive(false); }

  void Awake() override { Instance = this; }

 private:
  Sequence Review();
};

}  // namespace coachline
