/*
 * Builds screens out of small pieces: a builder adds a child object under `holder`, puts a widget
 * on it, sets its look and returns it as a `Built` to be chained further. Larger pieces are made
 * from smaller ones, as a dialog is from a backdrop, a sheet and a heading. `self` is the object
 * being set up and `holder` the one that receives children; they differ for scroll views and
 * dialogs. Calls in a chain take effect in order, so a later one overrides an earlier one, and a
 * slide ends wherever the object stands when it is added.
 */
#include "content/screens/kit/ui.h"

#include <algorithm>
#include <cmath>

namespace coachline {
namespace {

constexpr float kLineHeight = 1.3f;
constexpr float kLetterWidth = 0.6f;  // of the font size: generous, for the wordier languages
constexpr float kCardShadow = 18;
constexpr Vec2 kCaptionInset{24, 8};

void Dress(Sprite& sprite, Color color) {
  sprite.color = color;
  sprite.radius = theme::kRadius;
  sprite.outlineWidth = 1;
  sprite.outlineColor = theme::kEdge;
}

// Keeps one anchor to an object, so pinning and stretching adjust the same one. A new anchor takes
// over the present position as its offset: after `At(0, 10)`, `FullWidth` still starts from (0,
// 10).
Anchor& AnchorOf(GameObject& object) {
  if (const Ref<Anchor> anchor = object.Get<Anchor>()) return *anchor;
  const Vec2 at(object.LocalPosition());
  auto& anchor = object.Add<Anchor>();
  anchor.offset = at;
  return anchor;
}

// Adds a new tween at each call without looking for an earlier one. The caller sets the end values
// on the returned tween; whatever it leaves alone keeps the tween's default.
template <class T>
T& AddShowTween(GameObject& object, float seconds, Ease ease) {
  auto& tween = object.Add<T>();
  tween.duration = seconds;
  tween.ease = ease;
  tween.playsWhenShown = true;
  return tween;
}

}  // namespace

Ui Ui::Root(std::string name, int layer) {
  return Root(GameObject::Create(std::move(name)), layer);
}

Ui Ui::Root(GameObject& object, int layer) {
  object.Add<Panel>().layer = layer;
  object.Add<UiRoot>();
  return Ui(object);
}

std::string Ui::Translated(std::string text) {
  // The hook works on labels, so a temporary one carries the text through it. Just the text comes
  // back; anything else that the hook sets on the label is dropped. Without a hook the text is
  // returned as it was.
  Label label;
  label.text = std::move(text);
  if (KitHooks::translate && !label.text.empty()) KitHooks::translate(label);
  return label.text;
}

Built<Panel> Ui::Group(std::string name) const { return Add<Panel>(std::move(name)); }

Built<Panel> Ui::Screen(std::string name) const { return Group(std::move(name)).Hidden().Fades(); }

Built<Panel> Ui::Corner(Vec2 place, std::string name) const {
  return Group(std::move(name)).Pin(place);
}

Built<Stack> Ui::Row(float gap, std::string name) const {
  auto row = Add<Stack>(std::move(name));
  row->gap = gap;
  return row;
}

Built<Stack> Ui::Column(float gap, std::string name) const {
  auto column = Row(gap, std::move(name));
  column->vertical = true;
  return column;
}

Built<Grid> Ui::Cells(std::string name, int columns, Vec2 cell) const {
  auto grid = Add<Grid>(std::move(name));
  grid->columns = columns;
  grid->cell = cell;
  return grid;
}

Built<ScrollView> Ui::Scroll(std::string name, Vec2 size, bool horizontal) const {
  auto view = Add<ScrollView>(std::move(name), size);
  view->horizontal = horizontal;
  view->vertical = !horizontal;
  view->padding = theme::kGapSmall;
  // The view stays the object that `At` and `Size` act on, while children go into its content.
  return {*view, view->Content()};
}

Built<Panel> Ui::Space(float width, float height) const {
  return Add<Panel>("space", {width, height});
}

Built<Sprite> Ui::Box(std::string name, Vec2 size, Color color, float radius) const {
  return Add<Sprite>(std::move(name), size).Tint(color).Round(radius);
}

Built<Touchable> Ui::Card(std::string name, Vec2 size) const {
  auto card = Add<Touchable>(std::move(name), size);
  Dress(*card, theme::kPanel);
  return card;
}

Built<Stack> Ui::Sheet(std::string name, float gap) const {
  auto sheet = Column(gap, std::move(name));
  Dress(*sheet, theme::kPanel);
  sheet->padding = Vec2(theme::kGapLarge, 20);
  return sheet;
}

Built<Touchable> Ui::Backdrop(std::string name, Color color) const {
  return Add<Touchable>(std::move(name)).Tint(color).FullScreen();
}

Built<Sprite> Ui::Picture(std::string name, TexturePtr texture, Vec2 size) const {
  auto picture = Add<Sprite>(std::move(name), size);
  picture->texture = std::move(texture);
  picture->keepAspect = true;
  return picture;
}

DialogUi Ui::Dialog(std::string name, std::string title, std::string icon, float width) const {
  // Must agree with the sheet's padding below, which takes 2 * 16 on each side: a width of 560
  // leaves 496 for the contents.
  const float inner = width - 4 * theme::kGap;
  // The fade is on the backdrop and the pop on the sheet, so the scrim covers the screen at full
  // size while just the box grows.
  auto backdrop = Backdrop(std::move(name)).Layer(theme::kDialogLayer).Hidden().Fades();
  auto sheet = backdrop.Sheet("pivot").Tint(theme::kDialog).Round(theme::kGapLarge).Pops();
  sheet->padding = {2 * theme::kGap, 28};
  sheet->minimumSize.x = width;
  sheet->bottomShade = 0.8f;
  sheet->shadow = kCardShadow;
  if (!icon.empty()) {
    sheet.Box("badge", Vec2(76), theme::kAmber.WithAlpha(0.14f), 38)
        .Icon(std::move(icon), 44, theme::kAmber);
  }
  // The heading is made even without a title, and then hidden, so that `title` always refers to a
  // real label that can be filled later.
  auto heading = sheet.Text(title, inner, theme::kTitle).Named("title");
  if (title.empty()) heading.Hidden();
  return {*backdrop, *sheet, *heading, inner};
}

Built<Label> Ui::Value(std::string name, float width, theme::Type type, std::string text) const {
  // One line of text sets the height, rounded up: size 24 gives 31.2 and so 32.
  auto label =
      Add<Label>(std::move(name), {width, std::ceil(type.size * kLineHeight)}).Tint(type.color);
  label->text = std::move(text);
  label->fontSize = type.size;
  label->weight = type.weight;
  return label;
}

Built<Label> Ui::Text(std::string text, float width, theme::Type type) const {
  return Value("text", width, type, Translated(std::move(text)));
}

Built<Label> Ui::Paragraph(std::string text, float width, theme::Type type) const {
  // An estimate, made from the text before translation and counted in bytes. At size 20 and width
  // 496, 100 letters need 100 * 12 / 496 = 2.4, so 3 lines and a height of 78. Each line break
  // adds a line, and an empty text still gets one. It must be worked out before `text` is moved
  // from.
  const float lines =
      std::ceil(static_cast<float>(text.size()) * type.size * kLetterWidth / width) +
      static_cast<float>(std::ranges::count(text, '\n'));
  return Text(std::move(text), width, type)
      .Size(width, std::max(lines, 1.0f) * type.size * kLineHeight);
}

Built<Label> Ui::Icon(std::string icon, float size, Color color) const {
  auto label = Add<Label>("icon", Vec2(size)).Tint(color).WithIcon(std::move(icon));
  label->iconSize = size;
  return label;
}

Built<Label> Ui::Price(Currency currency, std::string name, float width, theme::Type type) const {
  const bool cash = currency == Currency::Cash;
  // The currency's colour replaces that of `type`; a caller who wants another must tint the
  // result.
  return Value(std::move(name), width, type)
      .Tint(cash ? theme::kCash : theme::kDiamond)
      .WithIcon(cash ? "payments" : "diamond");
}

Built<Label> Ui::Stat(std::string name, std::string caption, float width, std::string icon) const {
  constexpr theme::Type kStatCaption{17, Weight::Medium, theme::kMuted};
  auto row = Row(0, "stat");
  // The shares add up to 1 and the row has no gap, so caption and value together are exactly
  // `width` wide. What is returned is the value, so moving it does not move the row.
  row.Text(std::move(caption), width * 0.58f, kStatCaption).Left().WithIcon(std::move(icon));
  return row.Value(std::move(name), width * 0.42f).Right();
}

void Ui::Resize(Widget& widget, Vec2 size) const {
  widget.size = size;
  // Just a child named "caption" follows the size, and it must have a label. Other children, such
  // as a tile's icon and text, keep their own.
  const Ref<GameObject> caption = self->Find("caption");
  if (caption) caption->Get<Label>()->size = size - kCaptionInset;
}

void Ui::PinTo(Vec2 place, Vec2 offset) const {
  Anchor& anchor = AnchorOf(*self);
  anchor.edge = place;
  anchor.offset = offset;
  // Applied at once, so that a slide added next reads the pinned position as its end.
  anchor.Apply();
}

void Ui::Stretch(bool x, bool y, Vec2 margin) const {
  Anchor& anchor = AnchorOf(*self);
  anchor.stretchX = x;
  anchor.stretchY = y;
  anchor.margin = margin;
  anchor.Apply();
}

void Ui::AddFade(float seconds) const {
  // From just above nothing, so that it takes touches from its first moment.
  AddShowTween<AlphaTween>(*self, seconds, Ease::Linear).from = 0.02f;
}

void Ui::AddPop() const {
  AddShowTween<ScaleTween>(*self, 0.25f, Ease::OutBack).from = Vec3(0.85f);
}

void Ui::AddSlide(Vec2 from, float seconds) const {
  auto& tween = AddShowTween<PositionTween>(*self, seconds, Ease::OutCubic);
  // The end is the position at this moment, so `At` or `Pin` must come before; a later move would
  // be undone when the tween plays.
  tween.to = self->LocalPosition();
  tween.from = tween.to + Vec3(from, 0);
}

void Ui::AddPulse(float scale) const {
  auto& tween = AddShowTween<ScaleTween>(*self, 0.55f, Ease::InOutSine);
  tween.to = Vec3(scale);
  tween.repeat = WidgetTween::Repeat::PingPong;
  // Starts the pulse now as well, for a widget that is already visible and so has no showing ahead
  // to set it off.
  tween.Restart();
}

Built<Label> DialogUi::Message(std::string text) const {
  return Paragraph(std::move(text), innerWidth).Tint(Lerp(theme::kMuted, theme::kText, 0.5f));
}

Ui DialogUi::Buttons() const {
  // The row is made at the first call and found by name after that. Its place in the column is
  // therefore fixed by the first button, and nothing else in the sheet should be named "buttons".
  if (const Ref<GameObject> row = holder->Find("buttons")) return Ui(*row);
  auto row = Row(theme::kGap, "buttons");
  row->padding.y = theme::kGapSmall / 2;
  return row;
}

// Runs after each new button, so there is at least one to divide by, and refits the earlier ones
// too. With 496 inside, one button gets the maximum of 300, two get (496 - 16) / 2 = 240 each, and
// three about 155. `Width` makes the captions follow.
void DialogUi::ShareWidth() const {
  constexpr float kWidestButton = 300;
  const RefList<GameObject> buttons = Buttons().Object().Children();
  const auto count = static_cast<float>(buttons.size());
  const float width = std::min(kWidestButton, (innerWidth - theme::kGap * (count - 1)) / count);
  for (const auto& button : buttons) Built<Widget>(*button->Get<Widget>()).Width(width);
}

Built<Button> DialogUi::Primary(std::string name, std::string caption, Action action,
                                std::string icon) const {
  auto button =
      Buttons().Primary(std::move(name), std::move(caption), std::move(action), std::move(icon));
  ShareWidth();
  return button;
}

Built<Button> DialogUi::Secondary(std::string name, std::string caption, Action action,
                                  std::string icon) const {
  // A button with any key at all counts here, and the search covers the whole sheet, not just the
  // button row.
  const auto onEscape = [](const Ref<Button>& other) { return !other->keys.empty(); };
  const bool first = std::ranges::none_of(holder->GetAllInChildren<Button>(), onEscape);
  auto button =
      Buttons().Secondary(std::move(name), std::move(caption), std::move(action), std::move(icon));
  if (first) button.Keys({Key::Escape});
  ShareWidth();
  return button;
}

Ui::Action DialogUi::Hide() const {
  // Captures the backdrop's object rather than `this`, because the `DialogUi` is a short-lived
  // handle that may be gone when the action runs. Hiding that object takes the scrim and the box
  // away together.
  return [dialog = self] { dialog->SetActive(false); };
}

}  // namespace coachline
