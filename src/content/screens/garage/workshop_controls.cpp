// The controls of the customize screen's submenus.

#include "content/screens/garage/garage_screens.h"
#include "content/screens/garage/workshop_parts.h"
#include "drive/setting_aids.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "garage/paint_applier.h"
#include "garage/paint_shop.h"
#include "garage/vinyl_shop.h"
#include "garage/wheel_shop.h"
#include "garage/workshop.h"
#include "vehicle/part_keeper_simple.h"

namespace coachline {
namespace {

constexpr float kPanelWidth = 470;
// Ten colors fill the picker's five columns as two full rows.
constexpr uint32_t kSwatches[] = {0xf4f5f7, 0x16181d, 0xd92b2b, 0xf57c1f, 0xffc61f,
                                  0x2fa84f, 0x14b8c4, 0x1f5fe0, 0x7a3fd1, 0xef5d9f};
constexpr struct {
  const char* name;
  PaintShop::Plate plate;
} kPlates[] = {{"STEEL", {Rgb(0x8f99a6), 0.7f, 1}},   {"COPPER", {Rgb(0xc8703c), 0.85f, 2}},
               {"COBALT", {Rgb(0x3563d6), 0.85f, 3}}, {"RUBY", {Rgb(0xc2203a), 0.85f, 3}},
               {"CHROME", {Rgb(0xe8edf2), 1, 4}},     {"GOLD", {Rgb(0xf0bd3e), 1, 6}}};

/// Controls stack up from the bottom left corner.
Ui ControlColumn(const Ui& screen) {
  // The first control creates the column and later ones find it by name, so the paint, vinyl and
  // wheel controls share one stack if they are given the same screen. Renaming it in one place
  // only would give each control a column of its own.
  if (const Ref<GameObject> column = screen.Object().Find("controls")) return Ui(*column);
  return screen.Column(theme::kGapSmall, "controls")
      .Pivot(edge::kBottomLeft)
      .Pin(edge::kBottomLeft, theme::kGap, theme::kGap);
}

// Every control starts hidden and is listed in `workshop.controls`, which lets the workshop handle
// them all without knowing which shop owns which.
Built<Touchable> AddControl(const Ui& screen, Workshop& workshop, std::string name, float height) {
  auto card = ControlColumn(screen).Card(std::move(name), {kPanelWidth, height}).Hidden().Fades();
  workshop.controls.push_back(card);
  return card;
}

/// In place of the install button: what is on show is what the bus wears.
Ref<GameObject> AddWornMark(const Ui& screen, Workshop& workshop, std::string name,
                            std::string caption) {
  // The mark goes into the same list as the controls, so whatever the workshop does to that list
  // reaches it too. It is pinned to the left of the side list by that list's width plus 124.
  auto mark = screen.Card(std::move(name), {216, 72})
                  .Pin(edge::kBottomRight, -kSideListWidth - 124, 52)
                  .Hidden();
  mark.Text(std::move(caption), 196, theme::kStrong).WithIcon("check_circle", theme::kCash);
  workshop.controls.push_back(mark);
  return mark;
}

// Builds caption, slider and percentage on one line at height `y`. It returns the slider and hands
// the label back through `percent`, which the caller keeps in its shop.
Built<Slider> AddSliderLine(const Ui& card, std::string name, std::string caption, float y,
                            Ref<Label>& percent, Ui::Action onChange) {
  card.Text(std::move(caption), 104, theme::kCaption).Left().At(-165, y);
  percent = card.Value("percent", 62, {17, Weight::Bold}).Right().At(187, y);
  auto slider = card.Slide(std::move(name), 264, {}).At(22, y);
  // The component lives on the slider's own object, so the reference held by the handler below
  // lasts as long as the slider.
  auto& shown = slider.Object().Add<SliderPercentage>();
  shown.label = percent;
  // The new value is ignored: the label is refreshed first, then `onChange` runs without an
  // argument and has to read the slider itself.
  slider->onChange = [&shown, onChange](float) {
    shown.UpdateLabel();
    onChange();
  };
  return slider;
}

// Makes a touch area with a stretched picture and a ring as its thumb. `follow` runs on the press
// and on each drag, so a single tap picks a color too; letting go does nothing. The ring is
// returned through `thumb`.
Built<Touchable> AddPickerArea(const Ui& card, std::string name, Vec2 size, Ui::Action follow,
                               Ref<GameObject>& thumb, TexturePtr picture) {
  auto area = card.Area(std::move(name), size);
  // The picture must fill the whole area whatever its own shape: the hue texture is 128 by 2 but
  // is shown at 226 by 44.
  area.Picture("shades", std::move(picture), size)->keepAspect = false;
  area->onPress = [follow](bool pressed) {
    if (pressed) follow();
  };
  area->onDrag = [follow](Vec2) { follow(); };
  thumb = area.Box("thumb", Vec2(20), kClear, 10).Outline(theme::kText, 3);
  return area;
}

void AddPicker(const Ui& card, PaintShop& paint) {
  // The component sits on the card, so the handlers below can hold a reference to it for as long
  // as the card exists.
  auto& applier = card.Object().Add<TuningColorSetter>();
  paint.tcs = applier;
  // White from the left and black from below, over the pure hue.
  const auto shades = Texture::Computed(64, 64, [](float u, float v) {
    // One overlay does the work of a white and a black layer. Blended over a hue it gives (1 -
    // u)(1 - v) of white plus u(1 - v) of the hue. At u = v = 0.5, alpha is 0.75 and white is 0.25
    // / 0.75, a third, which leaves 0.25 white and 0.25 hue.
    const float alpha = 1 - u * (1 - v);
    // Alpha is 0 where u = 1 and v = 0, the corner of the pure hue, and the check avoids dividing
    // 0 by 0 there.
    const float white = alpha > 0 ? (1 - u) * (1 - v) / alpha : 0;
    return Color{white, white, white, alpha};
  });
  // Color changes only along u, so two rows of pixels are enough.
  const auto hues = Texture::Computed(128, 2, [](float u, float) { return FromHsv({u, 1, 1}); });
  // With repeat on, smoothing at the borders would mix in the opposite edge, such as white from
  // the left into the right side of the square.
  shades->repeat = hues->repeat = false;
  auto square =
      AddPickerArea(
          card, "square", Vec2(144), [&] { applier.DragSquare(); }, applier.squareThumb, shades)
          .At(-149, 0);
  // One area is both what the finger drags on and the background whose color shows through the
  // shades.
  applier.square = square;
  applier.squareBackground = square;
  applier.hueStrip =
      AddPickerArea(
          card, "hueStrip", {226, 44}, [&] { applier.DragHue(); }, applier.hueThumb, hues)
          .At(53, 50);
  applier.indicator = card.Box("indicator", Vec2(44), kWhite, 10).Outline(theme::kEdge).At(199, 50);
  auto swatches = card.Cells("swatches", 5, {57, 48}).At(81, -26);
  // All swatches share one name; what tells them apart is the color copied into each handler.
  for (uint32_t swatch : kSwatches) {
    swatches
        .Tile("PaintSelectColorButton", {52, 44},
              [&paint, swatch] { paint.PaintSelectColorButton(Rgb(swatch)); })
        .Tint(Rgb(swatch))
        .Round(10)
        ->bottomShade = 0.9f;
  }
}

/// Above the family's list, in the room that the list makes by dropping: the column of dots
/// sliding through a ring that the previewed vinyl's dot sits in, and the arrows beside it.
void AddSelectorDots(const Ui& side, VinylShop& vinyls) {
  // Heights are measured from the middle of the screen. The list ends at 592 / 2 = 296, which
  // leaves 64 above it. With a drop of D, the free room is 64 + D, and less a gap at both ends the
  // card is 56 + D high.
  constexpr float kScreenTop = 360;
  constexpr float kListTop = kSideListHeight / 2;
  constexpr float kGap = 4;
  constexpr float kHeight = kScreenTop - (kListTop - Workshop::kRowDrop) - 2 * kGap;
  // Each arrow fills half the height less three gaps: one next to the middle and two at the outer
  // edge.
  constexpr Vec2 kArrow{88, kHeight / 2 - 3 * kGap};
  constexpr float kArrowX = kEntryWidth / 2 - kArrow.x / 2;
  // With 188 in all, the arrow takes 88 and two gaps take 8, so the window is 92 wide. Its center
  // at 92 / 2 - 94 = -48 lines its left edge up with the entries.
  constexpr float kWindowWidth = kEntryWidth - kArrow.x - 2 * kGap;
  // The list keeps to the screen while it is down.
  vinyls.listCut = Workshop::kRowDrop - (kScreenTop - kListTop);
  // The position is given for the undropped strip: from 300 up to 356 + D. Once the strip is D
  // lower, the card ends at 356, one gap inside the top of the screen.
  auto parent = side.Card("selectorDotsParent", {kSideListWidth, kHeight})
                    .Round(0)
                    .Tint(theme::kPanel.WithAlpha(1))
                    .At(0, kListTop + kGap + kHeight / 2)
                    .Hidden();
  vinyls.selectorDotsParent = parent;
  vinyls.arrayUp =
      parent.IconButton("SelectorArrowUp", "expand_less", [&vinyls] { vinyls.SelectorArrow(-1); })
          .Size(kArrow.x, kArrow.y)
          .At(kArrowX, kArrow.y / 2 + kGap)
          .Keys({Key::Up});
  vinyls.arrayDown =
      parent.IconButton("SelectorArrowDown", "expand_more", [&vinyls] { vinyls.SelectorArrow(1); })
          .Size(kArrow.x, kArrow.y)
          .At(kArrowX, -kArrow.y / 2 - kGap)
          .Keys({Key::Down});
  auto window = parent.Card("dotsWindow", {kWindowWidth, kHeight - 2 * kGap})
                    .Tint(theme::kRaised)
                    .At(kWindowWidth / 2 - kEntryWidth / 2, 0);
  // Cuts off the dots that slide beyond the window, which would otherwise run over the rest of the
  // screen.
  window->clips = true;
  // The ring is a sibling of the dots' group, so it stays put while the group moves under it.
  window.Box("ring", Vec2(48), kClear, 24).Outline(theme::kAmber, 3);
  vinyls.partSelectorDots = window.Group("partSelectorDots");
  // No dot is created here; this is only the pattern to make them from.
  vinyls.selectorDot = Template("selectorDot", [](GameObject& root) {
    Ui(root).Box("dot", Vec2(22), theme::kText.WithAlpha(0.85f), 11);
  });
}

Built<Button> AddListEntry(const Ui& column, PictureList& list, float height,
                           std::function<void(int)> choose) {
  // The count of marks before this entry's own is added serves as its index: the first tile is
  // \"0\", the next \"1\". Each entry must therefore add exactly one mark, and nothing else may
  // add to the list.
  const auto index = static_cast<int>(list.marks.size());
  auto tile =
      column.Tile(std::to_string(index), {kEntryWidth, height}, [choose, index] { choose(index); })
          .Tint(theme::kRaised);
  // Raised by a layer so that pictures added to the tile afterwards don't cover the outline.
  list.marks.push_back(
      tile.Box("mark", tile->size, kClear, theme::kRadius).Outline(theme::kAmber, 3).Layer(1));
  return tile;
}

}  // namespace

void AddPaintControls(const Ui& screen, MainGarageManager& garage) {
  auto& workshop = garage.Topic<Workshop>();
  auto& paint = garage.Topic<PaintShop>();
  auto softness = AddControl(screen, workshop, "softnessParent", 52);
  paint.softnessParent = softness;
  paint.softnessSlider = AddSliderLine(softness, "softnessSlider", "GLOSS", 0,
                                       paint.softnessPercent, [&] { paint.UpdateSoftness(); });
  auto tint = AddControl(screen, workshop, "tintParent", 52);
  paint.tintParent = tint;
  paint.tintSlider = AddSliderLine(tint, "tintSlider", "TINT", 0, paint.tintPercent,
                                   [&] { paint.UpdateTransparencyValue(); });
  auto picker = AddControl(screen, workshop, "colorPanel", 172);
  paint.colorPanel = picker;
  AddPicker(picker, paint);

  paint.paintedSprite = AddWornMark(screen, workshop, "paintedSprite", "ON YOUR BUS");

  auto plates = AddMenuRow(screen, workshop, CustomizationMenu::Metal).Column(theme::kGapSmall);
  // The handler keeps a reference to the plate, which is fine because kPlates is static and
  // outlasts every tile.
  for (const auto& each : kPlates) {
    auto tile = plates
                    .Tile("MetallicButton", {kEntryWidth, 104},
                          [&paint, &each] { paint.SelectPlate(each.plate); })
                    .Tint(theme::kRaised);
    tile.Box("sample", {160, 48}, each.plate.metallicColor, 10)
        .Outline(theme::kText.WithAlpha(0.5f), 1)
        .At(0, 15)
        ->bottomShade = 0.45f;
    tile.Text(each.name, 170, {16, Weight::Bold}).At(0, -30);
  }
}

void AddVinylControls(const Ui& screen, MainGarageManager& garage) {
  auto& workshop = garage.Topic<Workshop>();
  auto& vinyls = garage.Topic<VinylShop>();
  auto bar = AddControl(screen, workshop, "vinylTabs", 72);
  vinyls.tabBar = bar;
  vinyls.installedSprite = AddWornMark(screen, workshop, "installedSprite", "INSTALLED");
  vinyls.vinylActiveTabColor = theme::kSelected;
  vinyls.vinylPassiveTabColor = theme::kRaised;
  auto tabs = bar.Row(theme::kGapSmall);
  const Ui side = AddMenuRow(screen, workshop, CustomizationMenu::VinylsMain);
  constexpr const char* kCaptions[] = {"PLAIN", "COLORFUL", "CAMOUFLAGE"};
  // The tab number indexes the captions, `tabs`, `lists` and VinylShop::kTypes alike, so a new tab
  // needs an entry in each, in the same order.
  for (int tab = 0; tab < std::ssize(kCaptions); ++tab) {
    vinyls.tabs[tab] = tabs.Secondary("SelectVinylOnTab", kCaptions[tab],
                                      [&vinyls, tab] {
                                        // The same tab button has two jobs: while the dots are
                                        // open it brings up that tab's list, otherwise it selects
                                        // the tab.
                                        if (vinyls.DotsOpen()) return vinyls.OpenVinylList(tab);
                                        vinyls.SelectVinylOnTab(tab);
                                      })
                           .Size(124, 50);
    // Only the first tab gets arrows above and below its list; the other two are plain scrolling
    // lists.
    auto view = tab == 0 ? AddSteppedList(
                               side, "Vinyl", "Button", [&] { vinyls.VinylUpButton(); },
                               [&] { vinyls.VinylDownButton(); })
                         : side.Scroll("list", {kSideListWidth, kSideListHeight});
    PictureList& list = vinyls.lists[tab];
    list.view = view;
    auto column = view.Column(theme::kGapSmall).Pivot(edge::kTop);
    // The loading order decides the index that SelectVinyl receives, so a picture added in the
    // middle shifts all those after it.
    for (const TexturePtr& picture :
         Resources::LoadAll<Texture>(std::string("Vinyls/") + VinylShop::kTypes[tab])) {
      auto tile = AddListEntry(column, list, 110, [&](int index) { vinyls.SelectVinyl(index); });
      // AddListEntry has just added a mark, so a count of 1 means this is entry 0, the first of
      // its tab.
      if (list.marks.size() == 1) tile.Icon("block", 44, theme::kMuted);
      // Leaves a margin of 8 on each side of the 188 by 110 tile.
      tile.Picture("picture", picture, {172, 94}).Round(12)->keepAspect = false;
    }
  }
  vinyls.dotsToggle = tabs.IconButton(
      "ToggleDots", "more_vert", [&] { vinyls.ToggleDots(); }, 50);
  AddSelectorDots(side, vinyls);
}

void AddWheelControls(const Ui& screen, MainGarageManager& garage) {
  auto& workshop = garage.Topic<Workshop>();
  auto& wheels = garage.Topic<WheelShop>();
  auto view = AddSteppedList(
      AddMenuRow(screen, workshop, CustomizationMenu::Rims), "Rim", "Button",
      [&] { wheels.RimUpButton(); }, [&] { wheels.RimDownButton(); });
  wheels.rimsScrollView.view = view;
  auto column = view.Column(theme::kGapSmall).Pivot(edge::kTop);
  // As with the vinyls, the loading order gives each rim the index passed to RimSelectButton.
  for (const Template& rim : Resources::LoadAllTemplates("Wheels/Rims")) {
    auto tile = AddListEntry(column, wheels.rimsScrollView, 140,
                             [&](int index) { wheels.RimSelectButton(index); });
    // The rim's picture, 78 wide, lies on a dark disc of 96, so a band of 9 shows around it as the
    // tire. The picture is found by the template's name, so each rim needs a texture of the same
    // name.
    tile.Box("tire", Vec2(96), Rgb(0x14161b), 48)
        .At(0, 16)
        .Picture("picture", Resources::Require<Texture>("Wheels/RimsTextureLod/" + rim.Name()),
                 Vec2(78));
    // The price is read from the template itself, so no rim has to be created, but each template
    // must carry PartProperties.
    tile.Price(Currency::Cash, "price", 170, theme::kStrong).At(0, -48)->text =
        FormatNumber(rim.Prototype().Get<PartProperties>()->price, "n0");
  }

  auto size = AddControl(screen, workshop, "rimSizeSetterParent", 72);
  wheels.rimSizeSetterParent = size;
  size.Text("RIM SIZE", 96, theme::kCaption).Left().At(-169, 0);
  size.IconButton(
          "SmallerRimButton", "remove", [&] { wheels.SmallerRimButton(); }, 48)
      .At(-92, 0);
  size.IconButton(
          "LargerRimButton", "add", [&] { wheels.LargerRimButton(); }, 48)
      .At(199, 0);
  wheels.rimSizeBar =
      size.Slide("rimSizeBar", 228, [&](float) { wheels.RimBarOnChange(); }).At(54, 0);
  // Divides the bar into the shop's size levels, so dragging it moves between the same sizes that
  // the shop counts in.
  wheels.rimSizeBar->steps = WheelShop::kSizeLevels;

  auto stance = AddControl(screen, workshop, "tuningStanceParent", 112);
  wheels.tuningStanceParent = stance;
  // Both sliders call the same method without saying which one moved, so ApplyStance has to work
  // from the two together.
  wheels.camberSlider = AddSliderLine(stance, "camberSlider", "CAMBER", 25, wheels.camberPercent,
                                      [&] { wheels.ApplyStance(); });
  wheels.heightSlider = AddSliderLine(stance, "heightSlider", "HEIGHT", -25, wheels.heightPercent,
                                      [&] { wheels.ApplyStance(); });
}

}  // namespace coachline
