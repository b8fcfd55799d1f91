#pragma once

// The kit that screens are built with; docs/screens.md shows how.

#include <functional>
#include <string>
#include <vector>

#include "content/screens/kit/theme.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_tween.h"

namespace coachline {

/// Where the kit meets the rest of the game.
struct KitHooks {
  /// Gets each label made with a fixed text, to put it into the player's language.
  static inline std::function<void(Label&)> translate;
  static inline std::function<void()> clickSound;
};

/// Places on the screen, for `Ui::Corner` and `Built::Pin`.
namespace edge {
inline constexpr Vec2 kTopLeft{-1, 1}, kTop{0, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{-1, 0}, kMiddle{0, 0}, kRight{1, 0};
inline constexpr Vec2 kBottomLeft{-1, -1}, kBottom{0, -1}, kBottomRight{1, -1};
}  // namespace edge

template <class T>
class Built;
class DialogUi;

/// Adds themed widgets to one object. Each starts in the middle of it, unless that is a row,
/// column or grid.
class Ui {
 public:
  using Action = std::function<void()>;

  explicit Ui(GameObject& object) : self(&object), holder(&object) {}
  /// A new tree on the screen, at the top of the scene.
  static Ui Root(std::string name, int layer = 0);
  /// Puts an existing object on the screen.
  static Ui Root(GameObject& object, int layer = 0);

  /// A fixed text in the player's language, for where there is no label yet.
  static std::string Translated(std::string text);

  GameObject& Object() const { return *self; }
  operator Ref<GameObject>() const { return self; }  // NOLINT: rules keep what was built.

  // Holders.
  Built<Panel> Group(std::string name = "group") const;
  /// A group that starts hidden, and fades in whenever it is shown.
  Built<Panel> Screen(std::string name) const;
  /// A group at an edge or corner of the screen.
  Built<Panel> Corner(Vec2 place, std::string name = "corner") const;
  Built<Stack> Row(float gap = theme::kGap, std::string name = "row") const;
  Built<Stack> Column(float gap = theme::kGap, std::string name = "column") const;
  Built<Grid> Cells(std::string name, int columns, Vec2 cell) const;
  /// What is added to it goes into its content.
  Built<ScrollView> Scroll(std::string name, Vec2 size, bool horizontal = false) const;
  Built<Panel> Space(float width, float height) const;

  // Surfaces.
  Built<Sprite> Box(std::string name, Vec2 size, Color color, float radius = 0) const;
  /// A navy panel that stops touches.
  Built<Touchable> Card(std::string name, Vec2 size) const;
  /// A navy panel that grows round a column of whatever is added to it.
  Built<Stack> Sheet(std::string name, float gap = theme::kGap) const;
  /// Covers the whole screen and stops touches.
  Built<Touchable> Backdrop(std::string name, Color color = theme::kScrim) const;
  Built<Sprite> Picture(std::string name, TexturePtr texture, Vec2 size) const;
  /// Hidden at first. It blocks what is behind it, and fades and pops in when shown.
  DialogUi Dialog(std::string name, std::string title, std::string icon = "",
                  float width = 560) const;

  // Texts. Each wraps and shrinks to its box, which is one line high unless resized.
  /// A fixed text, which is translated.
  Built<Label> Text(std::string text, float width, theme::Type type = theme::kBody) const;
  /// A fixed text with room for as many lines as it is likely to need.
  Built<Label> Paragraph(std::string text, float width, theme::Type type = theme::kBody) const;
  /// A text that the rules write; it is not translated.
  Built<Label> Value(std::string name, float width, theme::Type type = theme::kStrong,
                     std::string text = "") const;
  /// `icon` is a name from the Material icon font, such as "directions_bus".
  Built<Label> Icon(std::string icon, float size = 32, Color color = theme::kText) const;
  /// A value in a currency's colour, after its icon.
  Built<Label> Price(Currency currency, std::string name = "price", float width = 200,
                     theme::Type type = theme::kHeading) const;
  /// A caption on the left and a value on the right; gives the value.
  Built<Label> Stat(std::string name, std::string caption, float width,
                    std::string icon = "") const;

  // Controls. A button is named after the operation that it calls.
  /// The amber button for the main action.
  Built<Button> Primary(std::string name, std::string caption, Action action,
                        std::string icon = "") const;
  Built<Button> Secondary(std::string name, std::string caption, Action action,
                          std::string icon = "") const;
  Built<Button> IconButton(std::string name, std::string icon, Action action,
                           float size = theme::kControlHeight) const;
  /// A card that can be pressed, to be filled by the caller.
  Built<Button> Tile(std::string name, Vec2 size, Action action) const;
  /// An invisible area for presses and drags.
  Built<Touchable> Area(std::string name, Vec2 size) const;
  /// One of a row of buttons of which one is lit.
  struct Tab {
    std::string name;
    std::string caption;
    Action action;
    std::string icon;
  };
  /// The first starts lit, and a tap lights its own; rules may set `color` themselves.
  Built<Stack> Tabs(const std::vector<Tab>& tabs, float tabWidth = 170) const;
  Built<Slider> Slide(std::string name, float width,
                      std::function<void(float)> onChange = {}) const;
  Built<ProgressBar> Bar(std::string name, float width, Color color = theme::kAmber) const;
  Built<InputField> Field(std::string name, float width) const;
  Built<PopupList> Chooser(std::string name, float width, std::vector<std::string> items,
                           std::function<void(int)> onChange = {}) const;
  /// A ring that turns for as long as it is shown.
  Built<Sprite> Spinner(float size = 56) const;

