/*
 * Plays the garage as a player would, pressing named buttons, calling the screens' handlers and
 * going back, then checks the saved keys, the objects switched on and the places of widgets on the
 * screen. The current bus is known in several places at once, in the saved keys, in TheManager and
 * on the stand, and many tests check that these agree. Keys set before Revisit are there when the
 * garage opens again, and RunFor gives menus, the camera and delayed steps time to finish. The
 * layout tests repeat their checks at several window shapes and go back between rounds where a
 * screen was opened.
 */
#include "garage_test.h"

#include "core/the_manager.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/settings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/wheeled/wheel_collider.h"
#include "garage/bus_stand.h"
#include "garage/company.h"
#include "garage/fleet.h"
#include "garage/garage_exits.h"
#include "garage/garage_menus.h"
#include "garage/garage_notices.h"
#include "garage/garage_settings.h"
#include "garage/garage_start_up.h"
#include "garage/garage_tutorial.h"
#include "garage/garage_view.h"
#include "garage/mission_list.h"
#include "garage/missions_map.h"
#include "garage/start_point_map.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {

TEST_F(GarageTest, ANewProfileGetsItsGiftsOnce) {
  EXPECT_EQ(keys::Cash.Get(), 30000);
  EXPECT_EQ(keys::CurrentCarID.Get(), "010");
  // The current bus is one the player has yet to buy; the gifts are counted separately.
  EXPECT_FALSE(Fleet::Owns("010"));
  EXPECT_EQ(keys::VehicleCount.Get(), 2);
  // Both values differ from what a new profile holds, so a second round of gifts would show by
  // overwriting them.
  keys::Cash.Set(7);
  keys::BodyColor("100").Set(kBlack);
  Revisit();
  EXPECT_EQ(keys::Cash.Get(), 7);
  EXPECT_EQ(keys::BodyColor("100").Get(), kBlack);
  EXPECT_EQ(keys::MainGarageOpenedNew.Get(), 2);
}

TEST_F(GarageTest, TheFleetListsFirstUnitsThenCopiesAndShowsOneBusAtATime) {
  for (const char* unit : {"010x3", "010x1", "010x100"}) keys::Owned(unit).Set(1);
  OpenMyFirstBus();
  std::string order;
  for (const FleetUnit& unit : Garage<Fleet>().mycarsCheck) order += unit.tempCarID + " ";
  // Copies follow all the first units, in order of copy number and not in the order they were set.
  // Sorting by plain text would have put 010x1 straight after 010.
  EXPECT_EQ(order, "010 100 230 010x1 010x3 ");

  // One step from 010 leads to 100. Going on to the missions and back must neither lose that
  // choice nor leave a second bus switched on.
  Garage<BusLists>().Step(1);
  Garage<GarageExits>().DriveButton();
  Press("ModeMissionsButton");
  RunFor(2);
  Back();
  const auto shown = [](const Ref<GameObject>& bus) { return bus->Active(); };
  EXPECT_EQ(std::ranges::count_if(Garage<BusStand>().cars, shown), 1);
  EXPECT_EQ(TheManager::currentCarID, "100");
}

TEST_F(GarageTest, TheFirstMenuTakesTheShownBusAndLeadsBackToTheLists) {
  Garage<BusLists>().ShowGalleryDelay();
  BusStand& stand = Garage<BusStand>();
  // The stand is addressed by index, so the bus's ID has to be turned into one first.
  Garage<BusLists>().UpdateShowingCar(stand.carNameToID("100"));
  EXPECT_FALSE(FindObject("BuyCar")->Get<Button>()->interactable) << "every player has this bus";
  Garage<BusLists>().SelectCarButton();
  RunFor(0.5f);
  GarageView& view = Garage<GarageView>();
  EXPECT_EQ(keys::CurrentCarID.Get(), "100");
  EXPECT_TRUE(view.firstMenuParent->Active());
  EXPECT_FALSE(Garage<BusLists>().carsMenuParent->Active());
  // Compares the objects themselves: the bus on the stand must be the one the rest of the game
  // works on, not another of the same kind.
  EXPECT_EQ(TheManager::carObject.Get(), stand.cars[stand.carNameToID("100")].Get());
  const auto shown = [](const Ref<GameObject>& bus) { return bus->Active(); };
  EXPECT_EQ(std::ranges::count_if(stand.cars, shown), 1);

  // Looking at the bus is a menu of its own that locks the settings button, and going back has to
  // unlock it.
  Press("LookButton");
  EXPECT_EQ(MainGarageManager::Instance->currentMenu, Menu::LookCar);
  EXPECT_FALSE(Garage<GarageMenus>().settingsButton->interactable);
  Back();
  EXPECT_TRUE(Garage<GarageMenus>().settingsButton->interactable);
  Press("OpenCars");
  EXPECT_TRUE(Garage<BusLists>().carsMenuParent->Active());
  EXPECT_FALSE(view.firstMenuParent->Active());
  EXPECT_EQ(MainGarageManager::Instance->currentMenu, Menu::Garage);
}

