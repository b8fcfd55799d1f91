/*
 * Builds the garage's bus screens: the choice between gallery and fleet, the bus menu with its
 * lists, plate, figures and actions, the first menu with its view for looking round, and the
 * purchase dialogs. Each builder stores its widgets in the topics of the garage manager and wires
 * the buttons to methods of those topics, so the state stays there and not in the widgets. Order
 * matters in places: some steps read handles that an earlier step has stored, and the camera
 * control and the home screen must exist beforehand.
 */
#include "content/screens/garage/garage_screens.h"
#include "content/screens/garage/workshop_parts.h"
#include "engine/scene/resources.h"
#include "garage/bus_buying.h"
#include "garage/bus_lists.h"
#include "garage/bus_stand.h"
#include "garage/car_offer.h"
#include "garage/driving_maps.h"
#include "garage/garage_exits.h"
#include "garage/garage_menus.h"
#include "garage/garage_orbit.h"
#include "garage/garage_settings.h"
#include "garage/garage_tutorial.h"
#include "garage/garage_view.h"
#include "garage/upgrades.h"
#include "garage/workshop.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

constexpr Vec2 kCardSize{188, 146};
// The distance from one card to the next; at a card height of 146 it leaves 10 between them.
constexpr float kCardPitch = 156;

// Offsets from the screen's bottom right corner to the middle of the main button. Half of its 216
// is 108, so 124 leaves 16 between the button and the side list.
constexpr float kActionX = -kSideListWidth - 124;
constexpr float kActionY = 52;
// The bus's own plate hangs under the workshop's buttons, beside the maps button, so that the
// company's sign on the wall stays in view at every width.
constexpr float kPlateWidth = 236;
// The plate is 68 high, so its top is 64 below the top bar. The workshop's buttons end at 27 + 25
// = 52, which leaves 12 between them.
constexpr float kPlateY = -kTopBarHeight - 98;
// The button is 50 wide: 41 - 25 leaves the same 16 beside the side list as the main button has.
constexpr float kMapsButtonX = -kSideListWidth - 41;
// Works leftwards from the maps button: half of that button, a gap, then half of the plate. A
// change of the button's size must be repeated in the 25.
constexpr float kPlateX = kMapsButtonX - 25 - theme::kGap - kPlateWidth / 2;

// Makes one card for either list. `standIndex` is both the tile's name and the position of the
// model among the "CarPrefabs" templates, so it must be below their number.
BusCard AddBusCard(const Ui& list, BusLists& lists, int standIndex) {
  auto tile = list.Tile(std::to_string(standIndex), kCardSize, {});
  // The handler is set after the tile is made because it needs the tile's own object. It captures
  // a pointer to that object, not the local `tile`, which is gone when the card is clicked.
  tile->onClick = [&lists, card = &tile.Object()] { lists.GarageSelectCar(*card); };
  // The logo is read from the template's prototype, so no bus has to be created for it. Every
  // template under "CarPrefabs" must carry `StockCarProperties`, as the result is used without a
  // check.
  const Template model = Resources::LoadAllTemplates("CarPrefabs").at(standIndex);
  tile.Tint(theme::kRaised)
      .Picture("picture", model.Prototype().Get<StockCarProperties>()->logo, {180, 104})
      .At(0, 16);
  // The two prices and the name share one place and all start hidden. Whoever fills the card
  // should show just one of them, or they overlap.
  return {
      .object = tile,
      .selectionMark =
          tile.Box("selectionMark", kCardSize, kClear, theme::kRadius).Outline(theme::kAmber, 3),
      .cashPrice = tile.Price(Currency::Cash, "cashPrice", 170, theme::kStrong).At(0, -50).Hidden(),
      .diamondPrice =
          tile.Price(Currency::Diamond, "diamondPrice", 170, theme::kStrong).At(0, -50).Hidden(),
      .name = tile.Value("carName", 170).At(0, -50).Hidden()};
}

