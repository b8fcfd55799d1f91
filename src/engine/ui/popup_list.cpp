/*
 * Shows the chosen item on a button and, when clicked, builds a temporary list of all items as
 * child objects. A full-size barrier under the list's root catches Escape and touches beside the
 * rows. Picking a row closes the list, then selects the item and reports it.
 */
#include "engine/ui/popup_list.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"

namespace coachline {
namespace {

constexpr int kListLayer = 1000;
constexpr float kRowHeight = 46;
constexpr float kPadding = 6;
constexpr float kShadow = 16;
constexpr float kBarrierSize = 1e4f;

}  // namespace

// Changes the choice without calling `onChange`, unlike `Select`. An index out of range is clamped
// to the nearest item.
void PopupList::Show(int item) {
  if (items.empty()) return;
  index = std::clamp(item, 0, static_cast<int>(items.size()) - 1);
  label->text = items[index];
}

void PopupList::Select(int item) {
  Show(item);
  if (onChange) onChange(index);
}

void PopupList::Click() {
  if (clickSound) clickSound();
  // Drops a list that is still open, so there is at most one.
  Close();
  list = &Owner().AddChild("list");
  auto& barrier = list->Add<Touchable>();
  barrier.size = Vec2(kBarrierSize);
  barrier.layer = kListLayer;
  barrier.keys = {Key::Escape};
  barrier.onClick = [this] { Close(); };

  GameObject& rows = list->AddChild("rows");
  auto& box = rows.Add<Stack>();
  box.vertical = true;
  box.padding = Vec2(kPadding);
  box.color = listColor;
  box.radius = radius;
  box.shadow = kShadow;
  for (int item = 0; item < static_cast<int>(items.size()); ++item) AddRow(rows, item);
  // Arranged right away because the placing below needs the box's height.
  box.Arrange();

  // It hangs below the button, and rises as far as it must to stay on the screen.
  const float lowest = ToLocal({0, -GetSystem<UiSystem>().ScreenSize().y / 2}).y + kPadding;
  // Five rows make 5 * 46 + 12 = 242. Under a button 50 high the bottom would be -25 - 6 - 242 =
  // -273; if `lowest` is -200, the list rises to that and its centre is at -79.
  const float bottom = std::max(lowest, -size.y / 2 - kPadding - box.size.y);
  rows.SetLocalPosition({0, bottom + box.size.y / 2, 0});
}

void PopupList::AddRow(GameObject& rows, int item) {
  GameObject& row = rows.AddChild(Owner().name + std::to_string(item));
  auto& button = row.Add<Button>();
  button.size = {size.x - 2 * kPadding, kRowHeight};
  button.clickSound = clickSound;
  button.onClick = [this, item] {
    // Closed first, so `onChange` finds no open list.
    Close();
    Select(item);
  };
  auto& caption = row.AddChild("caption").Add<Label>();
  caption.text = items[item];
  caption.size = button.size - 2 * kPadding;
  caption.fontSize = label->fontSize;
  caption.color = item == index ? chosenColor : label->color;
}

void PopupList::Close() {
  if (!list) return;
  list->SetActive(false);
  Destroy(*list);
  list = {};
}

}  // namespace coachline
