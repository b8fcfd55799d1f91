/*
 * Finds widgets on the screen for script lines and says whether a finger could use them. Lookups
 * by name or text and the `ui` listing go through the same filtered and sorted list, which is
 * built anew on each call, so a match number follows the order that `ui` prints. Tappability is
 * decided by a hit test at the widget's middle, not by the widget's own flags alone.
 */
#include "play/widgets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "play/output.h"
#include "play/script.h"

namespace coachline::play {
namespace {

// Searches depth first: the object's own caption wins, then the first non-empty text among its
// active children, in child order.
std::string FirstText(const GameObject& object) {
  const Ref<Widget> widget = object.Get<Widget>();
  if (widget && !widget->Caption().empty()) return widget->Caption();
  for (const GameObject* child : object.ChildrenView()) {
    if (!child->ActiveSelf()) continue;
    if (std::string text = FirstText(*child); !text.empty()) return text;
  }
  return {};
}

const Report kUi("ui", [](Words&) -> Step {
  return [](Player&) {
    auto list = nlohmann::ordered_json::array();
    for (const ShownWidget& shown : VisibleWidgets()) {
      const Widget& widget = *shown.widget;
      const Rect rect = widget.ScreenRect();
      const auto* touchable = dynamic_cast<const Touchable*>(&widget);
      // A responding control reports the label inside it, so a button shows its text. Other
      // widgets report only their own caption, which keeps a panel from repeating the text of its
      // children.
      list.push_back(
          {{"name", widget.Owner().name},
           {"text", touchable && touchable->Responds() ? TextOf(widget) : widget.Caption()},
           {"x", RoundToInt(rect.Centre().x)},
           {"y", RoundToInt(rect.Centre().y)},
           {"w", RoundToInt(rect.Size().x)},
           {"h", RoundToInt(rect.Size().y)},
           {"tappable", IsTappable(widget)}});
    }
    PrintJson(list);
  };
});

const Condition kVisible("visible", [](Words& words) -> Check {
  return [word = words.Take("a widget")](Player&) {
    const bool found = FindWidget(word) != nullptr;
    return Verdict{found, found ? "it is visible" : "it is not visible"};
  };
});

const Condition kTappable("tappable", [](Words& words) -> Check {
  return [word = words.Take("a widget")](Player&) {
    const Widget* widget = FindWidget(word);
    const std::string obstacle = widget ? Obstacle(*widget) : "it is not visible";
    return Verdict{obstacle.empty(), obstacle.empty() ? "it can be tapped" : obstacle};
  };
});

const Condition kLabel("label", [](Words& words) -> Check {
  const Words::Word word = words.Take("a widget");
  return [word, wanted = words.Text("a text")](Player&) {
    const Widget* widget = FindWidget(word);
    if (!widget) return Verdict{false, "it is not visible"};
    return Verdict{TextOf(*widget) == wanted, "it reads \"" + TextOf(*widget) + "\""};
  };
});

}  // namespace

std::vector<ShownWidget> VisibleWidgets() {
  std::vector<ShownWidget> shown = GetSystem<UiSystem>().Shown();
  std::erase_if(shown, [](const ShownWidget& each) {
    return each.widget->ScreenRect().Grown(0.5f).Intersection(each.clip).Empty();
  });
  // Larger y comes first, then smaller x: centres (300, 900), (100, 900) and (50, 400) come out as
  // the second, the first and the third. Equal centres keep the order that the UI system gave.
  std::ranges::stable_sort(shown, {}, [](const ShownWidget& each) {
    const Vec2 centre = each.widget->ScreenRect().Centre();
    return std::pair(-RoundToInt(centre.y), RoundToInt(centre.x));
  });
  return shown;
}

Widget* FindWidget(const Words::Word& word) {
  int skip = word.match;
  for (const ShownWidget& shown : VisibleWidgets()) {
    const std::string key = word.quoted ? shown.widget->Caption() : shown.widget->Owner().name;
    // `skip` only drops on a match, so match 0 is the first such widget and `Play#1` the second.
    if (key == word.text && skip-- == 0) return shown.widget;
  }
  return nullptr;
}

std::string TextOf(const Widget& widget) { return FirstText(widget.Owner()); }

std::string Obstacle(const Widget& widget) {
  UiSystem& ui = GetSystem<UiSystem>();
  const Vec2 middle = widget.ScreenRect().Centre();
  if (!Rect::Around(Vec2(0), ui.ScreenSize()).Contains(middle)) return "it is off the screen";
  const Touchable* hit = ui.HitTest(middle);
  if (!hit) return "it takes no touches";
  // The nearest touchable at or above the widget. A label on a button is thus reached when the
  // button is hit, and a panel when something inside it is hit.
  const Ref<Touchable> own = widget.Owner().GetInParent<Touchable>();
  if (hit != own.Get() && !hit->Owner().IsWithin(widget.Owner()))
    return "it is covered by " + hit->Owner().name;
  // A list scrolls even under a disabled card.
  const bool list = dynamic_cast<const ScrollView*>(own.Get()) && &own->Owner() == &widget.Owner();
  // Either the control that was hit or the widget itself can be disabled. A list with a disabled
  // card under its middle passes the first test, but fails the second if the list itself is
  // disabled.
  const bool disabled = (!list && !hit->interactable) ||
                        (own && &own->Owner() == &widget.Owner() && !own->interactable);
  return disabled ? "it is disabled" : "";
}

// A plain label on a working button has no obstacle, yet is not tappable here, because it is not a
// control itself.
bool IsTappable(const Widget& widget) {
  const auto* touchable = dynamic_cast<const Touchable*>(&widget);
  return touchable && touchable->Responds() && Obstacle(widget).empty();
}

std::string DescribeWidgets() {
  std::string controls, texts;
  for (const ShownWidget& shown : VisibleWidgets()) {
    if (IsTappable(*shown.widget)) controls += " " + shown.widget->Owner().name;
    if (!shown.widget->Caption().empty()) texts += " \"" + shown.widget->Caption() + "\"";
  }
  return "\n  controls:" + controls + "\n  texts:" + texts;
}

}  // namespace coachline::play