void AddLists(const Ui& menu, MainGarageManager& garage) {
  auto& lists = garage.Topic<BusLists>();
  const Ui side = AddSideRow(menu, "garageCarsParent");
  lists.garageCarsParent = side;
  // `direction` is the step through the list and also decides the side: -1 puts the arrow 30 above
  // the list's top edge and 1 puts it 30 below the bottom edge.
  const auto arrow = [&](std::string name, std::string icon, int direction) {
    return side
        .IconButton(std::move(name), std::move(icon),
                    [&lists, direction] { lists.Step(direction); })
        .Size(kCardSize.x, 46)
        .At(0, static_cast<float>(-direction) * (kSideListHeight / 2 + 30));
  };
  lists.leftArrowCars = arrow("leftArrowCars", "expand_less", -1).Keys({Key::Up});
  lists.rightArrowCars = arrow("rightArrowCars", "expand_more", 1).Keys({Key::Down});

  // Both lists take up the same place and start hidden. The handles go out through the two
  // reference parameters, and the result is the grid that cards are added to.
  const auto addList = [&](const char* name, Ref<GameObject>& parent, const char* viewName,
                           Ref<ScrollView>& view) {
    auto group = side.Group(name).Hidden();
    auto scroll = group.Scroll(viewName, {kSideListWidth, kSideListHeight});
    scroll->padding = 4;
    parent = group;
    view = scroll;
    // The grid hangs by its top from the list's upper edge, so further cards extend it downwards.
    return scroll.Cells("cards", 1, {kSideListWidth, kCardPitch})
        .Pivot(edge::kTop)
        .At(0, kSideListHeight / 2);
  };
  const Ui gallery = addList("galleryParent", lists.galleryParent, "garageCarScrollview",
                             lists.garageCarScrollview);
  const Ui fleet =
      addList("myCarsParent", lists.myCarsParent, "scrollViewMyCars", lists.scrollViewMyCars);
  const auto models = static_cast<int>(Resources::LoadAllTemplates("CarPrefabs").size());
  // The gallery gets a card for each model at once, in template order. If `allCarsUI` starts
  // empty, a card's index in it is therefore its model's index.
  for (int model = 0; model < models; ++model)
    lists.allCarsUI.push_back(AddBusCard(gallery, lists, model));
  // Fleet cards are made on request instead. The function outlives this builder, so it holds its
  // own copy of `fleet` and refers to `lists`, which belongs to the garage.
  lists.makeFleetCard = [fleet, &lists](int model) { return AddBusCard(fleet, lists, model); };

  // Needs `galleryParent`, which `addList` has just set. Hung in that group, the hint disappears
  // along with the gallery.
  garage.Topic<GarageTutorial>()._tutorials.tutSelectCar =
      AddHint(Ui(*lists.galleryParent), "tutSelectCar", "Tap the first bus to choose it",
              {-kCardSize.x / 2, 200}, edge::kRight);
}

// Stacks the plate and the cards below it. The record is centred 71 beneath the plate: 34 and 29
// for the two halves, and 8 between them.
void AddNamePlate(const Ui& menu, MainGarageManager& garage) {
  auto& lists = garage.Topic<BusLists>();
  constexpr float kWidth = kPlateWidth;
  auto plate = menu.Card("namePlate", {kWidth, 68}).Pin(edge::kTopRight, kPlateX, kPlateY);
  lists.fakeLogoTex = plate.Picture("fakeLogoTex", {}, {68, 42}).At(-76, 0);
  lists.fakeNameLbl = plate.Value("fakeNameLbl", 142, theme::kHeading).Left().At(36, 0);

  auto record = plate.Card("carDashboardParent", {kWidth, 58}).At(0, -71);
  lists.carDashboardParent = record;
  // Puts a caption above its value in a column 72 wide. The columns are 76 apart, which leaves 4
  // between neighbours.
  const auto figure = [&](std::string name, std::string caption, float x) {
    record.Text(std::move(caption), 72, {12, Weight::Bold, theme::kMuted}).At(x, 13);
    return record.Value(std::move(name), 72, {17, Weight::Bold}).At(x, -9);
  };
  // This value is narrowed to make room for its unit: it ends at -66 and the unit begins at -64,
  // so together they take about the width of one column.
  lists.totalDriveLabel = figure("totalDriveLabel", "DISTANCE", -76).Width(44).Right().At(-88, -9);
  // Added to the list that `GarageSettings` keeps, without disturbing labels already there. "KM"
  // is only the starting text.
  garage.Topic<GarageSettings>().KMLabels.push_back(
      record.Value("unit", 26, theme::kCaption, "KM").Left().At(-51, -10));
  lists.bestDriftLabel = figure("bestDriftLabel", "BEST DRIFT", 0);
  lists.bestJumpLabel = figure("bestJumpLabel", "BEST JUMP", 76);

  // Has the size and place of the record above, but hangs beside the plate and not inside it, so
  // each can be shown without the other. If both are visible they overlap.
  auto locked = menu.Card("carLockedParent", {kWidth, 58})
                    .Pin(edge::kTopRight, kPlateX, kPlateY - 71)
                    .Hidden()
                    .Fades();
  lists.carLockedParent = locked;
  locked.Text("Buy it to drive it", 200, theme::kBody).WithIcon("lock", theme::kAmber);

  // Placed 61 below the locked card's middle (29 + 24 + 8), so it stays clear of both that card
  // and the record.
  auto work = menu.Card("onWorkParent", {kWidth, 48})
                  .Pin(edge::kTopRight, kPlateX, kPlateY - 132)
                  .Hidden()
                  .Fades();
  lists.onWorkParent = work;
  work.Text("ON A ROUTE", 130, theme::kCaption)
      .WithIcon("schedule", theme::kAmber)
      .Left()
      .At(-46, 0);
  lists.onWorkTime = work.Value("onWorkTime", 90).Right().At(64, 0);
}

