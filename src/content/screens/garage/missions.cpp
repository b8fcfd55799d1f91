/*
 * Builds the mission list: a panel for the career level at the left, a list of route tickets
 * beside it, tabs that switch between list and map, and the dialog for a new level. Each level has
 * its own grid and its own stage in the panel, all hidden at first and stored in the list topic's
 * pages. Tickets are not made here: the topic receives `AddTicket` and can call it for a page and
 * a route. A press on a ticket goes to the component on that ticket, which carries it on.
 */
#include "content/map/map_picture.h"
#include "content/map/routes.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/garage_start_up.h"
#include "garage/garage_tutorial.h"
#include "garage/mission_list.h"
#include "garage/start_point_map.h"
#include "world/station_selection_ui.h"

namespace coachline {
namespace {

constexpr Vec2 kTicket{690, 143};
constexpr Vec2 kListSize{710, 560};
// A ticket is 143 high, so neighbours are 12 apart.
constexpr float kTicketPitch = 155;
// Puts the list at -248 to 462. The level panel covers -462 to -262, so the two together are
// centred on the screen.
constexpr float kListX = 107;
constexpr float kListY = -72;

/// The piece of the map round a route, with the route on it.
void AddRoutePicture(const Ui& card, RouteTriple triple) {
  constexpr float kSide = 123;
  const std::vector<Vec2> points =
      GetRoutes().From(triple.station, triple.level).at(triple.route)->MapPoints();
  // Starts from the route's first point, not from an empty rectangle, which would pull the map's
  // origin into the bounds. The route needs points that differ, since `front()` and the later
  // division by `extent` rest on them.
  Rect bounds{points.front(), points.front()};
  for (Vec2 point : points) bounds = bounds.Union({point, point});
  // The longer side plus 30 percent, used for both directions so the piece stays square. A route
  // of 200 by 100 gives 260; drawn at 123 / 260, its long side takes about 95 of the 123 units and
  // leaves 14 at each end.
  const float extent = std::max(bounds.Size().x, bounds.Size().y) * 1.3f;
  // Route points are in map units; dividing by the scale turns them into metres, as the picture's
  // lookup takes a world position.
  const Vec2 middle = bounds.Centre() / kMissionsMapScale;

  auto picture = card.Picture("routePicture", MapPicture(), Vec2(kSide)).Round(10).At(-262, 0);
  picture->uv = Rect::Around(MapPictureUv({middle.x, 0, middle.y}),
                             Vec2(extent / kMissionsMapScale / (2 * kMapHalfSize)));
  auto line = picture.Add<UiLine>("route").Tint(theme::kSelected);
  line->width = 4;
  for (Vec2 point : points) {
    const Vec2 at = (point - bounds.Centre()) * (kSide / extent);
    // Drops points within 5 units of the last one kept, which are too close to matter at this
    // size. The first is always kept, and both marks below use the kept points, so they sit on the
    // ends of the drawn line.
    if (line->points.empty() || Distance(at, line->points.back()) > 5) line->points.push_back(at);
  }
  picture.Box("start", Vec2(11), theme::kText, 6)
      .Outline(theme::kSelected, 3)
      .At(line->points.front());
  picture.Box("end", Vec2(13), theme::kDanger, 7).Outline(theme::kText).At(line->points.back());
}

// Builds one ticket and returns its component with its select button. The texts are left empty for
// the component to fill. It sits on the card's own object, so the button's reference to it lasts
// as long as the card.
MissionList::Card AddTicket(GameObject& page, RouteTriple triple) {
  auto card = Ui(page).Card("ticket", kTicket).Tint(theme::kDialog);
  auto& ticket = card.Object().Add<StationSelectionUI>();
  ticket.ticketSprite = card.Box("ticketSprite", {6, kTicket.y - 32}, theme::kMuted, 3).At(-336, 0);
  AddRoutePicture(card, triple);
  ticket.Name = card.Value("Name", 350, theme::kBody)
                    .WithIcon("trip_origin", theme::kMuted)
                    .Left()
                    .At(-8, 46);
  ticket.NameTarget = card.Value("NameTarget", 350, theme::kHeading)
                          .WithIcon("place", theme::kAmber)
                          .Left()
                          .At(-10, 14);
  const auto caption = [&](std::string text, float x) {
    card.Text(std::move(text), 112, {13, Weight::Bold, theme::kMuted}).Left().At(x, -22);
  };
  caption("DISTANCE", -125);
  caption("PASSENGERS", -13);
  caption("FARE", 107);
  ticket.meterLbl = card.Value("meterLbl", 108).Left().At(-127, -46);
  ticket.passengerLbl = card.Value("passengerLbl", 112).Left().At(-13, -46);
  ticket.priceLbl = card.Price(Currency::Cash, "priceLbl", 120, theme::kStrong).Left().At(111, -46);
  auto select = card.Primary("SelectEvent", "SELECT", [&ticket] { ticket.SelectEvent(); })
                    .Size(156, 64)
                    .At(253, 0);
  // The button's own label, handed over so that the ticket can change the word SELECT.
  ticket.startLbl = select.Object().GetInChildren<Label>();
  ticket.greySprites = {select, ticket.priceLbl};
  return {ticket, select};
}

void AddLevelPanel(const Ui& view, MainGarageManager& garage) {
  auto& list = garage.Topic<MissionList>();
  auto panel = view.Card("level", {200, kListSize.y - 16}).Tint(theme::kDialog).At(-362, kListY);
  // The stages lie on top of each other in one place, so one at a time is meant to be visible. The
  // level's number, the arrows and the percentage are built once, outside the stages, and stay
  // when the stage changes.
  for (MissionList::Page& page : list.pages) {
    auto stage = panel.Group("stage").Hidden();
    page.stage = stage;
    auto medal = stage.Box("gradient", Vec2(128), theme::kAmber, 64).At(0, 166);
    medal->bottomShade = 0.7f;
    medal.Icon("emoji_events", 76, theme::kNight);
    page.gradient = medal;
    page.stageLabel = stage.Value("stageLabel", 172, theme::kTitle).At(0, -100);
  }
  list.missionLeftLevel = panel.Value("missionLeftLevel", 172, {44, Weight::Black}).At(0, 60);
  panel.IconButton("MissionsLeftButton", "chevron_left", [&] { list.MissionsLeftButton(); })
      .Size(80, 54)
      .At(-44, -8)
      .Keys({Key::Left});
  panel.IconButton("MissionsRightButton", "chevron_right", [&] { list.MissionsRightButton(); })
      .Size(80, 54)
      .At(44, -8)
      .Keys({Key::Right});
  panel.Text("ROUTES", 172, theme::kCaption).At(0, -134);
  garage.Topic<GarageStartUp>().missionCompPerc =
      panel.Value("missionCompPerc", 172, theme::kTitle).At(0, -194);
  panel.Text("CAREER", 172, theme::kCaption).At(0, -228);
}

}  // namespace

void BuildMissionList(const Ui& ui, MainGarageManager& garage) {
  auto& list = garage.Topic<MissionList>();
  auto screen = ui.Screen("modesMissionParent");
  list.modesMissionParent = screen;
  auto selection = screen.Group("missionSelectionParent");
  list.missionSelectionParent = selection;
  auto view = selection.Group("selectedListParent");
  list.selectedListParent = view;
  view.Box("backdrop", Vec2(0), theme::kNight.WithAlpha(0.7f)).FullScreen();
  AddLevelPanel(view, garage);

  auto scroll = view.Scroll("missionUIParent", kListSize).At(kListX, kListY);
  list.missionUIParent = scroll;
  scroll->interactable = false;
  for (int level = 0; level < MissionList::kPageCount; ++level) {
    // One column of cells, hung from its top so that it grows downwards as tickets are added. The
    // cell's height includes the gap between tickets.
    list.pages[level].cards = scroll.Cells(std::to_string(level), 1, {kTicket.x, kTicketPitch})
                                  .Pivot(edge::kTop)
                                  .Hidden();
  }
  list.makeCard = AddTicket;
  // The tip lies just over the first ticket's button. The list's top is at -72 + 280 = 208, the
  // first cell's middle at about 130, and the button reaches 32 higher, to about 162.
  garage.Topic<GarageTutorial>()._tutorials.tutChooseSpawn =
      AddHint(view, "tutChooseSpawn", "Choose your first route", {345, 164}, edge::kBottom);

  // Over the list's left edge, which leaves room above the first card's button for the hint.
  constexpr float kTabsX = kListX - kListSize.x / 2 + 172;
  // The tabs hang on the screen, not on the selection, so they can stay in view while the list is
  // hidden. With `kTabsX` = 107 - 355 + 172 = -76, two tabs of 168 start about at the list's left
  // edge.
  auto tabs = screen.Row(theme::kGapSmall, "modesUpRightParent")
                  .Pin(edge::kTop, kTabsX, -kTopBarHeight - 30);
  list.modesUpRightParent = tabs;
  list.selectedListButtonParent =
      tabs.Secondary(
              "SelectListViewMission", "LIST", [&] { list.SelectListViewMission(); }, "list")
          .Size(168, 50);
  list.selectedMapListButtonParent =
      tabs.Secondary(
              "SelectMapListViewMission", "MAP",
              [&] { garage.Topic<StartPointMap>().SelectMapListViewMission(); }, "map")
          .Size(168, 50);
  list.activeTabColor = theme::kSelected;
  list.passiveTabColor = theme::kRaised;

  auto levelUp = ui.Dialog("NewLevelUnlockUi", "NEW LEVEL!", "emoji_events");
  list.NewLevelUnlockUi = levelUp;
  list.LevelUnlockUiLvl = levelUp.Value("LevelUnlockUiLvl", 200, theme::kHuge).Tint(theme::kAmber);
  // The amount is fixed text and is not read from a topic.
  levelUp.Price(Currency::Diamond)->text = "+10";
  levelUp.Primary("DisableUnlockLevelPanel", "CONTINUE", [&] { list.DisableUnlockLevelPanel(); })
      .Keys({Key::Escape});
}

}  // namespace coachline
