// A station's tickets, the hints of boarding, and the passengers' comfort.

#include "content/screens/drive/event_screens.h"
#include "content/screens/kit/ui.h"
#include "drive/passenger_comfort.h"
#include "drive/route_mission.h"
#include "engine/ui/widget_tween.h"
#include "world/station_selection_ui.h"

namespace coachline {
namespace {

// Builder of the "Ticket" template. It touches nothing but the root it is given and leaves the
// labels in the `StationSelectionUI` on that root, which can then fill them. Places are measured
// from the middle of the card, so its 262 of height run from 131 at the top to -131 at the bottom.
void BuildTicket(GameObject& root) {
  constexpr Vec2 kSize{216, 262};
  constexpr float kInner = 188;
  auto& ticket = root.Add<StationSelectionUI>();
  auto& paper = root.Add<Sprite>();
  paper.size = kSize;
  paper.radius = theme::kControlRadius;
  paper.color = Rgb(0x6e7885);
  paper.bottomShade = 0.6f;
  ticket.ticketSprite = paper;

  const Ui card(root);
  // Being 6 smaller than the paper, the inset leaves a rim of 3 of the paper's own colour on each
  // side.
  card.Box("inset", kSize - 6.f, theme::kNight.WithAlpha(0.78f), theme::kControlRadius - 2);
  ticket.Name =
      card.Value("Name", kInner, theme::kCaption).WithIcon("trip_origin", theme::kMuted).At(0, 108);
  card.Icon("more_vert", 18, theme::kMuted).At(0, 93);
  ticket.NameTarget =
      card.Value("NameTarget", kInner, theme::kHeading).WithIcon("place", theme::kAmber).At(0, 74);
  // A torn-off line with a notch at each end, as on a paper ticket.
  for (int i = 0; i < 12; ++i)
    card.Box("perforation", {8, 2}, theme::kEdge).At((i - 5.5f) * 16, 48);
  // The dashes above run from -88 to 88. The notches sit on the card's edges, at -108 and 108, so
  // half of each circle (18 wide, radius 9) lies over the card and looks cut out in the panel's
  // colour. They share the height 48 with the dashes and must move with them.
  for (const float side : {-1.f, 1.f})
    card.Box("notch", Vec2(18), theme::kPanel, 9).At(side * kSize.x / 2, 48);
  ticket.meterLbl = card.Value("meterLbl", 100).WithIcon("straighten", theme::kMuted).At(-42, 20);
  ticket.passengerLbl = card.Value("passengerLbl", 76).WithIcon("people", theme::kMuted).At(56, 20);
  ticket.priceLbl = card.Price(Currency::Cash, "priceLbl", kInner).At(0, -26);
  // The action refers to the component on `root`, not to a copy, so the button and the component
  // have to live equally long.
  card.Primary(
          "SelectEvent", "start", [&ticket] { ticket.SelectEvent(); }, "play_arrow")
      .Size(kInner, 54)
      .At(0, -88);
}

// Everything here starts hidden, and `route` receives a handle to each part that is shown by
// itself.
void BuildBoardingHints(const Ui& screen, const Ui& hud, RouteMission& route) {
  const auto hint = hud.Sheet("doorOpenLbl", 2).At(0, 165).Pulses(1.03f).Hidden();
  route.doorOpenLbl = hint;
  hint.Text("Open the doors and the luggage doors", 440, theme::kHeading);
  const auto keys = hint.Row();
  // These two only display the letters. No key is bound here, unlike SKIP below, so a change of
  // the real door or luggage key has to be repeated in this text.
  keys.Value("doorKey", 90, theme::kStrong, "O").WithIcon("directions_bus", theme::kAmber);
  keys.Value("luggageKey", 90, theme::kStrong, "U").WithIcon("work", theme::kAmber);

  // The hint and the SKIP button share this group, so one switch of `SkipPanel` shows or hides
  // both.
  const auto skip = screen.Group("SkipPanel").Hidden();
  route.SkipPanel = skip;
  skip.Sheet("boardingHint")
      .Pin(edge::kTop, 0, -56)
      .Text("Passengers are boarding", 340, theme::kHeading)
      .WithIcon("people", theme::kAmber);
  route.SkipButton =
      skip.Primary(
              "SkipPassengerfunc", "SKIP", [&route] { route.SkipPassengerfunc(); }, "fast_forward")
          .Width(190)
          .Pin(edge::kBottomRight, -120, 54)
          .Keys({Key::Enter});

  const auto banner = screen.Text("READY? GO!", 640, {76, Weight::Black, theme::kAmber})
                          .Named("ReadyGoLbl")
                          .Shadowed()
                          .At(0, 130)
                          .Hidden();
  route.ReadyGoLbl = banner;
  // The banner holds for 1.2, fades for 0.6 and is switched off after 1.8 in all. `playsWhenShown`
  // is not set here, as it is for the faces of a burst.
  auto& fade = banner.Object().Add<AlphaTween>();
  fade.from = 1;
  fade.to = 0;
  fade.delay = 1.2f;
  fade.duration = 0.6f;
  fade.onFinished = [&route] { route.ReadyGoLbl->SetActive(false); };
}

// A few faces that float up from the comfort button.
Template Burst(std::string icon, Color color) {
  // The icon and colour are captured by value because the template keeps this builder after
  // `Burst` has returned.
  return Template("Burst", [=](GameObject& root) {
    for (int i = 0; i < 3; ++i) {
      GameObject& face = Ui(root).Icon(icon, 40 - 6.f * i, color).Shadowed().Object();
      auto& rise = face.Add<PositionTween>();
      // The faces, sized 40, 34 and 28, spread out to x 70, 116 and 162, and the middle one ends
      // 16 lower than the others.
      rise.to = {70 + 46.f * i, -34 - 16.f * (i % 2), 0};
      rise.ease = Ease::OutCubic;
      auto& fade = face.Add<AlphaTween>();
      fade.from = 1;
      fade.to = 0;
      fade.ease = Ease::InCubic;
      // One duration for both tweens, so a face has faded out just as it arrives. The easings
      // differ: the move is quick at first while the fade is slow at first, which keeps the face
      // visible for most of its way.
      rise.duration = fade.duration = 1.6f;
      rise.playsWhenShown = fade.playsWhenShown = true;
    }
  });
}

// The button is 52 wide around 0 and so ends at 26. The window, 218 wide around 135, starts at
// that same 26, which makes the bar appear to slide out from behind the button's edge.
void BuildComfort(const Ui& hud, PassengerComfort& comfort) {
  const auto place = hud.Group("comfort").Pin(edge::kLeft, 42, 182);
  const auto window = place.Group("comfortWindow").Size(218, 52).At(135, 0);
  // Without clipping, the panel would be visible while it waits at `kHiddenOffset`.
  window->clips = true;
  const auto slider = window.Box("passengerBarPanel", {206, 40}, theme::kPanel, 20)
                          .At(PassengerComfort::kHiddenOffset, 0);
  comfort.passengerBarPanel = slider;
  slider.Box("track", {178, 14}, theme::kWell, 7);
  // The bar has the size and place of the track, so at full length it covers it exactly.
  comfort.passengerBar = slider.Box("passengerBar", {178, 14}, theme::kCash, 7);

  const auto button =
      place.Tile("PassengerButton", Vec2(52), [&comfort] { comfort.PassengerButton(); });
  // Ordered from worst to best, and only the last is visible at the start. The order is part of
  // the data: a new face has to go in its place on the scale.
  comfort.passengerSprite = {
      button.Icon("sentiment_very_dissatisfied", 36, theme::kDanger).Hidden(),
      button.Icon("sentiment_neutral", 36, theme::kAmber).Hidden(),
      button.Icon("sentiment_very_satisfied", 36, theme::kCash)};
  comfort.uiRootObj = place;
  // Ordered from best to worst, the reverse of the faces above.
  comfort.passengerParticles = {Burst("favorite", Rgb(0xff7fa8)), Burst("thumb_up", theme::kCash),
                                Burst("sentiment_neutral", theme::kAmber),
                                Burst("mood_bad", theme::kDanger),
                                Burst("thumb_down", theme::kDanger)};
}

}  // namespace

void BuildRouteScreens(const Ui& screen, const Ui& hud, MenuController& menu) {
  auto& route = menu.Topic<RouteMission>();
  const auto tickets =
      hud.Sheet("eventTriggerParentCargo", theme::kGapSmall).At(0, 30).Fades().Hidden();
  route.eventTriggerParentCargo = tickets;
  route.stationNameLabel = tickets.Value("stationNameLabel", 216, theme::kHeading)
                               .WithIcon("directions_bus", theme::kAmber);
  // The row is left empty here; the template assigned next supplies the look of a ticket.
  route.CargoItemSlider = tickets.Row(theme::kGapSmall, "CargoItemSlider");
  route.eventTriggerStationPrefab = Template("Ticket", BuildTicket);

  BuildBoardingHints(screen, hud, route);
  BuildComfort(hud, menu.Topic<PassengerComfort>());
}

}  // namespace coachline