void AddFigures(const Ui& menu, BusLists& lists) {
  auto card = menu.Card("performanceDashboardParent", {484, 124}).Pin(edge::kBottomLeft, 258, 78);
  lists.performanceDashboardParent = card;
  // Each bar is 212 wide. Centred at -116 and 116 they leave 20 between them and 20 at either end
  // of the card.
  const auto bar = [&](std::string name, std::string caption, float x) {
    card.Text(std::move(caption), 212, {13, Weight::Bold, theme::kMuted}).Left().At(x, 42);
    return card.Bar(std::move(name), 212).At(x, 22);
  };
  lists.torkSlider = bar("torkSlider", "POWER", -116);
  lists.handlingSlider = bar("handlingSlider", "HANDLING", 116);
  auto row = card.Row(4).At(0, -26);
  const auto figure = [&](std::string name, std::string caption) {
    auto column = row.Column(0);
    auto value = column.Value(std::move(name), 88);
    column.Text(std::move(caption), 88, {12, Weight::Bold, theme::kMuted});
    return value;
  };
  lists.passengerCount = figure("passengerCount", "SEATS");
  lists.carTorque = figure("carTorque", "TORQUE (Nm)");
  lists.carWeight = figure("carWeight", "WEIGHT (kg)");
  lists.carLenght = figure("carLenght", "LENGTH (m)");
  lists.carAxels = figure("carAxels", "AXLES");
}