// This stand builds a separate object for the current bus and leaves the whole row in cars
// switched off, so the single bus must be found through firstCarObject.
TEST_F(GarageTest, TheSingleBusStandBuildsTheCurrentBusAlone) {
  keys::CurrentCarID.Set("230");
  BusStand& stand = Garage<BusStand>();
  stand.InstantiateCurrentCar();
  RunFor(0.2f);
  // Stops the test when no bus was built, since the lines below dereference it.
  ASSERT_TRUE(stand.firstCarObject);
  EXPECT_EQ(TheManager::carObject.Get(), stand.firstCarObject.Get());
  EXPECT_EQ(stand.firstCarObject->Get<StockCarProperties>()->carID, "230");
  EXPECT_TRUE(stand.firstCarObject->Active());
  EXPECT_TRUE(std::ranges::none_of(stand.cars, [](const auto& bus) { return bus->Active(); }));
  const StockCarProperties& record = *stand.firstCarObject->Get<StockCarProperties>();
  // The record needs one first rim for each wheel position of the parts in use.
  EXPECT_EQ(record.rimsFirst.size(), stand.currentPartKeeper->wheelPositions.size());
}

// The colour and camber are saved before the bus is built and checked before any frame runs, so
// building it must itself apply them.
TEST_F(GarageTest, TheSingleBusStandShowsTheCurrentBusInItsSavedLook) {
  keys::Owned("100").Set(1);
  keys::CurrentCarID.Set("100");
  keys::BodyColor("100").Set(kBlack);
  keys::CamberValue("100").Set(6);
  BusStand& stand = Garage<BusStand>();
  stand.InstantiateCurrentCar();
  ASSERT_TRUE(stand.firstCarObject);
  EXPECT_EQ(TheManager::carObject.Get(), stand.firstCarObject.Get());
  EXPECT_EQ(MainGarageManager::Instance->currentCarID, "100");
  EXPECT_EQ(TheManager::carMainMaterial->color, kBlack);
  EXPECT_EQ(TheManager::vehicle_controller->FrontLeftWheelCollider->camber, 6);
  const auto shown = [](const Ref<GameObject>& bus) { return bus->Active(); };
  EXPECT_EQ(std::ranges::count_if(stand.cars, shown), 0);
  // Nothing is checked afterwards; the bus simply has to get through a second of frames.
  RunFor(1);
}

TEST_F(GarageTest, APurchaseWithNoCopyNumberLeftIsFree) {
  keys::Owned("010").Set(1);
  // Takes the first unit and copy numbers 1 to 999, leaving the purchase no ID to give out. The
  // cash must stay at the 30000 of a new profile.
  for (int copy = 1; copy <= 999; ++copy) keys::Owned(Fleet::CopyId("010", copy)).Set(1);
  Garage<BusLists>().ShowGalleryDelay();
  Press("BuyCar");
  Press("ConfirmYes");
  EXPECT_EQ(keys::Cash.Get(), 30000);
}

