/*
 * Lays out the home screen: two cards under the top bar and, along the bottom, a strip of pages to
 * swipe through, a dock of tiles and the Drive button. Building creates the widgets and stores
 * those that the garage's topics need later in the topics' own fields; presses travel back to the
 * topics through small handlers. The cards hang on the outer group, while the pages, the dock and
 * Drive hang on an inner group that slides. The handlers keep references to the topics, so the
 * garage has to outlive the screen.
 */
#include <algorithm>
#include <vector>

#include "content/screens/garage/garage_screens.h"
#include "engine/ui/ui_system.h"
#include "garage/company.h"
#include "garage/driver_panels.h"
#include "garage/garage_invitations.h"
#include "garage/garage_menus.h"
#include "garage/garage_rewards.h"
#include "garage/garage_start_up.h"
#include "garage/garage_tutorial.h"

namespace coachline {
namespace {

constexpr float kDockHeight = 108;
constexpr float kDockY = theme::kGap + kDockHeight / 2;
constexpr float kDockTile = 108;  // the widest a tile grows
// The middle of both top cards, down from the screen's top edge: -84 - 44 = -128. The cards are 84
// tall, so they start at 86, which is 2 below the top bar; a taller card needs a lower middle.
constexpr float kCardsY = -kTopBarHeight - 44;
constexpr float kPagesLeft = 12;
constexpr Vec2 kDriveSize{213, kDockHeight};
// The button is 213 wide, so this leaves 122 - 106.5 = 15.5 between it and the screen's edge. The
// room for the dock is worked out from the same numbers, so moving or widening the button can
// narrow the dock's tiles.
constexpr float kDriveRight = 122;  // from the right edge to the Drive button's middle
/// What the pages at the left and the Drive button at the right leave for the dock between them,
/// on the narrowest screen; the dock is centred, so the wider of the two counts on both sides.
constexpr float kDockRoom = kUiMinWidth - 2 * (std::max(kPagesLeft + GarageMenus::kHomePageWidth,
                                                        kDriveRight + kDriveSize.x / 2) +
                                               theme::kGap);

// The logos and names are built empty and handed to the same two identities that the welcome
// panels use. At 161 from the left with a width of 290, the card keeps 16 from the edge, as the
// career card does on the right (141 - 125).
void AddCompanyCard(const Ui& home, Company& company) {
  auto card = home.Tile("CompanyCard", {290, 84}, [&] { company.ShowCompanyPanel(); })
                  .Pin(edge::kTopLeft, 161, kCardsY);
  company.company.logoMain = card.Picture("companyLogoMain", {}, Vec2(64)).At(-103, 0);
  company.company.nameMain = card.Value("companyNameMain", 194).Left().At(37, 16);
  company.avatar.logoMain = card.Picture("avatarLogoMain", {}, Vec2(28)).At(-46, -17);
  company.avatar.nameMain =
      card.Value("avatarNameMain", 158, {17, Weight::Medium, theme::kMuted}).Left().At(55, -17);
}

void AddCareerCard(const Ui& home, GarageStartUp& startUp) {
  auto card = home.Card("career", {250, 84}).Pin(edge::kTopRight, -141, kCardsY);
  card.Text("CAREER", 130, theme::kCaption)
      .WithIcon("emoji_events", theme::kAmber)
      .Left()
      .At(-42, 14);
  startUp.MissionCompPercentTxt =
      card.Value("MissionCompPercentTxt", 80, theme::kHeading).Right().At(67, 14);
  startUp.careerBar = card.Bar("careerBar", 214).At(0, -18);
}

void AddPages(const Ui& home, MainGarageManager& garage) {
  auto& menus = garage.Topic<GarageMenus>();
  auto& rewards = garage.Topic<GarageRewards>();
  const struct {
    const char *name, *caption, *icon;
    Color color;
    Ui::Action action;
  } pages[] = {
      {"ShowObjectives", "OBJECTIVES", "task_alt", Rgb(0x2467d6), [&] { menus.ShowObjectives(); }},
      {"ShowRewardedVideoHome", "FREE DIAMONDS", "diamond", Rgb(0x0e93b5),
       [&] { rewards.ShowRewardedVideoHome(); }},
      {"ShowReferrerCount", "INVITE FRIENDS", "group_add", Rgb(0x1c9a5c),
       [&] { garage.Topic<GarageInvitations>().ShowReferrerCount(); }},
      {"OpenFreeMoneyButton", "FREE MONEY", "favorite", Rgb(0xc9417a),
       [&] { rewards.OpenFreeMoneyButton(); }},
  };
  constexpr float kWidth = GarageMenus::kHomePageWidth;
  // The corner holds the scroll view and the dots side by side, so the dots stay in place while
  // the pages move under a drag.
  auto corner = home.Group("pages").Pin(edge::kBottomLeft, kPagesLeft + kWidth / 2, kDockY);
  auto view = corner.Scroll("homeScrollview", {kWidth, kDockHeight + 8}, true);
  menus.homeScrollview = view;
  view->padding = 4;
  view->momentum = false;
  view->onDragFinished = [&] { menus.HomeScrollviewDragFinished(); };
  const float middle = static_cast<float>(std::size(pages) - 1) / 2;
  float index = 0;
  for (const auto& page : pages) {
    // Pages lie one full width apart and their tiles are 8 narrower, which leaves a gap of 8
    // between neighbours.
    auto tile = view.Tile(page.name, {kWidth - 8, kDockHeight}, page.action)
                    .Tint(page.color)
                    .At(index * kWidth, 0);
    tile.Icon(page.icon, 46).At(-66, 8);
    tile.Text(page.caption, 0, {18, Weight::Black}).Size(130, 50).Left().At(32, 8);
    // The dots are 16 apart and centred: with four pages `middle` is 1.5, so they stand at -24,
    // -8, 8 and 24. The lit and the dim dot of a page share one spot, and both lists are filled in
    // page order, so one index finds the page and its two dots.
    const Vec2 dot((index - middle) * 16, -38);
    menus.homeScrollviewActivePages.push_back(
        corner.Box("activePage", Vec2(9), theme::kText, 5).At(dot));
    menus.homeScrollviewPassivePages.push_back(
        corner.Box("passivePage", Vec2(7), theme::kText.WithAlpha(0.35f), 4).At(dot));
    ++index;
  }
}

struct DockEntry {
  const char *name, *caption, *icon;
  Ui::Action action;
};

/// A row of tiles, narrower the more there are, so that all fit between the pages and Drive.
std::vector<Built<Button>> AddDock(const Ui& home, const std::vector<DockEntry>& entries) {
  const float count = static_cast<float>(entries.size());
  // The gaps come off first: four tiles share the room less three gaps, and none grows past
  // `kDockTile`. The lower bound of 1 keeps an empty list from dividing by zero.
  const float width =
      std::min(kDockTile, (kDockRoom - theme::kGapSmall * (count - 1)) / std::max(count, 1.f));
  auto dock = home.Row(theme::kGapSmall).Pin(edge::kBottom, 0, kDockY);
  std::vector<Built<Button>> tiles;
  for (const DockEntry& entry : entries) {
    auto tile = dock.Tile(entry.name, {width, kDockHeight}, entry.action);
    tile.Icon(entry.icon, 44, theme::kAmber).At(0, 14);
    tile.Text(entry.caption, width - 12, {15, Weight::Bold}).At(0, -30);
    tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace

void BuildHome(const Ui& ui, MainGarageManager& garage) {
  auto& menus = garage.Topic<GarageMenus>();
  auto& office = garage.Topic<DriverPanels>();
  auto& company = garage.Topic<Company>();
  auto screen = ui.Group("homeScreenParent");
  menus.homeScreenParent = screen;
  AddCompanyCard(screen, company);
  AddCareerCard(screen, garage.Topic<GarageStartUp>());

  auto home = screen.Group("homeScreenPivot").Slides({0, -40});
  menus.homeScreenPivot = home;
  AddPages(home, garage);
  const std::vector<Built<Button>> dock = AddDock(
      home, {
                {"HomeGarageBtn", "GARAGE", "directions_bus", [&] { menus.HomeGarageBtn(); }},
                {"ShowDriverPanel", "DRIVERS", "groups", [&] { office.ShowDriverPanel(); }},
                {"ShowCompanyPanel", "COMPANY", "business", [&] { company.ShowCompanyPanel(); }},
                {"ShowMapPanel", "MAP", "map", [&] { office.ShowMapPanel(); }},
            });
  auto drive = home.Primary(
      "HomeDriveBtn", "DRIVE", [&] { menus.HomeDriveBtn(); }, "play_arrow");
  drive.Size(kDriveSize.x, kDriveSize.y)
      .Round(theme::kRadius)
      .Pin(edge::kBottomRight, -kDriveRight, kDockY)
      .Keys({Key::Enter});
  // `Primary` makes the label itself, so its size is changed afterwards through the button's
  // children.
  drive.Object().GetInChildren<Label>()->fontSize = theme::kTitle.size;

  // The hint belongs to the dock's first tile, so GARAGE has to stay first in the list above. Its
  // tip is the middle of that tile's top edge, with the arrow pointing down.
  garage.Topic<GarageTutorial>()._tutorials.tutGarage =
      AddHint(dock.front(), "tutGarage", "Every company needs a bus. Open the garage!",
              {0, kDockHeight / 2}, edge::kBottom);
}

}  // namespace coachline