// The actions capture by reference, which works because the locals they use are themselves
// references to objects of the garage. A plain local value used in one of them would be gone by
// the time of the click.
void AddActions(const Ui& menu, MainGarageManager& garage) {
  auto& lists = garage.Topic<BusLists>();
  auto& workshop = garage.Topic<Workshop>();
  auto& hints = garage.Topic<GarageTutorial>()._tutorials;
  const auto action = [&](std::string name, std::string caption, std::string icon, Ui::Action run) {
    return menu.Primary(std::move(name), std::move(caption), std::move(run), std::move(icon))
        .Size(216, 72)
        .Pin(edge::kBottomRight, kActionX, kActionY);
  };
  auto buy = action("BuyCar", "BUY", "shopping_cart", [&] { garage.Topic<BusBuying>().BuyCar(); });
  // An owned bus is driven at once, or chosen first for a look round it from the first menu. The
  // two stand one above the other, as beside the figures there is no room for both on a 4:3 screen.
  auto owned = menu.Column(theme::kGapSmall, "driveButtons")
                   .Pivot(edge::kBottom)
                   .Pin(edge::kBottomRight, kActionX, kActionY - 36);
  owned
      .Secondary(
          "SelectCarButton", "CHOOSE", [&] { lists.SelectCarButton(); }, "check_circle")
      .Size(216, 56);
  auto drive = owned
                   .Primary(
                       "DriveButton", "DRIVE", [&] { garage.Topic<GarageExits>().DriveButton(); },
                       "play_arrow")
                   .Size(216, 72);
  // BUY is 72 high around 52, so it covers 16 to 88 from the bottom. The column stands on 52 - 36
  // = 16, which puts DRIVE on exactly the same spot. `buyBtn` and `driveBtn` are thus
  // alternatives, and only one should be visible.
  lists.buyBtn = buy;
  lists.driveBtn = owned;
  // The offsets lead from a button's middle to the edge that the hint points at: 36 is half of
  // BUY's height, and -108 is half of DRIVE's width to the left. They have to follow any change of
  // those sizes.
  hints.tutBuy = AddHint(buy, "tutBuy", "Buy it. You have enough cash!", {0, 36}, edge::kBottom);
  hints.tutDrive =
      AddHint(drive, "tutDrive", "It is yours. Take it for a drive!", {-108, 0}, edge::kRight);

  // Held by its right edge, so the row grows to the left and never under the side list.
  auto tools = menu.Row(theme::kGapSmall, "customizationButtonsParent")
                   .Pivot(edge::kRight)
                   .Pin(edge::kTopRight, -kSideListWidth - theme::kGap, -kTopBarHeight - 27);
  lists.customizationButtonsParent = tools;
  auto upgrade =
      tools
          .Secondary(
              "OpenUpgrade", "UPGRADE", [&] { garage.Topic<Upgrades>().OpenUpgrade(); }, "build")
          .Size(191, 50);
  auto visual = tools
                    .Secondary(
                        "OpenVisual", "CUSTOMIZE", [&] { workshop.OpenVisual(); }, "palette")
                    .Size(191, 50);
  hints.tutUpgrade = AddHint(upgrade, "tutUpgrade", "Make your bus stronger", {0, -25}, edge::kTop);
  hints.tutCustomColor =
      AddHint(visual, "tutCustomColor", "Give it your own colours", {0, -25}, edge::kTop);
  // This button goes on the home screen and not in this menu, so `homeScreenParent` must already
  // be set. The bus is read when the button is pressed, so the offer follows the current one.
  garage.Topic<BusStand>().showOfferBtnObj =
      Ui(*garage.Topic<GarageMenus>().homeScreenParent)
          .IconButton("ShowOffer", "local_offer",
                      [&] { garage.Topic<CarOffer>().ShowOffer(garage.currentCarID); })
          .Tint(theme::kSelected)
          .Round(29);
  lists.openMapsButton =
      menu.IconButton(
              "OpenMaps", "public", [&] { garage.Topic<DrivingMaps>().OpenMaps(); }, 50)
          .Pin(edge::kTopRight, kMapsButtonX, kPlateY);
}

// Reached from MY BUSES once a bus is chosen.
void AddFirstMenu(const Ui& ui, MainGarageManager& garage) {
  auto& view = garage.Topic<GarageView>();
  auto menu = ui.Screen("firstMenuParent");
  view.firstMenuParent = menu;
  auto pivot = menu.Group("mainButtonsPivot");
  view.mainButtonsPivot = pivot;
  auto row = pivot.Row().Pin(edge::kBottom, 0, kActionY);
  row.Secondary(
      "OpenCars", "GARAGE", [&] { view.OpenCars(); }, "directions_bus");
  row.IconButton("LookButton", "visibility", [&] { view.LookButton(); });
  // Leads to the maps through `OpenMapsButton`; the DRIVE of the bus menu calls `DriveButton`
  // instead.
  row.Primary(
      "OpenMapsButton", "DRIVE", [&] { garage.Topic<GarageExits>().OpenMapsButton(); },
      "play_arrow");
  view.driveParent = ui.Screen("driveParent");
  auto look = ui.Screen("lookMenuParent");
  view.lookMenuParent = look;
  auto around = look.Backdrop("lookAroundArea", kClear);
  // Passes on both the press and the release, so that the camera control learns when a drag ends
  // as well as when it starts.
  around->onPress = [&view](bool pressed) { view.cameraRotateAround->OnPress(pressed); };
  look.Card("lookHint", {300, 52})
      .Pin(edge::kBottom, 0, kActionY)
      .Text("Drag to look around", 270, theme::kBody)
      .WithIcon("360", theme::kAmber);
}

}  // namespace