// "I" and a single space count as untouched and give the defaults on both pages. An empty text is
// where the pages differ: the company stores it as it is, while the driver becomes Gamer.
TEST_F(GarageTest, UntouchedNamesGetDefaultsAndOthersAreStoredAsTyped) {
  const struct {
    const char *typed, *company, *driver;
  } cases[] = {{"I", "Solmare Coaches", "Gamer"},
               {" ", "Solmare Coaches", "Gamer"},
               {"", "", "Gamer"},
               {"海岸バス", "海岸バス", "海岸バス"}};
  Company& pages = Garage<Company>();
  for (const auto& each : cases) {
    pages.company.nameInput->SetText(each.typed);
    pages.avatar.nameInput->SetText(each.typed);
    pages.CompanyCreateButtonDelay();
    pages.AvatarCreateButtonDelay();
    EXPECT_EQ(keys::CorpName.Get(), each.company);
    EXPECT_EQ(keys::DriverName.Get(), each.driver);
  }
}

// The line appears about 3 seconds after the choice, with its texture offset at 0.5. The offset
// then falls to 0 in some ten seconds: at 8.2 seconds about half of that has passed, which gives
// 0.25, and at 13.7 it has stopped at 0.
TEST_F(GarageTest, AChosenRoutesLineWaitsThenLetsItsLightRunToTheEnd) {
  const RouteTriple route{5, 0, 1};
  PrefManagerForStation::SetSelectedStation(route);
  MissionsMap& map = Garage<MissionsMap>();
  map.ChooseRoute(route);
  RunFor(2.9f);
  EXPECT_FALSE(map.UILine->Owner().ActiveSelf());
  RunFor(0.3f);
  EXPECT_TRUE(map.UILine->Owner().ActiveSelf());
  EXPECT_NEAR(map.UILine->textureOffset, 0.5f, 0.02f);
  RunFor(5);
  EXPECT_NEAR(map.UILine->textureOffset, 0.25f, 0.05f);
  RunFor(5.5f);
  EXPECT_NEAR(map.UILine->textureOffset, 0, 0.01f);
  EXPECT_EQ(map.UILine->fill, 1) << "the whole route is drawn all along";
}

// Each map of the mission mode gets its frame when it opens, and loses both on the way back; the
// markers stand on their places whatever moves the places.
TEST_F(GarageTest, TheMissionMapsFrameThemselvesAndKeepTheirMarkersOnTheirPlaces) {
  auto& start = Garage<StartPointMap>();
  auto& missions = Garage<MissionsMap>();
  // Counts each piece's own switch, so a hidden parent does not make a frame look closed.
  const auto shown = [](const RefList<GameObject>& pieces) {
    return std::ranges::count_if(pieces, [](const auto& piece) { return piece->ActiveSelf(); });
  };
  // Depth is left out, because a marker shares its place's spot but stands in front of it.
  const auto over = [](const GameObject& a, const GameObject& b) {
    return Distance(Vec2(a.Position()), Vec2(b.Position())) < 0.01f;
  };
  const auto framed = [&](const RefList<GameObject>& pieces, const RefList<GameObject>& points) {
    // A failed ASSERT leaves just this lambda, not the test. It still keeps the loop from indexing
    // past a list that is too short.
    ASSERT_EQ(pieces.size(), 4u);
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_TRUE(over(*pieces[i], *points[i])) << i;
      // A smaller z is nearer the viewer, so the frame lies one unit in front of its points.
      EXPECT_FLOAT_EQ(pieces[i]->Position().z, points[i]->Position().z - 1) << i;
      EXPECT_NEAR(pieces[i]->EulerAngles().z, points[i]->EulerAngles().z, 1e-3f) << i;
    }
  };
  Press("HomeDriveBtn");
  RunFor(3);
  Garage<MissionList>().ModeMissionsButton();
  RunFor(3);
  EXPECT_EQ(shown(start.missionMapSelectedObstacles), 0);
  start.SelectMapListViewMissionDelay();
  RunFor(0.1f);
  EXPECT_EQ(shown(start.missionMapSelectedObstacles), 4);
  framed(start.missionMapSelectedObstacles, start.framePointsSelected);
  EXPECT_EQ(shown(missions.missionMapObstacles), 0);

  // A place moved, or the map dragged: the marker is back on it in the next frame, in front.
  start.mapPositions[0]->SetLocalPosition(start.mapPositions[0]->LocalPosition() + kRight * 60.f);
  start.mapScrollView->SetOffset(start.mapScrollView->Offset() + Vec2(-40, 25));
  // On the missions map one object of a pair is moved, and the check below asks that the two lie
  // together again.
  missions.missionMapMarkers[3]->SetLocalPosition(Vec3(120, -80, 0));
  RunFor(0.05f);
  for (std::size_t i = 0; i < start.mapMarkers.size(); ++i) {
    EXPECT_TRUE(over(*start.mapMarkers[i].object, *start.mapPositions[i])) << i;
    // The depth is fixed, whatever the depth of the place it follows.
    EXPECT_EQ(start.mapMarkers[i].object->LocalPosition().z, -100) << i;
  }
  EXPECT_TRUE(over(*missions.missionMapPositions[3], *missions.missionMapMarkers[3]));

  const RouteTriple route{5, 0, 1};
  PrefManagerForStation::SetSelectedStation(route);
  missions.ChooseRoute(route);
  RunFor(0.6f);
  EXPECT_EQ(shown(missions.missionMapObstacles), 4);
  framed(missions.missionMapObstacles, missions.framePoints);
  // Leaves the mission mode's maps altogether: neither this map's frame nor the one before it may
  // stay behind.
  missions.BackMissionMapButton();
  EXPECT_EQ(shown(missions.missionMapObstacles), 0);
  EXPECT_EQ(shown(start.missionMapSelectedObstacles), 0);

  // No frame runs before the check, so opening the map a second time must switch its frame on at
  // once.
  start.SelectMapListViewMissionDelay();
  EXPECT_EQ(shown(start.missionMapSelectedObstacles), 4);
  Back();
  EXPECT_EQ(shown(start.missionMapSelectedObstacles), 0);
}

