// The kit's buttons, sliders, fields and lists.

#include "content/screens/kit/ui.h"

namespace coachline {
namespace {

constexpr float kButtonWidth = 220;
constexpr float kTabHeight = 50;
constexpr float kSliderHeight = 44;
constexpr float kBarHeight = 10;

// Sets the look shared by all buttons of the kit. It overwrites these fields, so a caller's own
// shade, tint or radius must be set afterwards.
void Dress(Button& button, Color color, Ui::Action action) {
  button.color = color;
  button.radius = theme::kControlRadius;
  button.bottomShade = 0.84f;
  button.outlineWidth = 1;
  button.outlineColor = theme::kEdge;
  button.onClick = std::move(action);
  // The hook is looked up at each press rather than copied now, so it may be set after the button
  // is built. Without a hook the press is silent.
  button.clickSound = [] {
    if (KitHooks::clickSound) KitHooks::clickSound();
  };
}

// The order matters: the label starts with no width, and `Size` finds it by the name "caption" to
// fit it to the button. At 220 by 58 it becomes 196 by 50.
Built<Button> Captioned(Built<Button> button, std::string caption, std::string icon,
                        theme::Type type) {
  button.Text(std::move(caption), 0, type).Named("caption").WithIcon(std::move(icon));
  return button.Size(kButtonWidth, theme::kControlHeight);
}

}  // namespace

Built<Button> Ui::Primary(std::string name, std::string caption, Action action,
                          std::string icon) const {
  auto button = Add<Button>(std::move(name));
  Dress(*button, theme::kAmber, std::move(action));
  button->bottomShade = 0.9f;
  button->shadow = 10;
  return Captioned(button, std::move(caption), std::move(icon), {22, Weight::Black, theme::kInk});
}

Built<Button> Ui::Secondary(std::string name, std::string caption, Action action,
                            std::string icon) const {
  auto button = Add<Button>(std::move(name));
  Dress(*button, theme::kRaised, std::move(action));
  return Captioned(button, std::move(caption), std::move(icon), {19, Weight::Bold});
}

Built<Button> Ui::IconButton(std::string name, std::string icon, Action action, float size) const {
  auto button = Add<Button>(std::move(name), Vec2(size));
  Dress(*button, theme::kRaised.WithAlpha(0.92f), std::move(action));
  // The default size of 58 gives 31.9, rounded to 32. The label is called "icon", not "caption",
  // so a later `Size` changes the button and leaves the icon as it is.
  button.Icon(std::move(icon), std::round(size * 0.55f));
  return button;
}

Built<Button> Ui::Tile(std::string name, Vec2 size, Action action) const {
  auto tile = Add<Button>(std::move(name), size);
  Dress(*tile, Rgb(0x1b2c4e, 0.94f), std::move(action));
  tile->bottomShade = 0.66f;
  return tile.Round(theme::kRadius);
}

Built<Touchable> Ui::Area(std::string name, Vec2 size) const {
  return Add<Touchable>(std::move(name), size);
}

Built<Stack> Ui::Tabs(const std::vector<Tab>& tabs, float tabWidth) const {
  auto row = Row(theme::kGapSmall, "tabs");
  for (const Tab& tab : tabs) {
    // No action is passed because `onClick` is replaced below; the click sound set by `Dress`
    // stays.
    auto button = row.Secondary(tab.name, tab.caption, {}, tab.icon).Size(tabWidth, kTabHeight);
    // Compares addresses, which works because `tab` is a reference into the vector. With no tabs
    // the loop never runs, so `front` is not called on an empty vector.
    if (&tab == &tabs.front()) button.Tint(theme::kSelected);
    // The row and button are held as plain pointers, since the handler lives in a button of that
    // very row. The action is copied, as `tabs` may be a temporary. Every button is unlit before
    // its own is lit, and the action runs last so that it can still change the colours.
    button->onClick = [all = &row.Object(), own = &*button, action = tab.action] {
      for (const auto& other : all->GetAllInChildren<Button>()) other->color = theme::kRaised;
      own->color = theme::kSelected;
      if (action) action();
    };
  }
  return row;
}

Built<Slider> Ui::Slide(std::string name, float width, std::function<void(float)> onChange) const {
  auto slider = Add<Slider>(std::move(name), {width, kSliderHeight}).Tint(theme::kAmber);
  slider->onChange = std::move(onChange);
  return slider;
}

Built<ProgressBar> Ui::Bar(std::string name, float width, Color color) const {
  return Add<ProgressBar>(std::move(name), {width, kBarHeight}).Tint(color);
}

Built<InputField> Ui::Field(std::string name, float width) const {
  auto field = Add<InputField>(std::move(name), {width, theme::kControlHeight})
                   .Tint(theme::kWell)
                   .Round(theme::kControlRadius)
                   .Outline(theme::kEdge, 1);
  field->focusColor = theme::kAmber;
  // At a width of 400 the text runs from -180 to 144 and the pencil from 160 to 184, so long input
  // stops short of it. Both are laid out for this width, and a later `Size` does not move them.
  field->label = field.Value("typed", width - 76, theme::kHeading).Left().At(-18, 0);
  field.Icon("edit", 24, theme::kMuted).At(width / 2 - 28, 0);
  return field;
}

Built<PopupList> Ui::Chooser(std::string name, float width, std::vector<std::string> items,
                             std::function<void(int)> onChange) const {
  auto list = Add<PopupList>(std::move(name), {width, kTabHeight});
  Dress(*list, theme::kRaised, {});
  list->listColor = theme::kRaised.Shaded(0.8f);
  list->chosenColor = theme::kAmber;
  list->items = std::move(items);
  list->label = list.Value("chosen", width - 64).Left().At(-14, 0);
  list->onChange = std::move(onChange);
  // Comes last of the list's setup, when the items, label and handler are all in place.
  list->Show(0);
  list.Icon("expand_more", 28).At(width / 2 - 26, 0);
  return list;
}

Built<Sprite> Ui::Spinner(float size) const {
  auto ring = Box("spinner", Vec2(size), kClear, size).Outline(theme::kAmber, size / 9);
  ring->fillFrom = Sprite::FillFrom::Clockwise;
  // A quarter of the ring is left open; a full ring would look still while turning.
  ring->SetFill(0.75f);
  auto& turn = ring.Object().Add<RotationTween>();
  // A whole turn ends at the angle where it began, so the loop shows no jump. The negative angle
  // turns it clockwise.
  turn.to = {0, 0, -360};
  turn.duration = 0.9f;
  turn.repeat = WidgetTween::Repeat::Loop;
  turn.Restart();
  return ring;
}

}  // namespace coachline
