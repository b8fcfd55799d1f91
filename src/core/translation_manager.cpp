/*
 * Moves two halves in opposite directions along local Y and chains the moves through
 * member-function callbacks. A slide to offset 0 hands over to a slide out to the rest offset, and
 * the end of that one deactivates the owner. The opening flag is set before each slide starts, not
 * when it ends.
 */
#include "core/translation_manager.h"

#include "core/widget_tweens.h"
#include "engine/scene/tween.h"

namespace coachline {
namespace {

constexpr float kSlideSeconds = 1.5f;

}  // namespace

void TranslationManager::Slide(float offset, float seconds, float delay,
                               void (TranslationManager::*then)()) {
  Tween(bottomPivot).MoveLocal(kUp * -offset, seconds, Tween::kY).Ease(type).Delay(delay);
  // Only this tween carries the callback, so the next step runs once although two halves move.
  Tween(topPivot)
      .MoveLocal(kUp * offset, seconds, Tween::kY)
      .Ease(type)
      .Delay(delay)
      .Then([this, then] { (this->*then)(); });
}

void TranslationManager::ActivatePanels() {
  opening = false;
  Slide(0, kSlideSeconds, 0, &TranslationManager::ClosePanels);
  TheManager::AlphaTweener(logo);
}

void TranslationManager::ActivePanels() {
  opening = false;
  Slide(0, 0.01f, 0, &TranslationManager::ClosePanelsFirst);
  TheManager::AlphaTweener(logo);
}

void TranslationManager::ClosePanels() {
  opening = true;
  Slide(kRestOffset, kSlideSeconds, 0.5f, &TranslationManager::Close);
}

void TranslationManager::ClosePanelsFirst() {
  opening = true;
  Slide(kRestOffset, kSlideSeconds, 1, &TranslationManager::Close);
}

void TranslationManager::Close() { Owner().SetActive(false); }

}  // namespace coachline