// The two sizes tried first fall in the lowest and highest class. With 4000 MB the garage leaves
// just the middle level unveiled.
TEST_F(GarageTest, AWeakDeviceIsWarnedOffHighGraphics) {
  EXPECT_EQ(DeviceClassFor(2999), AndroidDeviceVers::LowEnd);
  EXPECT_EQ(DeviceClassFor(4001), AndroidDeviceVers::HighEnd);
  TheDevice().memoryMb = 4000;
  Revisit();
  // The levels that don't suit it are veiled, and the high one warned of, but all can be chosen.
  const auto& settings = Garage<GarageSettings>();
  EXPECT_TRUE(settings.graphicBlock[0]->ActiveSelf());
  EXPECT_FALSE(settings.graphicBlock[1]->ActiveSelf());
  EXPECT_TRUE(settings.graphicBlock[2]->ActiveSelf());
  EXPECT_TRUE(settings.blockSetHigh->ActiveSelf());
  // The high level is stored before the question is answered. Answering no sets level 0, not the
  // middle level that suits the device.
  Garage<GarageSettings>().HighGraphics();
  EXPECT_EQ(keys::CurrentGraphicsLevel.Get(), 2);
  Press("NoSureGraphics");
  EXPECT_EQ(keys::CurrentGraphicsLevel.Get(), 0);
}

// The second address names a local file. The device must still hold the first address afterwards,
// which shows the refused one was never passed on, and the player sees a warning instead.
TEST_F(GarageTest, OnlyWebAddressesAreOpened) {
  Settings::Current().Override("websiteUrl", "https://example.org/");
  Garage<GarageSettings>().OpenWebsite();
  EXPECT_FALSE(Garage<GarageNotices>().mainWarningParent->Active());
  Settings::Current().Override("websiteUrl", "file:///etc/passwd");
  Garage<GarageSettings>().OpenWebsite();
  EXPECT_EQ(TheDevice().lastUrl, "https://example.org/");
  EXPECT_TRUE(Garage<GarageNotices>().mainWarningParent->Active());
}

