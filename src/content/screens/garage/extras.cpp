// The objectives, the carousel of driving maps and the showroom of offers.

#include "content/map/map_picture.h"
#include "content/models/showroom.h"
#include "content/screens/garage/garage_screens.h"
#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "garage/car_offer.h"
#include "garage/driving_maps.h"
#include "garage/garage_menus.h"
#include "garage/garage_settings.h"
#include "garage/objectives.h"

namespace coachline {
namespace {

// Returns the widgets that the manager has to update. The texts start empty and COLLECT starts
// hidden, so a new card promises nothing until it is filled in. `key` is copied into the button's
// handler and has to keep meaning the same objective for as long as the card exists.
ObjectiveManager::ObjectivePrefab AddObjectiveCard(const Ui& row, ObjectiveManager& objectives,
                                                   int key) {
  constexpr const char* kIcons[] = {"business", "directions_bus", "explore", "groups",
                                    "sports_score"};
  // Five cards side by side fit a wide screen; narrower ones scroll.
  constexpr float kCardWidth = 232, kTextWidth = kCardWidth - 24;
  auto card = row.Card("objective", {kCardWidth, 380}).Tint(theme::kDialog);
  // The icons repeat when there are more cards than pictures: key 5 gives 5 % 5 = 0, the first one
  // again. std::ssize is signed, so a negative key would stay negative and miss the array; keys
  // have to start from 0.
  card.Box("badge", Vec2(96), theme::kAmber.WithAlpha(0.14f), 48)
      .At(0, 116)
      .Icon(kIcons[key % std::ssize(kIcons)], 56, theme::kAmber);
  // Designated initialisers have to follow the order in which the struct declares its fields, and
  // the widgets are created in that order too. That is why the amount comes before the condition,
  // although it is placed lower on the card.
  return {.rewardLabel = card.Value("rewardLabel", kTextWidth, theme::kHeading).At(0, 40),
          .rewardAmount =
              card.Price(Currency::Cash, "rewardAmount", kTextWidth, theme::kTitle).At(0, -70),
          .conditionLabel = card.Value("conditionLabel", 0, theme::kBody)
                                .Size(kTextWidth, 76)
                                .Tint(theme::kMuted)
                                .At(0, -10),
          .getRewardButton = card.Primary("GetRewardButton", "COLLECT",
                                          [&objectives, key] { objectives.GetRewardButton(key); })
                                 .At(0, -140)
                                 .Hidden()
                                 .Fades()};
}

// lockedParent and unlockedParent both use the strip at -178, the first for the price and the
// second for the scores, so just one of them should be active at a time.
MapKeeper& AddMapTile(const Ui& carousel, MainGarageManager& garage) {
  auto card = carousel.Tile("MapButton", {440, 440}, {});
  auto& tile = card.Object().Add<MapKeeper>();
  // Set after the tile is made, because the handler needs the MapKeeper, which can only be added
  // once the card's object exists.
  card->onClick = [&] { garage.Topic<DrivingMaps>().ClickedTile(tile); };
  auto picture = card.Picture("mapTexture", {}, {420, 300}).Round(12).At(0, 60);
  // Crops the edges, keeping 0.92 of the width and 0.66 of the height. For a square image that is
  // a ratio of about 1.39 against the frame's 420 / 300 = 1.4, so filling the frame without
  // keeping the aspect stretches it by less than one percent.
  picture->uv = {{0.04f, 0.17f}, {0.96f, 0.83f}};
  picture->keepAspect = false;
  tile.mapTexture = picture;
  tile.titleLabel = card.Value("titleLabel", 400, theme::kTitle).At(0, -122);
  auto locked = card.Group("lockedParent");
  tile.lockedParent = locked;
  // Takes its size from the picture and repeats its centre and corner radius, so the veil covers
  // exactly the picture. Change the two together.
  locked.Box("veil", picture->size, theme::kScrim, 12).At(0, 60).Icon("lock", 88);
  tile.costLabel = locked.Price(Currency::Cash, "costLabel", 400).At(0, -178);
  auto open = card.Row(theme::kGapSmall, "unlockedParent").At(0, -178);
  tile.unlockedParent = open;
  tile.bestScoreLabel = open.Value("bestScoreLabel", 150).WithIcon("emoji_events", theme::kAmber);
  tile.totalDriftLabel =
      open.Value("totalDriftLabel", 110).WithIcon("gesture", theme::kAmber).Right();
  // The label has to be in the shared list before UpdateKMLabels runs, or this tile's unit would
  // be passed over. It is aligned left and the distance before it right, so that number and unit
  // meet.
  garage.Topic<GarageSettings>().mapKMLabels.push_back(
      open.Value("unit", 50, theme::kCaption).Left());
  garage.Topic<GarageSettings>().UpdateKMLabels();
  return tile;
}

// The camera hangs 15 behind the turntable's centre, so turning the turntable carries it in a
// circle round a point 1.7 above the origin, where busPoint is.
void BuildOfferRoom(GameObject& root) {
  auto& room = root.Add<OfferShowroom>();
  BuildOfferStage(root.AddChild("stage"));
  room.busPoint = root.AddChild("busPoint");
  GameObject& turntable = root.AddChild("turntable", {0, 1.7f, 0}, Euler(5, -150, 0));
  room.camera = turntable.AddChild("secondCamera", {0, 0, -15});
  auto& camera = room.camera->Add<Camera>();
  camera.fieldOfView = 36;
  camera.background = Camera::Background::Color;
  camera.fog = camera.shadows = false;
  // From -150 to 210 is one full turn of 360 degrees, so the loop restarts without a jump, and it
  // begins at the yaw the turntable was created with. The callback writes all three angles, so the
  // tilt of 5 has to be repeated here.
  Tween(turntable)
      .Value(-150, 210, 40,
             [&turntable](float yaw) {
               turntable.SetLocalEulerAngles({5, yaw, 0});
             })
      .Loop();

  auto header = Ui::Root(root.AddChild("interface"))
                    .Row()
                    .Pivot(edge::kLeft)
                    .Pin(edge::kTopLeft, theme::kGap, -kTopBarHeight / 2);
  // Created without an action; the reference kept in the room is the way to give it one.
  room.backButton = header.IconButton("BackBtn", "arrow_back", {}, 54).Keys({Key::Escape});
  header.Text("SHOWROOM", 400, theme::kTitle).Left();
}

}  // namespace

void BuildObjectives(const Ui& ui, MainGarageManager& garage) {
  auto page = AddPage(ui, "objectivesParent").Layer(theme::kDialogLayer);
  garage.Topic<GarageMenus>().objectivesParent = page;
  auto& objectives = page.Object().Add<ObjectiveManager>();
  // Each entry has either a condition or a first status, and the other text is empty.
  objectives._cards = {{1000, "Open for business", "Your company has a name.", true, ""},
                       {1500, "Keys in hand", "Your first buses are in the garage.", true, ""},
                       {5000, "Coast to coast", "", false, "Not open yet"},
                       {8000, "Full crew", "", false, "Not open yet"},
                       {10000, "Champion", "", false, "Not open yet"}};
  // Has to run before any card is made from these texts. The inner loop goes over pointers because
  // a list of plain strings would hold copies, and the translations would be lost.
  for (auto& card : objectives._cards) {
    for (std::string* text : {&card.rewardTitle, &card.winCondition, &card.firstStatus})
      *text = Ui::Translated(*text);
  }
  page.Text("OBJECTIVES", 600, theme::kTitle).At(0, 286);
  objectives.timer =
      page.Value("timer", 400, theme::kHeading).Tint(theme::kAmber).WithIcon("schedule").At(0, 240);
  auto row = page.Scroll("cards", {0, 410}, true).FullWidth().At(0, -6).Row();
  objectives.cardParent = row;
  // Called after this function has returned, so the row's handle is copied, while `objectives` is
  // a component of the page.
  objectives.makeCard = [row, &objectives](int key) {
    return AddObjectiveCard(row, objectives, key);
  };
  page.Secondary(
          "ClosePanel", "BACK", [&] { objectives.ClosePanel(); }, "arrow_back")
      .At(0, -276)
      .Keys({Key::Escape});

  // A child of `ui` and not of the page, so hiding the objectives page doesn't hide the reward.
  auto taken = ui.Dialog("rewardTakenParent", "CONGRATULATIONS!", "celebration");
  objectives.rewardTakenParent = taken;
  objectives.rewardCashLbl = taken.Price(Currency::Cash, "rewardCashLbl", 400, theme::kHuge);
  taken.Primary("ContinueButton", "CONTINUE", [&] { objectives.ContinueButton(); })
      .Keys({Key::Escape});
}

void BuildDrivingMaps(const Ui& ui, MainGarageManager& garage) {
  auto& maps = garage.Topic<DrivingMaps>();
  auto page = AddPage(ui, "mapsMenuParent");
  maps.mapsMenuParent = page;
  // The whole coast, dimmed, behind the carousel: wide enough for 21:9.
  page.Picture("coast", MapPicture(), Vec2(1800)).Tint(Rgb(0x22304e)).At(0, -200);
  page.Text("CHOOSE A MAP", 600, theme::kTitle).WithIcon("public", theme::kAmber).At(0, 270);
  auto carousel = page.Scroll("mapScroll", {0, 460}, true).FullWidth().At(0, -4);
  maps.mapScroll = carousel;
  // Room before the first tile and after the last, so that even those can be brought to the middle
  // of a wide window.
  carousel->padding = 1000;
  carousel->momentum = false;
  // When a drag ends, the arrows' method runs with a step of 0, so dragging and arrows settle the
  // carousel through the same code. Momentum is off because it would keep moving the tiles after
  // that.
  carousel->onDragFinished = [&] { maps.ClickedMapArrow(0); };
  // The return type is spelled out because a lambda would otherwise return a copy of the
  // MapKeeper, not the one on the tile.
  maps.makeTile = [carousel, &garage]() -> MapKeeper& { return AddMapTile(carousel, garage); };
  maps.leftMapArrow =
      page.IconButton("ClickedMapArrowLeft", "chevron_left", [&] { maps.ClickedMapArrow(-1); })
          .Pin(edge::kLeft, 50, -4);
  maps.rightMapArrow =
      page.IconButton("ClickedMapArrowRight", "chevron_right", [&] { maps.ClickedMapArrow(1); })
          .Pin(edge::kRight, -50, -4);
  auto buttons = page.Row().Pin(edge::kBottom, 0, 62);
  buttons.Secondary(
      "BackToCarsButton", "GARAGE", [&] { maps.BackToCarsButton(); }, "directions_bus");
  maps.nextMapButton = buttons.Primary(
      "SelectMap", "DRIVE", [&] { maps.SelectMap(); }, "play_arrow");

  auto fade =
      ui.Backdrop("nextFade", theme::kNight).Layer(theme::kCurtainLayer).Hidden().Fades(0.4f);
  maps.nextFade = fade;
  // Fades has to come first, since it sets up the tween that is fetched here. The handler goes
  // through `maps` because the local `fade` is gone by the time it runs.
  fade.Object().Get<AlphaTween>()->onFinished = [&] { maps.nextFade->SetActive(false); };
  auto unlocked = ui.Dialog("mapUnlockedParent", "CONGRATULATIONS!", "lock_open");
  maps.mapUnlockedParent = unlocked;
  unlocked.Primary("CloseMapUnlocked", "CONTINUE", unlocked.Hide()).Keys({Key::Escape});
}

// Makes no widgets, so the Ui goes unused. The room's builder is only handed over as a template,
// not called here.
void BuildOffers(const Ui&, MainGarageManager& garage) {
  auto& offers = garage.Topic<CarOffer>();
  offers.showroomPrefab = Template("OfferShowroom", BuildOfferRoom);
  offers.modifiedCars = ReadAsset("offers.json");
}

}  // namespace coachline
