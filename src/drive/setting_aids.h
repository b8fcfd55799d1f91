#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// Writes the value of its object's slider as a percentage.
class SliderPercentage : public Component {
 public:
  Ref<Label> label;
  void UpdateLabel() const;
};

/// Shows an explanation; bind its button to `OnClick`.
class QuestionMarkButton : public Component {
 public:
  std::string explanation;
  Ref<GameObject> questionParent;
  Ref<Label> questionLabel;
  void OnClick() const;
};

}  // namespace coachline
