#include "content/screens/garage/garage_screens.h"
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
constexpr float kDockTile = 108;
constexpr float kCardsY = -kTopBarHeight - 44;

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
  auto corner = home.Group("pages").Pin(edge::kBottomLeft, 12 + kWidth / 2, kDockY);
  auto view = corner.Scroll("homeScrollview", {kWidth, kDockHeight + 8}, true);
  menus.homeScrollview = view;
  view->padding = 4;
  view->momentum = false;
  view->onDragFinished = [&] { menus.HomeScrollviewDragFinished(); };
  float index = 0;
  for (const auto& page : pages) {
    auto tile = view.Tile(page.name, {kWidth - 8, kDockHeight}, page.action)
                    .Tint(page.color)
                    .At(index * kWidth, 0);
    tile.Icon(page.icon, 46).At(-66, 8);
    tile.Text(page.caption, 0, {18, Weight::Black}).Size(130, 50).Left().At(32, 8);
    const Vec2 dot((index - 1.5f) * 16, -38);
    menus.homeScrollviewActivePages.push_back(
        corner.Box("activePage", Vec2(9), theme::kText, 5).At(dot));
    menus.homeScrollviewPassivePages.push_back(
        corner.Box("passivePage", Vec2(7), theme::kText.WithAlpha(0.35f), 4).At(dot));
    ++index;
  }
}

Built<Button> AddDockTile(const Ui& dock, std::string name, std::string caption, std::string icon,
                          Ui::Action action) {
  auto tile = dock.Tile(std::move(name), {kDockTile, kDockHeight}, std::move(action));
  tile.Icon(std::move(icon), 44, theme::kAmber).At(0, 14);
  tile.Text(std::move(caption), kDockTile - 12, {15, Weight::Bold}).At(0, -30);
  return tile;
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
  auto dock = home.Row(theme::kGapSmall).Pin(edge::kBottom, 0, kDockY);
  auto garageTile = AddDockTile(dock, "HomeGarageBtn", "GARAGE", "directions_bus",
                                [&] { menus.HomeGarageBtn(); });
  AddDockTile(dock, "ShowDriverPanel", "DRIVERS", "groups", [&] { office.ShowDriverPanel(); });
  AddDockTile(dock, "ShowCompanyPanel", "COMPANY", "business", [&] { company.ShowCompanyPanel(); });
  AddDockTile(dock, "ShowMapPanel", "MAP", "map", [&] { office.ShowMapPanel(); });
  auto drive = home.Primary(
      "HomeDriveBtn", "DRIVE", [&] { menus.HomeDriveBtn(); }, "play_arrow");
  drive.Size(213, kDockHeight)
      .Round(theme::kRadius)
      .Pin(edge::kBottomRight, -122, kDockY)
      .Keys({Key::Enter});
  drive.Object().GetInChildren<Label>()->fontSize = theme::kTitle.size;

  garage.Topic<GarageTutorial>()._tutorials.tutGarage =
      AddHint(garageTile, "tutGarage", "Every company needs a bus. Open the garage!",
              {0, kDockHeight / 2}, edge::kBottom);
}

}  // namespace coachline
