// The middle of the HUD: the instrument cluster between the indicators, and the race warnings.

#include "content/screens/drive/hud.h"
#include "content/screens/drive/hud_parts.h"
#include "drive/dashboard.h"
#include "drive/drive_settings.h"
#include "drive/gear_controls.h"
#include "drive/stunt_meter.h"
#include "engine/ui/widget_tween.h"

namespace coachline {
namespace {
using namespace hud;

// Builds the instrument cluster, the two turn-signal buttons, the gear-shift bar and the wrong-way
// sign, and stores references to them in the topics of the menu controller. BuildGauges looks up
// the topics, and its helpers fill their fields while adding the widgets. The readings start from
// fixed values such as "0" and "1"; later changes have to go through the stored references. All
// but the sign hang from one group at the bottom edge, so their places are relative to each other.
constexpr Vec2 kCluster{256, 98};
// These match rev_arc.svg: the needle swings about a point far below the screen.
constexpr Vec2 kArc{230, 34};
// The needle is 20 long and centred on this radius, so it covers 320 to 340 from its pivot.
constexpr float kArcRadius = 330;
constexpr float kArcCenterBelowTop = 338;
// The full swing is twice this, 37.5 degrees. The needle's centre then moves 330 * sin(18.75) =
// 106 to each side, within the picture's half width of 115.
constexpr float kArcHalfSweep = 18.75f;  // degrees
constexpr float kBlinkSeconds = 0.4f;

// The radius is half the shorter side, so a 300 by 20 bar gets round ends of 10, and a 42 by 42
// one becomes a circle.
Sprite& AddBar(GameObject& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  Sprite& bar = Add<Sprite>(parent, std::move(name), at, size);
  bar.color = color;
  bar.radius = std::min(size.x, size.y) / 2;
  return bar;
}

void AddRevCounter(GameObject& cluster, Dashboard& dashboard) {
  const Vec2 at(0, kCluster.y / 2 - kArc.y / 2 - 5);
  Art(cluster, "rev_arc", at, kArc).color = kWhite.WithAlpha(0.2f);
  // The faint copy above stays as the background, and this one at the same place is what the
  // dashboard holds. Art names both after the picture, so this one is renamed.
  dashboard.speedSlider = Art(cluster, "rev_arc", at, kArc);
  dashboard.speedSlider->Owner().name = "speedSlider";
  // The pivot is at 27 + 17 - 338 = -294, counted from the cluster's middle. This parent holds the
  // tilt to one end of the sweep, so rpmArrowGui itself starts unrotated.
  GameObject& zero = cluster.AddChild("needleRest", {0, at.y + kArc.y / 2 - kArcCenterBelowTop, 0},
                                      Euler(0, 0, kArcHalfSweep));
  dashboard.rpmArrowGui = zero.AddChild("rpmArrowGui");
  AddBar(*dashboard.rpmArrowGui, "needle", {0, kArcRadius}, {4, 20}, theme::kAmber);
}

GameObject& AddSignal(GameObject& parent, float side, CabinControls& cabin) {
  const bool left = side < 0;
  const auto press = [&cabin, left] {
    left ? cabin.SignalLeftButton() : cabin.SignalRightButton();
  };
  // The centre is 128 + 6 + 27 = 161 to the side, which leaves kGap between the cluster and the 54
  // wide button.
  Button& button =
      IconButton(parent, left ? "SignalLeftButton" : "SignalRightButton",
                 left ? "arrow_back" : "arrow_forward", {side * (kCluster.x / 2 + kGap + 27), 27},
                 Vec2(54), press, {left ? Key::Q : Key::E});
  // Must follow IconButton, which sets the plate colour that the tween starts from. Going there
  // and back takes 0.8 s.
  auto& blink = button.Owner().Add<ColorTween>();
  blink.from = button.color;
  blink.to = theme::kCash;
  blink.duration = kBlinkSeconds;
  blink.ease = Ease::InOutCubic;
  blink.repeat = WidgetTween::Repeat::PingPong;
  return button.Owner();
}

void AddShiftBar(GameObject& corner, GearControls& gears) {
  // The colours come first because ShiftingSprite below takes _ColorEarly as its starting colour.
  gears._ColorEarly = theme::kDiamond;
  gears._ColorGood = theme::kAmber;
  gears._ColorPerfect = theme::kCash;
  gears._ColorLate = theme::kDanger;
  // The plate covers heights 108 to 164, so it clears the top of the 98 high cluster by 10.
  Sprite& plate = Add<Sprite>(corner, "ShiftingParent", {0, kCluster.y + 38}, {376, 56});
  MakePlate(plate, 18);
  GameObject& group = plate.Owner();
  gears.ShiftingParent = group;
  gears.DragNosParent = group.AddChild("DragNosParent");
  AddBar(group, "track", {24, 0}, {300, 20}, kWhite.WithAlpha(0.15f));
  gears.ShiftingBar = AddBar(group, "ShiftingBar", {24, 0}, {300, 20}, kWhite);
  // A child of ShiftingBar, so its place counts from the bar's middle: it covers 90 to 150, the
  // last fifth of the bar.
  gears.ShiftingBarOverlay =
      AddBar(gears.ShiftingBar->Owner(), "ShiftingBarOverlay", {120, 0}, {60, 20}, theme::kDanger);
  gears.ShiftingSprite = AddBar(group, "ShiftingSprite", {-158, 0}, Vec2(42), gears._ColorEarly);
  gears.GearLabelForDrag =
      Text(group, "GearLabelForDrag", "1", {-158, 0}, Vec2(36), 26, theme::kNight);
  gears.ShiftingText = Text(group, "ShiftingText", "", {0, 56}, {376, 44}, 32);
  gears.ShiftingText->shadow = true;
  gears.ShiftingText->Owner().Add<ScaleTween>().from = Vec3(1.5f);
  gears.ShiftingText->Owner().SetActive(false);
}

}  // namespace

void BuildGauges(GameObject& hudRoot, MenuController& menu) {
  auto& dashboard = menu.Topic<Dashboard>();
  auto& cabin = menu.Topic<CabinControls>();
  GameObject& corner = Corner(hudRoot, "gauges", {0, -1});
  // Raised by half its height, so that its lower edge rests on the group's origin, kMargin above
  // the screen edge.
  Sprite& plate = Add<Sprite>(corner, "cluster", {0, kCluster.y / 2}, kCluster);
  MakePlate(plate, 22);
  GameObject& cluster = plate.Owner();
  AddRevCounter(cluster, dashboard);

  dashboard.speedLabel = Text(cluster, "speedLabel", "0", {0, 0}, {110, 52}, 42);
  menu.Topic<DriveSettings>().KMHLabels.push_back(
      Text(cluster, "speedUnitLabel", "KPH", {0, -33}, {80, 20}, 14, kWhite.WithAlpha(0.7f)));

  Sprite& gear = Add<Sprite>(cluster, "gearTriangle", {90, -17}, Vec2(42));
  gear.radius = 12;
  // The dashboard keeps the resting colour as well as the sprite, so the first look and the stored
  // colour agree.
  gear.color = dashboard.gearTriangleColor = kWhite.WithAlpha(0.14f);
  dashboard.gearTriangleShiftingColor = theme::kAmber.WithAlpha(0.8f);
  dashboard.gearTriangle = gear;
  dashboard.gearLabel = Text(gear.Owner(), "gearLabel", "1", Vec2(0), Vec2(38), 26);

  Icon(cluster, "local_gas_station", 22, kWhite.WithAlpha(0.8f), {-90, -9});
  dashboard.gasolineBar = AddBar(cluster, "gasolineBar", {-90, -31}, {44, 8}, theme::kCash);

  cabin.signalLeftButton = AddSignal(corner, -1, cabin);
  cabin.signalRightButton = AddSignal(corner, 1, cabin);
  AddShiftBar(corner, menu.Topic<GearControls>());

  // Added to the HUD root and not to the corner group, so it isn't among the groups that follow
  // the HUD size setting.
  Sprite& sign = AddBar(hudRoot, "wrongWayParent", {0, 150}, {320, 64}, theme::kDanger);
  Ui(sign.Owner()).Text("WRONG WAY", 280, theme::kTitle).WithIcon("remove_circle");
  sign.Owner().SetActive(false);
  menu.Topic<StuntMeter>().wrongWayParent = sign.Owner();
}

}  // namespace coachline
