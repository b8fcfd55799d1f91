#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace coachline {

/// A button that shows one of several texts, and opens a list of them all to choose from.
class PopupList : public Button {
 public:
  int Index() const { return index; }
  const std::string& Value() const { return items.at(index); }
  /// Chooses an item as the player does, running `onChange`.
  void Select(int item);
  /// The same without `onChange`, for showing a stored setting.
  void Show(int item);

  bool Responds() const override { return interactable; }
  void OnDisable() override { Close(); }

  std::vector<std::string> items;
  Ref<Label> label;  ///< Shows the chosen item, and lends the list its lettering.
  Color listColor{0, 0, 0, 1};
  Color chosenColor{1, 1, 1, 1};
  std::function<void(int item)> onChange;

 protected:
  void Click() override;
  bool Clicks() const override { return true; }

 private:
  void AddRow(GameObject& rows, int item);
  void Close();

  int index = 0;
  Ref<GameObject> list;
};

}  // namespace coachline