void BuildBusMenus(const Ui& ui, MainGarageManager& garage) {
  auto& lists = garage.Topic<BusLists>();
  auto& view = garage.Topic<GarageView>();
  auto choice = ui.Screen("carsChooseParent");
  lists.carsChooseParent = choice;
  // One above the other at the right, where the lists will open, so that the bus stays in view.
  constexpr float kPosterScale = 0.84f, kPosterX = -112, kGalleryY = 126, kFleetY = -162;
  auto gallery = AddPoster(choice, "ShowGallery", "gallery", "GALLERY",
                           "New buses for your company", [&] { lists.ShowGallery(); });
  gallery.Pin(edge::kRight, kPosterX, kGalleryY);
  auto fleet = AddPoster(choice, "ShowMyCars", "fleet", "MY BUSES", "Choose the bus that you drive",
                         [&] { lists.ShowMyCars(); });
  fleet.Pin(edge::kRight, kPosterX, kFleetY);
  // Scaling the whole object shrinks a poster's picture and texts together, with no second set of
  // sizes.
  for (GameObject* poster : {&gallery.Object(), &fleet.Object()})
    poster->SetLocalScale(Vec3(kPosterScale));
  garage.Topic<GarageTutorial>()._tutorials.tutSelectGallery =
      AddHint(gallery, "tutSelectGallery", "See the buses for sale", {-109, 0}, edge::kRight);

  auto menu = ui.Screen("carsMenuParent");
  lists.carsMenuParent = menu;
  auto orbit = menu.Backdrop("cameraAroundButton", kClear);
  // The same camera control serves this menu and the view for looking round. It is looked up at
  // each press, but the assignments to it below need it to exist already while the menus are
  // built.
  orbit->onPress = [&view](bool pressed) { view.cameraRotateAround->OnPress(pressed); };
  view.cameraAroundButton = orbit;
  view.cameraRotateAround->b = menu;
  // The plate and the actions hang in this group and hide with it, while the figures and the lists
  // belong to the menu itself.
  auto details = menu.Group("selectCarParent");
  lists.selectCarParent = details;
  AddNamePlate(details, garage);
  // Beside the bus choice rather than in it, so that the upgrade page shows what a purchase does.
  AddFigures(menu, lists);
  AddActions(details, garage);
  AddLists(menu, garage);
  AddFirstMenu(ui, garage);
  // Has to come after `AddFirstMenu`, which sets `lookMenuParent`; any earlier, the handle would
  // not yet refer to this screen.
  view.cameraRotateAround->bi = view.lookMenuParent;
}

// One dialog serves both currencies, with a sheet for each. Neither sheet is hidden here, so the
// code that opens the dialog has to choose which one to show.
void BuildPurchaseDialogs(const Ui& ui, MainGarageManager& garage) {
  auto& buying = garage.Topic<BusBuying>();
  auto ask = ui.Dialog("buyConfirmationParent", "CONFIRM PURCHASE", "shopping_cart");
  buying.buyConfirmationParent = ask;
  // Adds a caption with an amount beside it and returns the amount, which the caller stores to
  // fill in later.
  const auto line = [](const Ui& group, std::string caption, Currency currency, std::string name) {
    auto row = group.Row(0);
    row.Text(std::move(caption), 200).Left().Tint(theme::kMuted);
    return row.Price(currency, std::move(name), 220).Right();
  };
  auto cash = ask.Sheet("cashPriceConfirmationParent", theme::kGapSmall).Tint(theme::kWell);
  buying.cashPriceConfirmationParent = cash;
  buying.buyPriceLabel = line(cash, "Price", Currency::Cash, "buyPriceLabel");
  buying.buyBankLabel = line(cash, "You have", Currency::Cash, "buyBankLabel");
  auto diamonds = ask.Sheet("diamondPriceConfirmationParent", theme::kGapSmall).Tint(theme::kWell);
  buying.diamondPriceConfirmationParent = diamonds;
  buying.diamondConfirmPriceLabel =
      line(diamonds, "Price", Currency::Diamond, "diamondConfirmPriceLabel");
  buying.diamondConfirmBankLabel =
      line(diamonds, "You have", Currency::Diamond, "diamondConfirmBankLabel");
  // Both answers only call `buying`; closing the dialog is left to those methods.
  ask.Secondary(
      "BuyNo", "NO", [&] { buying.BuyNo(); }, "close");
  auto yes = ask.Primary(
      "ConfirmYes", "YES", [&] { buying.ConfirmYes(); }, "check");
  garage.Topic<GarageTutorial>()._tutorials.tutConfirm =
      AddHint(yes, "tutConfirm", "Confirm to make it yours", {0, -29}, edge::kTop);

  auto done = ui.Dialog("purchasedCarParent", "CONGRATULATIONS!", "celebration");
  buying.purchasedCarParent = done;
  done.Message("The bus has joined your fleet.");
  // Escape does the same as CONTINUE, so leaving by the key also runs `ClosePurchased`.
  done.Primary("ClosePurchased", "CONTINUE", [&] { buying.ClosePurchased(); }).Keys({Key::Escape});
}

}  // namespace coachline
