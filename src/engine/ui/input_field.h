#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace coachline {

/// One line of text to edit. A tap selects all of it, so that typing replaces it.
class InputField : public Touchable {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string newText);

  bool Responds() const override { return interactable; }
  std::string Caption() const override { return text; }
  void Draw(Painter& painter) override;

  Ref<Label> label;  ///< Shows the text.
  int maxCharacters = 40;
  Color focusColor{1, 1, 1, 1};  ///< Of its outline while it is being edited.
  /// When Enter or a touch elsewhere ends the editing.
  std::function<void()> onSubmit;

 protected:
  void Click() override;
  bool Clicks() const override { return true; }

 private:
  friend class UiSystem;

  void Type(std::string_view typed);
  void EndEditing();

  std::string text;
};

}  // namespace coachline
