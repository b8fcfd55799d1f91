/*
 * Fills labels from widgets: a slider's value as a rounded percentage, and a button's explanation
 * when it is clicked.
 */
#include "drive/setting_aids.h"

#include "core/widget_tweens.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace coachline {

void SliderPercentage::UpdateLabel() const {
  // A value of 0.456 reads "% 46".
  label->text = "% " + std::to_string(RoundToInt(Owner().Get<Slider>()->Value() * 100));
}

void QuestionMarkButton::OnClick() const {
  questionLabel->text = explanation;
  questionParent->SetActive(true);
  TheManager::AlphaTweener(questionParent);
}

}  // namespace coachline
