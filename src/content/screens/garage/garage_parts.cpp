// Pieces that several of the garage's screens use.

#include "content/screens/garage/garage_screens.h"
#include "engine/render/texture.h"

namespace coachline {

// Pages start hidden and fade in when shown. A caller can set another layer on the result, as the
// route and objectives pages do.
Built<Touchable> AddPage(const Ui& ui, std::string name) {
  auto page = ui.Backdrop(std::move(name), theme::kPage).Layer(kPageLayer).Hidden().Fades();
  page->bottomShade = 0.5f;
  return page;
}

// It is 120 high and centred 60 below the top edge, so it starts flush with the edge. The alpha
// runs from 1 to 0 across it, which leaves no visible border.
Built<Sprite> AddTopShade(const Ui& ui) {
  auto shade = ui.Box("shade", {0, 120}, theme::kNight).FullWidth().Pin(edge::kTop, 0, -60);
  shade->edgeAlpha = {1, 0};
  return shade;
}

Built<Button> AddPoster(const Ui& ui, std::string name, const std::string& art, std::string title,
                        std::string about, Ui::Action action) {
  constexpr Vec2 kSize{218, 330};
  constexpr Vec2 kArt{202, 202};
  auto poster = ui.Tile(std::move(name), kSize, std::move(action));
  poster->shadow = 16;
  // Drawn at 404, twice the 202 it is shown at, to stay sharp on dense screens.
  poster.Picture("art", Texture::FromSvgAsset("art/modes/" + art + ".svg", 404, 404), kArt)
      .Round(12)
      .At(0, 56);
  poster.Text(std::move(title), 196, {24, Weight::Black}).At(0, -74);
  poster.Text(std::move(about), 0, {16, Weight::Medium, theme::kMuted}).Size(192, 62).At(0, -122);
  return poster;
}

// `tip` is the spot to point at and `direction` the way the arrow points, so bubble and arrow are
// set back against it. With a direction of (0, 1), the bubble's centre is 33 + 44 + 4 = 81 below
// the tip and its upper edge 48 below, which leaves room for the arrow.
Built<Panel> AddHint(const Ui& ui, std::string name, std::string text, Vec2 tip, Vec2 direction,
                     float width) {
  const Vec2 kBubble{width, 66};
  constexpr float kArrow = 44;
  // Over everything of its own screen, but under any page that is opened over that screen: the
  // home dock's hint must not sit on the drivers' or the company's page.
  constexpr int kOverItsScreen = kPageLayer - 1;
  auto hint = ui.Screen(std::move(name)).At(tip).Layer(kOverItsScreen);
  auto bubble = hint.Box("bubble", kBubble, theme::kText, theme::kControlRadius)
                    .At(-direction * (kBubble * 0.5f + kArrow + 4.0f));
  bubble->shadow = 14;
  bubble.Text(std::move(text), 0, {18, Weight::Bold, theme::kNight})
      .Size(kBubble.x - 24, kBubble.y - 12);

  auto arrow = hint.Box("arrow", Vec2(kArrow - 8), theme::kAmber, kArrow)
                   .Outline(theme::kText)
                   .At(-direction * kArrow * 0.3f);
  arrow.Icon(direction.x > 0   ? "east"
             : direction.x < 0 ? "west"
             : direction.y > 0 ? "north"
                               : "south",
             24, theme::kInk);
  // Slides the arrow 12 away from the tip; with PingPong it comes back the same way. Slides has to
  // come before the tween is fetched.
  arrow.Slides(-direction * 12.0f, 0.45f);
  const Ref<PositionTween> nudge = arrow.Object().Get<PositionTween>();
  nudge->repeat = WidgetTween::Repeat::PingPong;
  nudge->ease = Ease::InOutSine;
  return hint;
}

}  // namespace coachline