// On the bus-choice screen the two lists' posters leave the bus on the stand in view.
TEST_F(GarageTest, TheBusChoiceLeavesTheBusInView) {
  for (const Vec2& pixels : {Vec2(960, 720), Vec2(1280, 720)}) {
    GetSystem<Input>().SetScreenSize(pixels);
    Press("HomeGarageBtn");
    RunFor(3);  // the camera's move to the stand
    // Joins the boxes of the meshes that are switched on, since hidden parts would make the bus
    // look larger than it appears.
    Bounds bus;
    for (const auto& mesh : TheManager::carObject->GetAllInChildren<MeshRenderer>())
      if (mesh->Owner().Active()) bus.Add(mesh->WorldBounds());
    // The bus as the camera sees it, in interface units.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // The three bits of the number choose the low or high end on each axis: corner 5, binary 101,
    // takes the high x, the low y and the high z. The rectangle starts inside out, so the first
    // corner sets both its ends.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? bus.max.x : bus.min.x, corner & 2 ? bus.max.y : bus.min.y,
                       corner & 4 ? bus.max.z : bus.min.z};
      const Vec2 at =
          GetSystem<UiSystem>().FromViewport(Vec2(Camera::Main()->WorldToViewport(point)));
      seen.min = glm::min(seen.min, at);
      seen.max = glm::max(seen.max, at);
    }
    // An empty overlap has to count as zero by itself, since two negative sides would multiply to
    // a positive area.
    const auto area = [](const Rect& rect) {
      return rect.Empty() ? 0.f : rect.Size().x * rect.Size().y;
    };
    for (const char* poster : {"ShowGallery", "ShowMyCars"}) {
      const Rect covered = seen.Intersection(FindObject(poster)->Get<Widget>()->ScreenRect());
      // A poster may cover less than a twentieth of the bus's outline box, which is larger than
      // the bus itself.
      EXPECT_LT(area(covered), 0.05f * area(seen)) << poster << " at " << pixels.x;
    }
    Back();
    RunFor(2);
  }
}

// However narrow the window, nothing lies over the buttons of the bus lists.
TEST_F(GarageTest, TheBusListsButtonsAreUncoveredOnEveryWidth) {
  keys::Owned("010").Set(1);
  UiSystem& ui = GetSystem<UiSystem>();
  // A hit test at the button's centre returns the frontmost widget there, so getting the button
  // back means nothing lies over it.
  const auto uncovered = [&](std::string_view name) {
    const Ref<Touchable> button = FindObject(name)->Get<Touchable>();
    return button->Owner().Active() && ui.HitTest(button->ScreenRect().Centre()) == button.Get();
  };
  // A 4:3, a 16:9 and a 21:9 window.
  for (const Vec2& pixels : {Vec2(960, 720), Vec2(1280, 720), Vec2(2520, 1080)}) {
    GetSystem<Input>().SetScreenSize(pixels);
    Garage<BusLists>().ShowMyCarsDelay();
    RunFor(1);
    ui.Shown();  // lays the screen out, as drawing does
    for (const char* name : {"SelectCarButton", "DriveButton", "OpenUpgrade", "OpenVisual"})
      EXPECT_TRUE(uncovered(name)) << name << " at " << pixels.x;
    // Closes this list before the other opens, so the gallery is tested by itself.
    Back();
    Garage<BusLists>().ShowGalleryDelay();
    RunFor(1);
    ui.Shown();
    EXPECT_TRUE(uncovered("BuyCar")) << pixels.x;
    Back();
    RunFor(1);
  }
}

}  // namespace
}  // namespace coachline

