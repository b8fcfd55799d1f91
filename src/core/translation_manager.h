#pragma once

#include "engine/base/ease.h"
#include "engine/scene/component.h"

namespace coachline {

/// The curtain that closes over the garage while it changes screens.
class TranslationManager : public Component {
 public:
  static inline Ref<TranslationManager> Instance;
  /// How far above and below the middle the halves rest.
  static constexpr float kRestOffset = 720;

  void Awake() override { Instance = this; }

  /// Closes in 1.5 s, then opens and hides itself.
  void ActivatePanels();
  /// Closes at once, then opens and hides itself.
  void ActivePanels();
  void ClosePanels();
  void ClosePanelsFirst();
  void Close();

  Ref<GameObject> topPivot, bottomPivot, logo;
  Ease type = Ease::OutQuint;
  /// The halves are on their way back out: what they no longer cover can be touched.
  bool opening = false;

 private:
  void Slide(float offset, float seconds, float delay, void (TranslationManager::*then)());
};

}  // namespace coachline
