/*
 * Builds every widget of the driver screens once: the roster with its dialogs, the three route
 * screens and the markers on the map. Each card builder puts a DriverProperties on the card and
 * stores there the labels it makes, without filling them in. Lists that repeat a card are handed
 * to DriverPanels as a parent paired with a builder, so no driver's card is made while the pages
 * are laid out. Button handlers run long after these functions return, so they reach DriverPanels
 * and other topics by reference and copy whatever is local.
 */
#include "content/screens/garage/garage_screens.h"
#include "garage/driver_panels.h"
#include "garage/fleet.h"
#include "garage/garage_exits.h"
#include "garage/missions_map.h"
#include "garage/start_point_map.h"

namespace coachline {
namespace {

// The offsets inside the cards assume this height. Half of 350 is 175, so a button centred at -130
// has 45 left to the bottom edge.
constexpr Vec2 kTripCard{213, 350};
constexpr theme::Type kSmall{16, Weight::Medium, theme::kMuted};

/// Stands in for a driver's whereabouts while they are free, so a card always says something.
class FreeWhileEmpty : public Component {
 public:
  // Both references are used without a check in Update, so whoever adds this component has to set
  // them straight away.
  Ref<Label> whereabouts;
  Ref<GameObject> free;

  // Compares on each update, so code that writes the whereabouts need not know about the line. The
  // component sits on the card and not on the line it toggles, so it isn't switched off together
  // with that line.
  void Update() override { free->SetActive(whereabouts->text.empty()); }
};

// The component belongs to the card's object, so the returned reference is good for as long as the
// card exists. The picture starts without an image.
DriverProperties& AddFace(const Ui& card, float size, Vec2 at) {
  auto& driver = card.Object().Add<DriverProperties>();
  driver.avatarLbl = card.Picture("avatarLbl", {}, Vec2(size)).At(at);
  return driver;
}

// The two kinds of card fill different fields: an offer has a commisionLbl and no wheresGoLbl, a
// hired driver's card the reverse.
DriverProperties& AddRosterCard(GameObject& list, DriverPanels& panels, bool offer) {
  auto card =
      Ui(list).Tile(offer ? "HireDetails" : "ShowDetails", {288, 118}, {}).Tint(theme::kRaised);
  DriverProperties& driver = AddFace(card, 92, {-86, 0});
  // The driver is looked up at the tap, not here, because the card is built before anyone has been
  // assigned to it.
  card->onClick = [&panels, &driver, offer] {
    offer ? panels.ShowHireDetailsDriver(driver.driver) : panels.ShowDetailsDriver(driver.driver);
  };
  driver.nameLbl = card.Value("nameLbl", 160).Left().At(52, 30);
  driver.ageLbl = card.Value("ageLbl", 70, kSmall).WithIcon("cake").Left().At(7, 0);
  driver.speedLbl = card.Value("speedLbl", 80, kSmall).WithIcon("speed").Left().At(86, 0);
  if (offer) {
    driver.commisionLbl =
        card.Price(Currency::Cash, "commisionLbl", 160, theme::kStrong).Left().At(52, -30);
  } else {
    // Where the driver is now, empty while free; the chevron says the card opens.
    driver.wheresGoLbl =
        card.Value("wheresGoLbl", 168, {14, Weight::Bold, theme::kAmber}).Left().At(46, -32);
    // The whereabouts and the free line share one spot at (46, -32). This component keeps them
    // from being drawn over each other.
    auto& status = card.Object().Add<FreeWhileEmpty>();
    status.whereabouts = driver.wheresGoLbl;
    status.free = card.Text("Free for a route", 168, {14, Weight::Bold, theme::kCash})
                      .WithIcon("check_circle")
                      .Left()
                      .At(46, -32);
  }
  card.Icon("chevron_right", 28, theme::kMuted).At(128, 0);
  return driver;
}

// Without `away`, returningTimeLbl and wheresGoLbl are left unassigned, so code that fills a
// details dialog has to know which kind it holds.
DriverProperties& AddDetails(const DialogUi& dialog, bool away) {
  DriverProperties& driver = AddFace(dialog, 120, Vec2(0));
  driver.nameLbl = dialog.Value("nameLbl", dialog.innerWidth, theme::kTitle);
  auto figures = dialog.Sheet("figures", theme::kGapSmall).Tint(theme::kWell);
  driver.ageLbl = figures.Stat("ageLbl", "Age", 440, "cake");
  driver.speedLbl = figures.Stat("speedLbl", "Speed", 440, "speed");
  driver.salaryLbl = figures.Stat("salaryLbl", "Salary", 440, "account_balance_wallet");
  driver.commisionLbl =
      figures.Stat("commisionLbl", "Hiring fee", 440, "payments").Tint(theme::kCash);
  if (!away) return driver;
  driver.returningTimeLbl =
      figures.Stat("returningTimeLbl", "Back in", 440, "schedule").Tint(theme::kAmber);
  driver.wheresGoLbl = figures.Value("wheresGoLbl", 440, kSmall);
  return driver;
}

void AddRoster(const Ui& ui, DriverPanels& panels) {
  auto page = AddPage(ui, "driverParent");
  panels.driverParent = page;
  // Stores the grid and its card builder together in `list`. The inner lambda outlives this call,
  // so it copies `offers`, while `panels` refers to an object that exists outside this function.
  const auto addList = [&](std::string name, DriverPanels::CardList& list, bool offers) {
    auto view = page.Scroll(std::move(name), {920, 540}).At(0, -84);
    // Half of the view's height of 540 is 270, so the grid hangs from the top edge and grows
    // downwards. Three columns of 300 take 900 of the 920, and a card of 288 by 118 leaves a gap
    // of 12 in its cell.
    list = {view.Cells("cards", 3, {300, 130}).Pivot(edge::kTop).At(0, 270),
            [&panels, offers](GameObject& parent) -> DriverProperties& {
              return AddRosterCard(parent, panels, offers);
            }};
    return view;
  };
  // The two lists lie in the same place, so one of them has to start hidden; the job offers are
  // seen first.
  auto mine = addList("myDriversParent", panels.hired, false).Hidden();
  auto offers = addList("offersParent", panels.jobOffers, true);
  // Parented to the list's own object, so it comes and goes with the MY DRIVERS tab.
  panels.noDriversNotice = Ui(mine.Object())
                               .Text("You have no drivers yet. Hire one from the job offers.", 800)
                               .Tint(theme::kMuted)
                               .At(0, 60);
  Ui(mine.Object())
      .Text("Tap a driver for their details. Send one out from a route's page.", 800, kSmall)
      .WithIcon("touch_app")
      .At(0, -240);
  // Copies both handles, since the tabs call this after the local variables are gone.
  const auto show = [=](bool own) {
    mine.Object().SetActive(own);
    offers.Object().SetActive(!own);
  };
  page.Tabs({{"JobOffersTab", "JOB OFFERS", [show] { show(false); }, "person_add"},
             {"MyDriversTab", "MY DRIVERS", [show] { show(true); }, "groups"}},
            260)
      .At(0, 228);

  auto hire = ui.Dialog("hireSelectedDriver", "");
  panels.hireSelectedDriver = AddDetails(hire, false);
  hire.Secondary("HideHireDetails", "BACK", [&] { panels.HideHireDetailsDriver(); });
  hire.Primary(
      "Hire", "HIRE", [&] { panels.Hire(); }, "person_add");
  // One pass builds the dialog for a driver at home, the other, with `away` true, the one that
  // also shows the return time. `card` is bound anew in each pass, so each DISMISS button acts on
  // the driver of its own dialog, while BACK is the same call in both.
  for (const bool away : {false, true}) {
    auto details = ui.Dialog(away ? "atWorkSelectedDriver" : "showSelectedDriver", "");
    DriverProperties& card = AddDetails(details, away);
    (away ? panels.atWorkSelectedDriver : panels.showSelectedDriver) = card;
    details.Secondary("HideShowDetails", "BACK", [&] { panels.HideDetailsDriver(); });
    details
        .Secondary(
            "Dismiss", "DISMISS", [&] { panels.Dismiss(card); }, "person_remove")
        .Tint(theme::kDanger);
  }
  auto poor = ui.Dialog("notHaveMoneyPanel", "NOT ENOUGH CASH", "payments");
  panels.notHaveMoneyPanel = poor;
  poor.Primary("HideNotHaveMoneyPanel", "OK", poor.Hide()).Keys({Key::Escape});
}

// The part that the offer and at-work cards have in common; the callers add what goes below the
// name. The face sits at the same height as the picture on the owner's card, so that a mixed row
// lines up.
DriverProperties& AddTripCard(const Ui& card) {
  DriverProperties& driver = AddFace(card, 120, {0, 94});
  driver.nameLbl = card.Value("nameLbl", 190).At(0, 12);
  return driver;
}

// Four cards of 213 with three gaps of 12 take 888 of the 920, so a fifth makes the row scroll.
Built<Stack> AddCardRow(const Ui& page) {
  return page.Scroll("cards", {920, 380}, true).At(0, 10).Row(12);
}

// The row starts with two fixed cards, the owner's and the one for no free driver. Drivers' cards
// are added to the same row later, by the builder stored in routeOffers.
void AddRouteOffers(const Ui& page, MainGarageManager& garage) {
  auto& panels = garage.Topic<DriverPanels>();
  page.Text("WHO DRIVES THIS ROUTE?", 800, theme::kTitle)
      .WithIcon("groups", theme::kAmber)
      .At(0, 272);
  page.Text("Drive it yourself or send a hired driver in a free bus.", 800)
      .Tint(theme::kMuted)
      .At(0, 232);
  // Shares its centre with the card row and is 20 wider and 4 higher, so it shows as a frame. Move
  // the two together.
  page.Box("well", {940, 384}, theme::kWell, theme::kRadius).At(0, 10);
  auto row = AddCardRow(page);
  auto own = row.Card("owner", kTripCard).Tint(theme::kDialog).Outline(theme::kAmber);
  panels.routeOwnerLogo = own.Picture("routeOwnerLogo", {}, Vec2(120)).At(0, 94);
  panels.routeOwnerLbl = own.Value("routeOwnerLbl", 190).At(0, 12);
  own.Text("OWNER", 190, theme::kCaption).At(0, -50);
  own.Primary(
         "ChooseDriver", "DRIVE", [&] { garage.Topic<GarageExits>().SelectedMapDriveButton(); },
         "play_arrow")
      .Width(185)
      .At(0, -130);
  auto free = row.Card("noFreeDriver", kTripCard).Tint(theme::kPanel).Outline(theme::kEdge);
  panels.noFreeDriverCard = free;
  free.Box("ring", Vec2(120), theme::kWell, 60).At(0, 94);
  free.Icon("person_add", 64, theme::kMuted).At(0, 94);
  free.Text("NO DRIVER FREE", 190, theme::kStrong).At(0, 12);
  free.Paragraph("Hire drivers on the DRIVERS page and they take routes for you.", 185, kSmall)
      .At(0, -52);
  // The parent is the row that already holds the two fixed cards, so emptying it entirely would
  // take those away too.
  panels.routeOffers = {
      row, [&](GameObject& parent) -> DriverProperties& {
        auto card = Ui(parent).Card("offer", kTripCard).Tint(theme::kDialog);
        DriverProperties& driver = AddTripCard(card);
        card.IconButton(
                "LeftSelectBus", "chevron_left", [&] { panels.SelectBus(driver, -1); }, 44)
            .At(-76, -50);
        card.IconButton(
                "RightSelectBus", "chevron_right", [&] { panels.SelectBus(driver, 1); }, 44)
            .At(76, -50);
        driver.busNameLbl =
            card.Value("busNameLbl", 0, {16, Weight::Bold}).Size(102, 44).At(0, -50);
        // Whether SEND can be pressed is worked out once, while the card is built, from the buses
        // that are free at that moment.
        card.Primary(
                "SendToWork", "SEND", [&] { panels.SendToWork(driver); }, "send")
            .Width(185)
            .At(0, -130)
            ->interactable = !garage.Topic<Fleet>().notWorkedCar.empty();
        return driver;
      }};
  // This line of text is held by Fleet, not by DriverPanels. The well ends at 10 - 192 = -182, so
  // at -206 the text falls between it and the HOME button at -280.
  garage.Topic<Fleet>().NotHaveBusPanel =
      page.Text("All your buses are out on routes.", 800).Tint(theme::kAmber).At(0, -206);
}

// Has no buttons and so needs nothing but its parent, which lets it be passed as a plain function
// where the offer card needs a lambda.
DriverProperties& AddAtWorkCard(GameObject& parent) {
  auto card = Ui(parent).Card("trip", kTripCard).Tint(theme::kDialog);
  DriverProperties& driver = AddTripCard(card);
  driver.busNameLbl = card.Value("busNameLbl", 190, kSmall).WithIcon("directions_bus").At(0, -22);
  driver.wheresGoLbl = card.Value("wheresGoLbl", 0, {16, Weight::Bold}).Size(190, 60).At(0, -72);
  driver.returningTimeLbl = card.Value("returningTimeLbl", 190, theme::kHeading)
                                .Tint(theme::kAmber)
                                .WithIcon("schedule")
                                .At(0, -136);
  return driver;
}

// salaryLbl stands under FARE here but under Salary in the details dialogs, so the same field
// takes a different figure depending on the card.
DriverProperties& AddReturnedCard(GameObject& parent) {
  auto card = Ui(parent).Card("return", {860, 110}).Tint(theme::kDialog);
  DriverProperties& driver = AddFace(card, 86, {-372, 0});
  driver.nameLbl = card.Value("nameLbl", 400).Left().At(-112, 28);
  driver.wheresGoLbl = card.Value("wheresGoLbl", 400, kSmall).Left().At(-112, 0);
  driver.busNameLbl =
      card.Value("busNameLbl", 400, kSmall).WithIcon("directions_bus").Left().At(-112, -27);
  auto money = card.Column(theme::kGapSmall).At(270, 0);
  driver.salaryLbl = money.Stat("salaryLbl", "FARE", 270).Tint(theme::kCash);
  driver.lossMoneyLbl = money.Stat("lossMoneyLbl", "Expenses", 270).Tint(theme::kDanger);
  return driver;
}

// The ring is 62 wide and the face 58, which leaves a rim of 2. The plate's lower edge is at 70 -
// 33 = 37, clear of the ring's top at 31.
DriverProperties& AddMapAvatar(GameObject& parent) {
  auto marker = Ui(parent).Group("driver");
  marker.Box("ring", Vec2(62), theme::kText, 31)->shadow = 10;
  DriverProperties& driver = AddFace(marker, 58, Vec2(0));
  auto plate = marker.Box("plate", {220, 66}, theme::kPanel, 12).At(0, 70);
  // Name and time share the upper line: the name spans -100 to 16 and the time 18 to 100. Widening
  // either makes them overlap.
  driver.nameLbl = plate.Value("nameLbl", 116, {16, Weight::Bold}).Left().At(-42, 15);
  driver.returningTimeLbl =
      plate.Value("returningTimeLbl", 82, {16, Weight::Bold, theme::kAmber}).Right().At(59, 15);
  driver.wheresGoLbl = plate.Value("wheresGoLbl", 200, kSmall).At(0, -13);
  return driver;
}

// Three screens under one parent; which of them is seen is left to DriverPanels. The parent is one
// layer below the dialogs, so that a dialog can still open over it.
void AddRoutePages(const Ui& ui, MainGarageManager& garage) {
  auto& panels = garage.Topic<DriverPanels>();
  auto pages = AddPage(ui, "routeParent").Layer(theme::kDialogLayer - 1);
  panels.routeParent = pages;
  const auto addClose = [&](const Ui& page) {
    page.Secondary(
            "HideRoutePanel", "HOME", [&] { panels.HideRoutePanel(); }, "home")
        .Width(260)
        .At(0, -280)
        .Keys({Key::Escape});
  };
  auto offers = pages.Screen("routeAltParent");
  panels.routeAltParent = offers;
  AddRouteOffers(offers, garage);
  addClose(offers);

  auto atWork = pages.Screen("routeSTParent");
  panels.routeSTParent = atWork;
  atWork.Text("ON A ROUTE", 800, theme::kTitle).At(0, 250);
  panels.atWork = {AddCardRow(atWork), AddAtWorkCard};
  panels.checkYourDriversPanel =
      atWork.Text("Follow your drivers on the map of the home screen.", 800)
          .WithIcon("map", theme::kAmber)
          .At(0, -206)
          .Hidden();
  auto leave = atWork.Row(theme::kGapSmall).At(0, -280);
  leave
      .Secondary(
          "HideRoutePanel", "HOME", [&] { panels.HideRoutePanel(); }, "home")
      .Width(260)
      .Keys({Key::Escape});
  leave
      .Primary(
          "CheckOnMap", "SEE ON MAP", [&] { panels.CheckOnMap(); }, "map")
      .Width(260);

  auto back = pages.Screen("routeRTParent");
  panels.routeRTParent = back;
  back.Text("YOUR DRIVERS ARE BACK", 800, theme::kTitle).At(0, 250);
  // The column starts 8 below the top of the view, which leaves 412. Three returns take 3 * 110 +
  // 2 * 10 = 350, and a fourth makes the list scroll.
  panels.returned = {
      back.Scroll("returns", {900, 420}).At(0, -10).Column(10).Pivot(edge::kTop).At(0, 202),
      AddReturnedCard};
  // This is the screen's only button and it also answers Escape, so leaving the screen and
  // collecting are the same step.
  back.Primary(
          "HideReturnedDrivers", "COLLECT", [&] { panels.HideReturnedDrivers(); }, "payments")
      .Width(300)
      .At(0, -280)
      .Keys({Key::Escape});
}

}  // namespace

// Call this after the start point map and the missions map have been built: mapScrollView and
// missionNavParent are dereferenced here, and mapZoom is read.
void BuildDriverPages(const Ui& ui, MainGarageManager& garage) {
  auto& panels = garage.Topic<DriverPanels>();
  garage.Topic<DriversManager>();
  AddRoster(ui, panels);
  AddRoutePages(ui, garage);
  // The markers are children of the map's scrolled content, so they move along with the map.
  panels.onMap = {
      garage.Topic<StartPointMap>().mapScrollView->Content().AddChild("mapDriversPanel"),
      AddMapAvatar};
  panels.mapZoom = garage.Topic<MissionsMap>().mapZoom;
  Ui(*garage.Topic<MissionsMap>().missionNavParent)
      .Secondary(
          "ShowRoutePanel", "SEND A DRIVER", [&] { panels.ShowRoutePanel(); }, "groups")
      .Size(250, 76)
      .Pin(edge::kBottomRight, -391, 58);
}

}  // namespace coachline