  /// A bare widget of any kind.
  template <class T>
  Built<T> Add(std::string name, Vec2 size = Vec2(0)) const {
    T& widget = holder->AddChild(std::move(name)).Add<T>();
    widget.size = size;
    return Built<T>(widget);
  }

 protected:
  void Resize(Widget& widget, Vec2 size) const;
  void PinTo(Vec2 place, Vec2 offset) const;
  void Stretch(bool x, bool y, Vec2 margin) const;
  void AddFade(float seconds) const;
  void AddPop() const;
  void AddSlide(Vec2 from, float seconds) const;
  void AddPulse(float scale) const;

  GameObject* self;
  GameObject* holder;  ///< Where additions go.
};

/// A widget just made: go on setting it up, add children to it, or keep it as a `Ref`.
template <class T>
class Built : public Ui {
 public:
  explicit Built(T& widget) : Ui(widget.Owner()), widget(&widget) {}
  Built(T& widget, GameObject& inside) : Built(widget) { holder = &inside; }

  T* operator->() const { return widget; }
  T& operator*() const { return *widget; }
  template <class Base>
  requires std::derived_from<T, Base>
  operator Ref<Base>() const {  // NOLINT: rules keep what was built.
    return widget;
  }

  Built At(float x, float y) const {
    return Do([&] { self->SetLocalPosition({x, y, 0}); });
  }
  Built At(Vec2 at) const { return At(at.x, at.y); }
  /// Puts its middle at an offset from an edge or corner of the screen.
  Built Pin(Vec2 place, float x = 0, float y = 0) const {
    return Do([&] { PinTo(place, {x, y}); });
  }
  Built FullWidth(float margin = 0) const {
    return Do([&] { Stretch(true, false, Vec2(margin)); });
  }
  Built FullScreen() const {
    return Do([&] { Stretch(true, true, Vec2(0)); });
  }
  /// A button's caption follows its size.
  Built Size(float width, float height) const {
    return Do([&] { Resize(*widget, {width, height}); });
  }
  Built Width(float width) const { return Size(width, widget->size.y); }
  Built Named(std::string name) const {
    return Do([&] { self->name = std::move(name); });
  }
  Built Tint(Color color) const {
    return Do([&] { widget->color = color; });
  }
  Built Layer(int layer) const {
    return Do([&] { widget->layer = layer; });
  }
  Built Hidden() const {
    return Do([&] { self->SetActive(false); });
  }

  // For labels.
  Built Left() const {
    return Do([&] { widget->align = Align::Left; });
  }
  Built Right() const {
    return Do([&] { widget->align = Align::Right; });
  }
  Built Shadowed() const {
    return Do([&] { widget->shadow = true; });
  }
  Built WithIcon(std::string icon, Color color = kClear) const {
    widget->icon = std::move(icon);
    widget->iconColor = color;
    return *this;
  }
  // For sprites and buttons.
  Built Round(float radius) const {
    return Do([&] { widget->radius = radius; });
  }
  Built Outline(Color color, float width = 2) const {
    widget->outlineColor = color;
    widget->outlineWidth = width;
    return *this;
  }
  Built Keys(std::vector<Key> keys) const {
    return Do([&] { widget->keys = std::move(keys); });
  }
  /// For rows, columns and grids: the side that stays in place as they grow.
  Built Pivot(Vec2 side) const {
    return Do([&] { widget->pivot = side; });
  }

  // Tweens that play whenever it is shown, and that rules can restart.
  Built Fades(float seconds = 0.2f) const {
    return Do([&] { AddFade(seconds); });
  }
  Built Pops() const {
    return Do([&] { AddPop(); });
  }
  /// Comes to where it is now, from `offset` away.
  Built Slides(Vec2 offset, float seconds = 0.35f) const {
    return Do([&] { AddSlide(offset, seconds); });
  }
  Built Pulses(float scale = 1.08f) const {
    return Do([&] { AddPulse(scale); });
  }

 private:
  template <class Change>
  Built Do(Change change) const {
    change();
    return *this;
  }

  T* widget;
};

/// A dialog: its object is the whole of it, and what is added goes into its column. `Primary` and
/// `Secondary` buttons share a row, which is made below whatever was added before the first.
class DialogUi : public Built<Touchable> {
 public:
  DialogUi(Touchable& backdrop, Stack& sheet, Label& title, float innerWidth)
      : Built(backdrop, sheet.Owner()), pivot(sheet), title(title), innerWidth(innerWidth) {}

  /// A paragraph as wide as the dialog.
  Built<Label> Message(std::string text) const;
  Built<Button> Primary(std::string name, std::string caption, Action action,
                        std::string icon = "") const;
  /// Esc presses the first of these.
  Built<Button> Secondary(std::string name, std::string caption, Action action,
                          std::string icon = "") const;
  /// An action that hides the dialog.
  Action Hide() const;

  Built<Stack> pivot;  ///< The box that pops.
  Built<Label> title;
  float innerWidth;

 private:
  Ui Buttons() const;
  void ShareWidth() const;
};

}  // namespace coachline
