// The upgrade screen and the customize screen's frame and rows.

#include "content/screens/garage/garage_screens.h"
#include "content/screens/garage/workshop_parts.h"
#include "garage/paint_shop.h"
#include "garage/upgrades.h"
#include "garage/vinyl_shop.h"
#include "garage/wheel_shop.h"
#include "garage/workshop.h"

namespace coachline {
namespace {

constexpr Vec2 kUpgradeCard{kEntryWidth, 168};

Upgrades::Row AddUpgradeCard(const Ui& list, Upgrades& upgrades, Upgrades::Kind kind) {
  // `kind` indexes this table, so its entries must stand in the order of `Upgrades::Kind`. Out of
  // step, a card would caption one upgrade and buy another.
  constexpr struct {
    const char *name, *caption, *icon;
  } kKinds[] = {{"UpgradeEngine", "ENGINE", "settings"},
                {"UpgradeTurbo", "TURBO", "cyclone"},
                {"UpgradeTires", "TIRES", "album"},
                {"UpgradeTransmission", "GEARBOX", "account_tree"},
                {"UpgradeSuspension", "SUSPENSION", "unfold_more"},
                {"UpgradeNitro", "NITRO", "local_fire_department"}};
  auto card = list.Card("upgrade", kUpgradeCard).Tint(theme::kRaised.Shaded(0.75f));
  card.Text(kKinds[kind].caption, 168, {17, Weight::Black}).At(0, 63);
  // A 68-unit box with a radius of 34 is a circle, and the clear colour leaves just its outline as
  // a ring. `fill` is an amber ring of the same size over it, filled clockwise to show progress.
  auto dial = card.Box("dial", Vec2(68), kClear, 34).Outline(theme::kEdge, 6).At(-44, 13);
  auto fill = dial.Box("fill", Vec2(68), kClear, 34).Outline(theme::kAmber, 6);
  fill->fillFrom = Sprite::FillFrom::Clockwise;
  dial.Icon(kKinds[kind].icon, 34);
  // The dial spans x from -78 to -10 and these two labels from 4 to 80, so they stand side by side
  // without touching.
  card.Text("LEVEL", 76, {13, Weight::Bold, theme::kMuted}).At(42, 33);
  auto level = card.Value("level", 76, theme::kTitle).At(42, 6);
  // The caption is left empty because the price label added below takes its place. `kind` is
  // captured by value since the parameter is gone by the time of a press; `upgrades` must outlive
  // the card.
  auto buy = card.Primary(kKinds[kind].name, "", [&upgrades, kind] { upgrades.Upgrade(kind); })
                 .Size(168, 46)
                 .At(0, -52);
  // The MAX marker shares the button's spot at y -52, so the two are meant to be seen one at a
  // time. The price is tinted again because `Price` sets the currency's colour, which is green
  // here, over that of the type.
  return {.object = card,
          .button = buy,
          .maxMarker = card.Text("MAX", 168, theme::kHeading)
                           .Tint(theme::kCash)
                           .WithIcon("check_circle")
                           .At(0, -52),
          .level = level,
          .price = buy.Price(Currency::Cash, "price", 150, theme::kStrong).Tint(theme::kInk),
          .fill = fill};
}

void AddUpgrades(const Ui& ui, Upgrades& upgrades) {
  auto screen = ui.Screen("upgradeParent");
  upgrades.upgradeParent = screen;
  const Ui side = AddSideRow(screen, "upgrades");
  // These actions run long after this function has returned. Capturing with `[&]` works because
  // `upgrades` is itself a reference to an object that lives elsewhere; a local such as `effect`
  // captured this way would dangle.
  auto list = AddSteppedList(
      side, "Upgrade", "Btn", [&] { upgrades.UpgradeUpBtn(); }, [&] { upgrades.UpgradeDownBtn(); });
  upgrades.list = list;
  // The list passes additions on to its content, so the column scrolls. Its top stays in place as
  // cards are added.
  auto column = list.Column(10).Pivot(edge::kTop);
  // The cast needs the kinds to be numbered from 0 without gaps, and each row lands at the index
  // of its own kind.
  for (int kind = 0; kind < Upgrades::kKindCount; ++kind) {
    upgrades.rows[kind] = AddUpgradeCard(column, upgrades, static_cast<Upgrades::Kind>(kind));
  }
  auto effect = screen.Screen("effect").Layer(theme::kBarLayer);
  upgrades.effect = effect;
  // `Screen` has already added a fade-in tween, which is why this pointer can be followed
  // unchecked. It is turned round here: showing the effect now starts it opaque and fades it out
  // over 0.7 seconds, then reports the end so that the effect can be put away.
  AlphaTween& fade = *effect.Object().Get<AlphaTween>();
  fade.from = 1;
  fade.to = 0;
  fade.duration = 0.7f;
  fade.ease = Ease::InQuad;
  fade.onFinished = [&] { upgrades.DisableUpgradeVisual(); };
  // `Slides` takes the current position as its end, so `At` has to come first. The arrow rises
  // from (-150, 0) to (-150, 90) in the same 0.7 seconds as the fade.
  upgrades.effectArrow =
      effect.Icon("keyboard_double_arrow_up", 84, theme::kCash).At(-150, 90).Slides({0, -90}, 0.7f);
}

struct Entry {
  std::string name, caption, icon;
  Ui::Action action;
};

// Builds one menu's row of tiles, in the order of `entries`. The actions are copied into the
// tiles, so the list may be a temporary.
void AddButtonRow(const Ui& screen, Workshop& workshop, CustomizationMenu menu,
                  const std::vector<Entry>& entries) {
  const Ui side = AddMenuRow(screen, workshop, menu);
  auto column = side.Column(theme::kGapSmall);
  for (const Entry& entry : entries) {
    auto tile = column.Tile(entry.name, {kEntryWidth, 92}, entry.action).Tint(theme::kRaised);
    tile.Icon(entry.icon, 38, theme::kAmber).At(0, 14);
    tile.Text(entry.caption, 170, {16, Weight::Bold}).At(0, -25);
  }
}

void AddRows(const Ui& screen, MainGarageManager& garage) {
  auto& workshop = garage.Topic<Workshop>();
  auto& paint = garage.Topic<PaintShop>();
  auto& wheels = garage.Topic<WheelShop>();
  AddButtonRow(
      screen, workshop, CustomizationMenu::Main,
      {{"OpenRims", "RIMS", "album", [&] { wheels.OpenRims(); }},
       {"OpenPaint", "PAINT", "format_paint", [&] { paint.OpenPaint(); }},
       {"OpenWindowTint", "WINDOW TINT", "opacity", [&] { paint.OpenWindowTint(); }},
       {"OpenTuningStance", "STANCE", "height", [&] { wheels.OpenTuningStance(); }},
       {"OpenVinyls", "VINYLS", "texture", [&] { garage.Topic<VinylShop>().OpenVinyls(); }},
       {"OpenLeds", "LEDS", "flare", [&] { paint.OpenLeds(); }},
       {"OpenMetal", "METAL", "auto_awesome", [&] { paint.OpenMetal(); }}});

  // One table feeds both the paint and the metal menu. The name is the middle of the button's
  // name: "Hood" gives "OpenHoodPaint" and "OpenHoodMetal".
  constexpr struct {
    PaintShop::Part part;
    const char *name, *caption, *icon;
  } kParts[] = {{PaintShop::kFullBody, "Full", "FULL BODY", "directions_bus"},
                {PaintShop::kPrimary, "Primary", "PANELS", "view_day"},
                {PaintShop::kHood, "Hood", "FRONT", "call_to_action"},
                {PaintShop::kRoof, "Roof", "ROOF", "roofing"},
                {PaintShop::kSpoiler, "Spoiler", "SPOILER", "air"},
                {PaintShop::kRims, "Rim", "RIMS", "album"},
                {PaintShop::kCalipers, "Caliper", "CALIPERS", "timelapse"}};
  std::vector<Entry> paints, metals;
  for (const auto& [part, name, caption, icon] : kParts) {
    const std::string open = std::string("Open") + name;
    // `which` is a copy of the part, because the action outlives both the loop and the local
    // table.
    paints.push_back(
        {open + "Paint", caption, icon, [&paint, which = part] { paint.OpenPartPaint(which); }});
    // The panels have no metal finish to open, so seven parts give seven paint tiles but six metal
    // ones.
    if (part != PaintShop::kPrimary)
      metals.push_back(
          {open + "Metal", caption, icon, [&paint, which = part] { paint.OpenPartMetal(which); }});
  }
  AddButtonRow(screen, workshop, CustomizationMenu::PaintMain, paints);
  AddButtonRow(screen, workshop, CustomizationMenu::MetalMain, metals);
}

}  // namespace

Ui AddSideRow(const Ui& ui, std::string name) {
  // `Pin` places the middle of the card, so moving it in by half its width puts its right side on
  // the screen's edge: a row 200 wide would have its middle 100 in.
  return ui.Card(std::move(name), {kSideListWidth, 2000})
      .Round(0)
      .Pin(edge::kRight, -kSideListWidth / 2, 0);
}

// Two nested groups hold the row, so that the workshop can move `rows[menu]` and `lifts[menu]`
// without either overwriting the other's position. The outer one starts hidden and one list width
// to the right. A second call for the same menu would replace both entries.
Ui AddMenuRow(const Ui& screen, Workshop& workshop, CustomizationMenu menu) {
  auto pivot = screen.Group("rowPivot").At(kSideListWidth, 0).Hidden();
  workshop.rows[menu] = pivot;
  auto lift = pivot.Group("rowLift");
  workshop.lifts[menu] = lift;
  return AddSideRow(lift, "row");
}

Built<ScrollView> AddSteppedList(const Ui& side, const std::string& prefix,
                                 const std::string& suffix, Ui::Action up, Ui::Action down) {
  // The arrows are 46 high and centred 30 beyond the list's ends, which leaves a gap of 30 - 23 =
  // 7.
  constexpr float kArrowY = kSideListHeight / 2 + 30;
  // The name is put together from its parts: "Upgrade" and "Btn" give "UpgradeUpBtn", the
  // operation that the button calls.
  side.IconButton(prefix + "Up" + suffix, "expand_less", std::move(up))
      .Size(kEntryWidth, 46)
      .At(0, kArrowY)
      .Keys({Key::Up});
  side.IconButton(prefix + "Down" + suffix, "expand_more", std::move(down))
      .Size(kEntryWidth, 46)
      .At(0, -kArrowY)
      .Keys({Key::Down});
  return side.Scroll("list", {kSideListWidth, kSideListHeight});
}

void BuildWorkshop(const Ui& ui, MainGarageManager& garage) {
  AddUpgrades(ui, garage.Topic<Upgrades>());
  auto& workshop = garage.Topic<Workshop>();
  auto screen = ui.Screen("visualParent");
  workshop.visualParent = screen;
  AddRows(screen, garage);
  AddPaintControls(screen, garage);
  AddVinylControls(screen, garage);
  AddWheelControls(screen, garage);

  // The panel is hidden separately from the screen round it, so both must be shown for it to
  // appear. The offsets leave 16 units round the 216 by 72 button: 124 - 108 beside the side list
  // and 52 - 36 above the bottom.
  auto panel =
      screen.Screen("customizationPanel").Pin(edge::kBottomRight, -kSideListWidth - 124, 52);
  workshop.customizationPanel = panel;
  auto install = panel
                     .Primary(
                         "ConfirmationAskCustomization", "",
                         [&] { workshop.ConfirmationAskCustomization(); }, "check")
                     .Size(216, 72);
  workshop.installButton = install;
  // A button gets its caption label even when the caption is empty, so there is one to find here,
  // already carrying the check icon.
  workshop.installTextLabel = install.Object().GetInChildren<Label>();
  // The card's middle is 69 above the button's: half of 72 and half of 50 make 61, so 8 units stay
  // free between them.
  auto cost = panel.Card("customizationCostParent", {216, 50}).Round(25).At(0, 69);
  workshop.customizationCostParent = cost;
  workshop.customizationCostLabel = cost.Price(Currency::Cash, "customizationCostLabel", 190);
}

}  // namespace coachline