namespace coachline {
namespace {

// The name must belong to an object that carries a widget.
Rect RectOf(std::string_view name) { return FindObject(name)->Get<Widget>()->ScreenRect(); }
bool Apart(const Rect& a, const Rect& b) { return a.Intersection(b).Empty(); }

// However wide the window, the dock's tiles lie side by side between the pages and Drive.
TEST_F(GarageTest, TheHomeDockFitsBetweenThePagesAndDriveOnEveryWidth) {
  for (const Vec2& pixels : {Vec2(960, 720), Vec2(1280, 720), Vec2(2520, 1080)}) {
    GetSystem<Input>().SetScreenSize(pixels);
    GetSystem<UiSystem>().Shown();  // lays the screen out, as drawing does
    const Rect pages = RectOf("homeScrollview"), drive = RectOf("HomeDriveBtn");
    // The tiles are found as the children of the garage button's parent, so a tile added to the
    // dock is checked as well.
    const RefList<GameObject> tiles = FindObject("HomeGarageBtn")->Parent()->Children();
    // With a single tile the check between neighbours would have nothing to compare.
    ASSERT_GT(tiles.size(), 1u);
    for (size_t i = 0; i < tiles.size(); ++i) {
      const Rect tile = tiles[i]->Get<Widget>()->ScreenRect();
      EXPECT_TRUE(Apart(tile, pages) && Apart(tile, drive)) << tiles[i]->name << " " << pixels.x;
      EXPECT_GE(tile.Size().x, 44) << tiles[i]->name;
      if (i > 0) {
        EXPECT_TRUE(Apart(tile, tiles[i - 1]->Get<Widget>()->ScreenRect()));
      }
    }
  }
}

// A drag ends on the page it has passed most of the way to, and only that page's dot is lit; a
// pull past the first page shows the last.
TEST_F(GarageTest, TheHomePagesSnapAndLightTheirDot) {
  GarageMenus& menus = Garage<GarageMenus>();
  const int pages = static_cast<int>(std::ssize(menus.homeScrollviewActivePages));
  const float width = GarageMenus::kHomePageWidth;
  // Leaves the list where a drag would, ends the drag, and works out the page from where it came
  // to rest. The content moves left, so page 2 rests at minus two widths. Of each page's two dots,
  // the active one must be on for that page alone and the passive one for the others.
  const auto snapAt = [&](float x) {
    menus.homeScrollview->SetOffset({x, 0});
    menus.HomeScrollviewDragFinished();
    const int page = static_cast<int>(std::lround(-menus.homeScrollview->Offset().x / width));
    for (int i = 0; i < pages; ++i) {
      EXPECT_EQ(menus.homeScrollviewActivePages[i]->ActiveSelf(), i == page) << x;
      EXPECT_EQ(menus.homeScrollviewPassivePages[i]->ActiveSelf(), i != page) << x;
    }
    return page;
  };
  // A drag of 20 beyond a page's resting place falls back to it, on the last page too.
  for (int page = 0; page < pages; ++page) {
    EXPECT_EQ(snapAt(-width * static_cast<float>(page) - 20), page);
  }
  // 70 units are enough to turn the page where 20 were not.
  EXPECT_EQ(snapAt(-70), 1);
  // The wrap works in one direction: pulling back from the first page gives the last, but going a
  // whole page beyond the last stays there.
  EXPECT_EQ(snapAt(20), pages - 1);
  EXPECT_EQ(snapAt(-width * static_cast<float>(pages)), pages - 1);
}

// The home dock's hint lies over the home screen and under every page that opens over it.
TEST_F(GarageTest, TheHomeHintLiesUnderThePagesOverTheHome) {
  // Marks the garage tutorial as not yet done before its hint is opened.
  keys::CompletedTutorialGarage.Set(0);
  GarageTutorial& tutorial = Garage<GarageTutorial>();
  const GameObject& hint = *tutorial._tutorials.tutGarage;
  // Where in the drawing order, back to front, the first widget within `object` comes.
  const auto order = [](const GameObject& object) {
    const std::vector<ShownWidget> shown = GetSystem<UiSystem>().Shown();
    const auto found = std::ranges::find_if(
        shown, [&](const ShownWidget& each) { return each.widget->Owner().IsWithin(object); });
    // An object with nothing drawn gives -1, below any real place in the order.
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
  };
  for (const char* page : {"driverParent", "companyParent"}) {
    // The hint is opened afresh for each page, and must lie over the dock before the page is
    // tried.
    tutorial.TutGarageOpen();
    RunFor(1);
    ASSERT_GT(order(hint), order(*FindObject("HomeGarageBtn"))) << "over its dock";
    // Wrapped in a string_view to compare the text; two plain character pointers would compare
    // addresses.
    Press(page == std::string_view("driverParent") ? "ShowDriverPanel" : "ShowCompanyPanel");
    RunFor(1);
    // Asked first because a hint that is not drawn at all, with its -1, would also pass the order
    // check that follows.
    EXPECT_TRUE(hint.Active());
    EXPECT_LT(order(hint), order(*FindObject(page))) << page;
    Back();
    RunFor(1);
  }
}

}  // namespace
}  // namespace coachline
