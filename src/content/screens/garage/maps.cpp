// The start-point map and the missions map.

#include "content/map/map_picture.h"
#include "content/map/routes.h"
#include "content/screens/garage/garage_screens.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "garage/garage_back.h"
#include "garage/garage_exits.h"
#include "garage/garage_tutorial.h"
#include "garage/missions_map.h"
#include "garage/start_point_map.h"
#include "world/station_selection_ui.h"

namespace coachline {
namespace {

// Pins are numbered from 0 to 6, and `kStationOfPin` needs an entry for each of these numbers.
constexpr int kPinCount = 7;
/// Interface units to one unit of a route's map points: enough for the map to cover a 21:9
/// screen, which is 1707 units wide.
constexpr float kZoom = 3.0f;
constexpr float kUnitsPerMetre = kMissionsMapScale * kZoom;
constexpr Vec2 kInfoCard{300, 84};

// Seen from above: the world's x runs across the map, its z runs up, and the height is dropped.
// The world's origin is the middle of the map.
Vec2 OnMap(Vec3 point) { return Vec2(point.x, point.z) * kUnitsPerMetre; }

Built<ScrollView> AddMap(const Ui& ui, std::string name) {
  auto map = ui.Scroll(std::move(name), Vec2(0)).FullScreen().Tint(theme::kNight);
  map->horizontal = true;
  map->padding = 0;
  // Sized by the same scale as `OnMap`, so a point at `kMapHalfSize` falls exactly on the
  // picture's edge. Marks placed by `OnMap` match the picture as long as both use this scale.
  map.Picture("map", MapPicture(), Vec2(2 * kMapHalfSize * kUnitsPerMetre));
  return map;
}

void AddStationName(const Ui& ui, const std::string& name) {
  // The plate's width is estimated from the name's length, not measured: a name of 10 characters
  // gets 24 + 90 = 114, and its label 102.
  const float width = 24 + 9 * static_cast<float>(name.size());
  ui.Box("plate", {width, 26}, theme::kPanel, 13)
      .At(0, -18)
      .Value("station", width - 12, {15, Weight::Bold}, name);
}

/// A marker whose point is at its holder's origin.
void AddPinHead(const Ui& ui, std::string icon, Color color) {
  // The dark icon is 8 larger than the coloured one over it and so shows as a rim around it. The
  // order matters, since later pieces lie over earlier ones.
  ui.Icon("place", 64, theme::kNight).At(0, 26);
  ui.Icon("place", 56, color).At(0, 27);
  ui.Box("face", Vec2(24), theme::kText, 12).At(0, 33).Icon(std::move(icon), 17, theme::kNight);
}

// Adds one pin in two parts: a fixed place on the map and the pin itself, which is not placed
// here. Both lists grow by one for each call, so calling this with 0, 1, 2 and so on keeps a pin's
// number equal to its index in both.
void AddPin(const Ui& map, StartPointMap& topic, int number) {
  const Station& station = GetWorldMap().stations.at(kStationOfPin[number]);
  // The pin is kept on its place every frame, in front of the map.
  topic.mapPositions.push_back(map.Group("pinPlace").At(OnMap(station.stopZone.position)));
  auto pin = map.Group("pin");
  auto halo = pin.Box("halo", Vec2(70), theme::kAmber.WithAlpha(0.35f), 35)
                  .Outline(theme::kAmber)
                  .At(0, 28)
                  .Pulses(1.15f);
  AddStationName(pin, station.name);
  // The button is raised by 26 so that its area covers the marker. The marker's group goes down by
  // the same 26, which puts its point back on the pin's origin and so on the station.
  auto button = pin.Add<Button>(std::to_string(number), {64, 72}).At(0, 26);
  button->onClick = [&topic, number] { topic.MapSelectPinButton(number); };
  AddPinHead(button.Group().At(0, -26), "directions_bus", theme::kAmber);
  auto badge = pin.Box("badge", Vec2(24), theme::kDanger, 12).At(20, 52).Hidden();
  // The badge is hidden and its count empty at first. The station's index goes along, so the topic
  // can tell which station a pin stands for.
  topic.mapMarkers.push_back(
      {pin, halo, badge, badge.Value("count", 22, {15, Weight::Black}), kStationOfPin[number]});
}

/// A dark border just inside each edge of the map's picture, each side a piece of its own placed
/// at its point when the map opens: there are no roads beyond it.
void AddFrame(const Ui& map, RefList<GameObject>& pieces, RefList<GameObject>& points) {
  constexpr float kHalf = kMapHalfSize * kUnitsPerMetre;
  constexpr float kBand = 40;
  struct Side {
    Vec2 at;
    float turn;  // degrees, anticlockwise; the band lies below its point before turning
  };
  for (const Side& side : {Side{{0, kHalf}, 0}, Side{{kHalf, 0}, -90}, Side{{0, -kHalf}, 180},
                           Side{{-kHalf, 0}, 90}}) {
    auto point = map.Group("framePoint").At(side.at);
    // Turns the band inwards: on the right side, -90 degrees swings what was below the point to
    // its left, towards the map's middle.
    point.Object().SetLocalRotation(Euler(0, 0, side.turn));
    points.push_back(point);
    auto piece = map.Group("obstacle").Hidden();
    piece.Box("band", {2 * kHalf, kBand}, theme::kNight.WithAlpha(0.78f)).At(0, -kBand / 2);
    // The line is shorter than the band by 40 at each end. As it also lies 40 inside the edge, the
    // four lines meet at the corners without crossing.
    piece.Box("edge", {2 * kHalf - 2 * kBand, 3}, theme::kAmber.WithAlpha(0.8f)).At(0, -kBand);
    pieces.push_back(piece);
  }
}

// One group for each lock, stored in the order of the lock numbers; a lock without gates still
// gets its group, so the indices hold. The blink is on the group, which keeps all gates of one
// lock in step.
void AddRoadLocks(const Ui& map, StartPointMap& topic) {
  for (int lock = 0; lock < kRoadLockCount; ++lock) {
    auto marks = map.Group("roadLock").Fades(0.9f);
    // `Fades` has put the tween on the group, so it can be fetched and changed here: it starts
    // from 0.6 instead of invisible and runs back and forth.
    AlphaTween& blink = *marks.Object().Get<AlphaTween>();
    blink.from = 0.6f;
    blink.repeat = WidgetTween::Repeat::PingPong;
    for (const LockGate& gate : GatesOfLock(GetWorldMap(), lock)) {
      marks.Box("gate", Vec2(30), theme::kDanger, 15)
          .Outline(theme::kText)
          .At(OnMap(gate.pose.position))
          .Icon("lock", 18);
    }
    topic.RoadLocks.push_back(marks);
  }
}

StationSelectionUI& AddInfoCard(const Ui& list) {
  auto card =
      list.Tile("SelectEvent", kInfoCard, {}).Tint(theme::kRaised).Round(theme::kControlRadius);
  auto& ticket = card.Object().Add<StationSelectionUI>();
  card->onClick = [&ticket] { ticket.SelectEvent(); };
  // Built but hidden: the ticket has its label for the starting station, while the card shows just
  // the destination.
  ticket.Name = card.Value("Name", 0).Hidden();
  ticket.NameTarget =
      card.Value("NameTarget", 272).WithIcon("arrow_forward", theme::kAmber).Left().At(0, 18);
  constexpr theme::Type kFigure{16, Weight::Bold};
  ticket.meterLbl =
      card.Value("meterLbl", 96, kFigure).WithIcon("route", theme::kMuted).Left().At(-88, -18);
  ticket.passengerLbl =
      card.Value("passengerLbl", 64, kFigure).WithIcon("people", theme::kMuted).Left().At(-4, -18);
  ticket.priceLbl = card.Price(Currency::Cash, "priceLbl", 104, kFigure).Right().At(84, -18);
  return ticket;
}

Built<Stack> AddMapHeader(const Ui& ui, std::string name, std::string back, Ui::Action action,
                          std::string title) {
  // With its pivot at the left, the row starts one gap from the screen's edge and grows to the
  // right. Its middle is at half the top bar's height, -42.
  auto header = ui.Row(theme::kGapSmall, std::move(name))
                    .Pivot(edge::kLeft)
                    .Pin(edge::kTopLeft, theme::kGap, -kTopBarHeight / 2);
  header.IconButton(std::move(back), "arrow_back", std::move(action), 54).Keys({Key::Escape});
  header.Card("title", {340, 54})
      .Round(theme::kControlRadius)
      .Text(std::move(title), 312, {22, Weight::Black});
  return header;
}

// Both maps use it. The middle is 135 and 58 from the corner and the button 230 by 76, so it keeps
// 20 from both edges.
Built<Button> AddDriveButton(const Ui& ui, std::string name, Ui::Action action) {
  return ui.Primary(std::move(name), "DRIVE", std::move(action), "play_arrow")
      .Size(230, 76)
      .Pin(edge::kBottomRight, -135, 58)
      .Keys({Key::Enter});
}

/// Says what the map's marks mean.
void AddLegend(const Ui& screen) {
  auto legend = screen.Sheet("legend", theme::kGapSmall).Pin(edge::kBottomLeft, 176, 96);
  constexpr theme::Type kLine{15, Weight::Medium};
  const auto row = [&](std::string text) {
    auto line = legend.Row(theme::kGapSmall);
    // A clear square of one size holds each mark, so the lines of text start at the same place
    // though the marks are 30, 24 and 26 wide. The marks copy the look of the pins, badges and
    // gates on the map and have to change with them.
    auto mark = line.Box("mark", Vec2(30), kClear);
    return std::pair{mark, line.Text(std::move(text), 236, kLine).Left()};
  };
  auto [station, stationText] = row("A station: tap it for its routes");
  station.Icon("place", 30, theme::kAmber);
  auto [routes, routesText] = row("Routes that leave from there");
  routes.Box("badge", Vec2(24), theme::kDanger, 12).Value("count", 22, {15, Weight::Black}, "3");
  auto [lock, lockText] = row("A road that opens at a later level");
  lock.Box("gate", Vec2(26), theme::kDanger, 13).Outline(theme::kText).Icon("lock", 16);
}

}  // namespace

// What is added later lies over what came before: the road locks are lowest on the map, then the
// frame, the pins and the routes' panel. The header, the legend and the Drive button hang on the
// screen itself and so do not scroll with the map.
void BuildStartPointMap(const Ui& ui, MainGarageManager& garage) {
  auto& topic = garage.Topic<StartPointMap>();
  auto screen = ui.Screen("modesMapParent");
  topic.modesMapParent = screen;
  auto map = AddMap(screen, "mapScrollView");
  topic.mapScrollView = map;
  AddTopShade(screen);
  AddRoadLocks(map, topic);
  AddFrame(map, topic.missionMapSelectedObstacles, topic.framePointsSelected);
  for (int number = 0; number < kPinCount; ++number) AddPin(map, topic, number);

  auto info = map.Screen("MapInfoPanel");
  topic.MapInfoPanel = info;
  auto routes = info.Scroll("mapInfoScrollView", {kInfoCard.x + 16, 284}).At(270, -70);
  topic.mapInfoScrollView = routes;
  // The column is made once, when the handler is created, and every call adds a card to it. The
  // return type is written out because a lambda would otherwise return a copy of the ticket
  // instead of the one on the card.
  topic.makeCard =
      [column = routes.Column(theme::kGapSmall).Pivot(edge::kTop)]() -> StationSelectionUI& {
    return AddInfoCard(column);
  };

  topic.mapLeftUpPanel = AddMapHeader(
      screen, "mapLeftUpPanel", "BackButton", [&] { garage.Topic<GarageBack>().BackButton(); },
      "CHOOSE YOUR START");
  AddLegend(screen);
  topic.mapInfoDrive = AddDriveButton(screen, "MapDriveButton",
                                      [&] { garage.Topic<GarageExits>().MapDriveButton(); });
}

void BuildMissionsMap(const Ui& ui, MainGarageManager& garage) {
  auto& topic = garage.Topic<MissionsMap>();
  auto screen = ui.Screen("missionMapParent").Layer(kPageLayer);
  topic.missionMapParent = screen;
  auto map = AddMap(screen, "mapScrollViewMission");
  topic.mapScrollViewMission = map;
  // The topic gets the same zoom that the picture and the markers are built with.
  topic.mapZoom = kZoom;
  // The wide coloured track is added before the narrow line and lies under it, 11 against 5, so 3
  // of the track show on either side of the light.
  auto track = map.Add<UiLine>("routeTrack").Tint(theme::kSelected);
  track->width = 11;
  topic.routeTrack = track;
  auto line = map.Add<UiLine>("UILine").Tint(theme::kText);
  line->width = 5;
  // Half the pattern lit, fading in towards its end: scrolled, the light runs down the route.
  line->texture = Texture::Painted(128, 4, [](Canvas& c) {
    c.Rect(64, 0, 64, 4, Brush::Linear({64, 0}, kClear, {128, 0}, kWhite));
  });
  topic.UILine = line;
  AddFrame(map, topic.missionMapObstacles, topic.framePoints);
  // Two lists filled in the order of the stations: a fixed place on the map and the name that goes
  // with it. One index serves both and is the station's own.
  for (const Station& station : GetWorldMap().stations) {
    topic.missionMapMarkers.push_back(
        map.Group("stationPlace").At(OnMap(station.stopZone.position)));
    // Its name follows the marker every frame.
    auto name = map.Group("station");
    AddStationName(name, station.name);
    topic.missionMapPositions.push_back(name);
  }
  topic.startMarker = map.Group("startMarker");
  AddPinHead(Ui(*topic.startMarker), "directions_bus", theme::kAmber);
  topic.destinationMarker = map.Group("destinationMarker");
  AddPinHead(Ui(*topic.destinationMarker), "flag", theme::kDanger);
  auto arrow = map.Box("missionArrow", Vec2(34), theme::kText, 17).Outline(theme::kSelected, 3);
  arrow.Icon("navigation", 22, theme::kSelected).At(0, 1);
  topic.missionArrow = arrow;

  // A screen beside the map's, not inside it, so the topic can show or hide the two apart. Built
  // later on the same layer, it lies over the map.
  auto nav = ui.Screen("missionNavParent").Layer(kPageLayer);
  topic.missionNavParent = nav;
  AddMapHeader(
      nav, "header", "BackMissionMapButton", [&] { topic.BackMissionMapButton(); }, "YOUR ROUTE");
  auto summary = nav.Sheet("summary", theme::kGapSmall).Pin(edge::kBottomLeft, 176, 126);
  topic.missionNameSC = summary.Value("missionNameSC", 272, theme::kBody)
                            .WithIcon("trip_origin", theme::kAmber)
                            .Left();
  topic.missionNameSCTarget = summary.Value("missionNameSCTarget", 272, theme::kHeading)
                                  .WithIcon("place", theme::kDanger)
                                  .Left();
  summary.Box("rule", {272, 1}, theme::kEdge);
  topic.missionDistanceSC = summary.Stat("missionDistanceSC", "DISTANCE", 272, "route");
  topic.missionPassengerSC = summary.Stat("missionPassengerSC", "PASSENGERS", 272, "people");
  topic.missionDPriceSC =
      summary.Stat("missionDPriceSC", "FARE", 272, "payments").Tint(theme::kCash);
  auto drive = AddDriveButton(nav, "SelectedMapDriveButton",
                              [&] { garage.Topic<GarageExits>().SelectedMapDriveButton(); });
  // The tip is the middle of the Drive button's top edge, half its height of 76.
  garage.Topic<GarageTutorial>()._tutorials.tutStartMap =
      AddHint(drive, "tutStartMap", "Your passengers are waiting!", {0, 38}, edge::kBottom);
}

}  // namespace coachline
