/*
 * Edits a line of UTF-8 text that a label shows. A tap marks the label as being edited and takes
 * the focus, typed bytes then change the text through `SetText`, and `EndEditing` clears the mark
 * and reports.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui_system.h"

namespace coachline {
namespace {

constexpr float kFocusOutline = 2;

// UTF-8 continuation bytes look like 10xxxxxx, so of the pair 0xC3 0xA9 just the first counts.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

void DropLastCharacter(std::string& utf8) {
  while (!utf8.empty() && !StartsCharacter(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void InputField::SetText(std::string newText) {
  text = std::move(newText);
  label->text = text;
}

void InputField::Draw(Painter& painter) {
  Touchable::Draw(painter);
  if (label->editing != Label::Editing::No)
    painter.Outline(LocalRect(), radius, kFocusOutline, focusColor);
}

void InputField::Click() {
  // Read before the state changes: a second tap swaps the selection for a caret.
  const bool first = label->editing == Label::Editing::No && !text.empty();
  label->editing = first ? Label::Editing::AllSelected : Label::Editing::Caret;
  GetSystem<UiSystem>().Focus(this);
  Touchable::Click();
}

void InputField::Type(std::string_view typed) {
  std::string edited = text;
  const size_t enter = typed.find('\n');
  for (char byte : typed.substr(0, enter)) {
    // The first byte typed over a selection empties it, even a backspace, which then finds nothing
    // to drop.
    if (label->editing == Label::Editing::AllSelected) edited.clear();
    label->editing = Label::Editing::Caret;
    if (byte == '\b') {
      DropLastCharacter(edited);
    } else if (static_cast<unsigned char>(byte) >= ' ') {
      edited += byte;
    }
  }
  while (std::ranges::count_if(edited, StartsCharacter) > maxCharacters) DropLastCharacter(edited);
  SetText(std::move(edited));
  // The text is stored first, so whatever follows the loss of focus reads the new one.
  if (enter != std::string_view::npos) GetSystem<UiSystem>().Focus(nullptr);
}

void InputField::EndEditing() {
  label->editing = Label::Editing::No;
  if (onSubmit) onSubmit();
}

}  // namespace coachline
