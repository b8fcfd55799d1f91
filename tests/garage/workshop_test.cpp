/*
 * Plays through the garage's shops as a player would, then checks the live bus, the saved keys and
 * the cash. Most tests first give the player bus 010 with OpenMyFirstBus, then open menus by
 * pressing named controls or calling a shop's own methods. The look is read from globals that the
 * shops change, such as carObject and carMainMaterial, so a preview and a bought look are checked
 * the same way. Slides and scene loads take game time, hence the RunFor calls between a press and
 * its check.
 */
#include "garage/workshop.h"

#include "core/scene_flow.h"
#include "core/the_manager.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_tween.h"
#include "engine/wheeled/wheel_collider.h"
#include "garage/car_offer.h"
#include "garage/driving_maps.h"
#include "garage/objectives.h"
#include "garage/paint_shop.h"
#include "garage/upgrades.h"
#include "garage/vinyl_shop.h"
#include "garage/wheel_shop.h"
#include "garage_test.h"
#include "vehicle/car_keeper.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {

using namespace TheManager;

constexpr Color kRed{1, 0, 0, 1};

// Alpha is left out, as only the hue tells whether the paint was applied.
bool IsRed(const MaterialPtr& material) { return material->color.WithAlpha(1) == kRed; }

// Despite its name, nameEnd need not be the end: the part number and it together form a prefix, so
// "030" and "_Tire" match any name that starts with "030_Tire".
bool WearsPart(std::string_view partNo, std::string_view nameEnd) {
  return std::ranges::any_of(
      carObject->GetAllInChildren<PartProperties>(), [&](const Ref<PartProperties>& part) {
        return part->Owner().name.starts_with(std::string(partNo) + std::string(nameEnd));
      });
}

// The same call serves every paintable part, because the menu that is open decides which material
// takes the colour.
void PaintRed() { Garage<PaintShop>().PaintSelectColorButton(kRed); }

// One look to buy. The menus are pressed in order from the main customization menu, and the last
// one names the case in failure messages. The worn check must hold for the preview, after the sale
// and on the road, and must fail on a bus without the look.
struct Purchase {
  std::vector<const char*> menus;
  std::function<void()> choose;
  int price;
  std::function<bool()> worn;
};

// The purchases pile up on one bus and are all checked again at the end, so no entry may undo an
// earlier one. Roof paint, for instance, needs a body that is not red, so nothing later in the
// table may paint the body red.
const Purchase kPurchases[] = {
    {{"OpenMetal", "OpenFullMetal"},
     [] {
       Garage<PaintShop>().SelectPlate({kBlack, 0.8f, 3});
     },
     300,
     [] { return hoodMat->metallic == 0.8f; }},
    {{"OpenPaint", "OpenRoofPaint"},
     PaintRed,
     2000,
     [] { return IsRed(roofMat) && !IsRed(carMainMaterial); }},
    {{"OpenPaint", "OpenRimPaint"}, PaintRed, 1000, [] { return IsRed(rimMat); }},
    {{"OpenPaint", "OpenCaliperPaint"}, PaintRed, 50, [] { return IsRed(caliperMat); }},
    {{"OpenWindowTint"},
     [] { Garage<PaintShop>().tintSlider->SetValue(1); },
     2000,
     [] { return windowMat->color.a == 1 / 1.1f; }},
    {{"OpenLeds"},
     PaintRed,
     2000,
     [] {
       // The colour alone is not enough: the projector must exist and be switched on too.
       const Ref<GameObject> glow = carObject->Get<CarKeeper>()->ledProjector;
       return glow && glow->Active() && IsRed(carLedMat);
     }},
    {{"OpenVinyls"},
     [] { Garage<VinylShop>().SelectVinyl(2); },
     2000,
     [] {
       return carMainMaterial->overlay == Resources::Load<Texture>("Vinyls/Camouflage/002") &&
              carMainMaterial->overlayColor.a == 1;
     }},
    {{"OpenTuningStance"},
     [] { Garage<WheelShop>().camberSlider->SetValue(1); },
     10000,
     [] { return vehicle_controller->FrontLeftWheelCollider->camber == 15; }},
    {{"OpenRims"},
     [] {
       // Two choices in one menu, a rim and then a larger size, are paid for together by the
       // single price of 4500.
       Garage<WheelShop>().RimSelectButton(3);
       Garage<WheelShop>().LargerRimButton();
     },
     4500,
     [] { return WearsPart("040", "(") && WearsPart("030", "_Tire"); }},
};

TEST_F(GarageTest, EveryLookIsPreviewedUndoneByBackPaidForExactlyAndWornOnTheRoad) {
  OpenMyFirstBus();
  Press("OpenVisual");
  // Going back to the main menu first lets each preview start from the same place, wherever the
  // previous step ended.
  const auto preview = [](const Purchase& purchase) {
    while (MainGarageManager::Instance->currentCustomizationMenu != CustomizationMenu::Main) Back();
    for (const char* menu : purchase.menus) Press(menu);
    purchase.choose();
  };
  for (const Purchase& purchase : kPurchases) {
    SCOPED_TRACE(purchase.menus.back());
    preview(purchase);
    EXPECT_TRUE(purchase.worn());
    // One short of the price: for the 300 plate the player holds 299, so the sale must be refused
    // and the market opened instead.
    keys::Cash.Set(purchase.price - 1);
    Press("ConfirmationAskCustomization");
    RunFor(2);
    EXPECT_TRUE(marketParent);
    // One step back is for the market and one for the customization menu, after which the preview
    // must be gone and the cash untouched.
    Back();
    Back();
    EXPECT_FALSE(purchase.worn());
    EXPECT_EQ(keys::Cash.Get(), purchase.price - 1);

    preview(purchase);
    // Now the cash equals the price, 299 + 1 = 300 for the plate, so a balance of 0 after the sale
    // proves the exact charge.
    keys::Cash.Add(1);
    Press("ConfirmationAskCustomization");
    Press("ConfirmYes");
    EXPECT_EQ(keys::Cash.Get(), 0);
    EXPECT_TRUE(purchase.worn());
  }
  Press("OpenRims");
  Back();
  EXPECT_TRUE(WearsPart("030", "_Tire"))
      << "the saved size, not the stock one that the menu opens at";

  SceneLoaderManager::GoTo("Freeroam");
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "Freeroam"; }));
  // All looks are checked together in the new scene, where the bus has to carry them without the
  // garage's menus.
  for (const Purchase& purchase : kPurchases) EXPECT_TRUE(purchase.worn()) << purchase.menus.back();
}

TEST_F(GarageTest, AVinylFamilyOpenedWithThePickerIsSteppedByArrowsAndSoldInItsColour) {
  OpenMyFirstBus();
  Press("OpenVisual");
  VinylShop& vinyls = Garage<VinylShop>();
  vinyls.OpenVinylList(0);
  EXPECT_EQ(MainGarageManager::Instance->currentCustomizationMenu, CustomizationMenu::VinylsMain);
  EXPECT_TRUE(Garage<PaintShop>().colorPanel->Active());
  const auto names = Resources::List<Texture>("Vinyls/Plain");
  // Entries 1 and size - 2 are read below, which needs at least two textures.
  ASSERT_GE(names.size(), 2u);
  // A step back from the first entry must stay there. If the list wrapped round, the next step
  // forward would land on entry 0 rather than 1.
  vinyls.SelectorArrow(-1);
  vinyls.SelectorArrow(1);
  EXPECT_EQ(carMainMaterial->overlay, Resources::Load<Texture>("Vinyls/Plain/" + names[1]));
  // From entry 1 these are more steps than the list has left, so it has to stop at the last one;
  // with wrapping it would come round to entry 1 again.
  for (size_t step = 0; step < names.size(); ++step) vinyls.SelectorArrow(1);
  EXPECT_EQ(carMainMaterial->overlay, Resources::Load<Texture>("Vinyls/Plain/" + names.back()));
  // Steps off the end, so that the name saved by the sale is the one before last and not just
  // where the arrows stop.
  vinyls.SelectorArrow(-1);
  // With a vinyl list open the picker colours the overlay and must leave the body paint as it was.
  PaintRed();
  EXPECT_TRUE(IsRed(carMainMaterial) == false &&
              carMainMaterial->overlayColor.WithAlpha(1) == kRed);
  keys::Cash.Set(2000);
  Press("ConfirmationAskCustomization");
  Garage<Workshop>().BuyCustomizationYes();
  EXPECT_FALSE(Garage<BusBuying>().buyConfirmationParent->Active());
  EXPECT_EQ(keys::Cash.Get(), 0);
  EXPECT_EQ(keys::VinylType("010").Get(), "Plain");
  EXPECT_EQ(keys::VinylName("010").Get(), names[names.size() - 2]);
  EXPECT_EQ(keys::VinylColor("010").Get().WithAlpha(1), kRed);
}

TEST_F(GarageTest, TheDotsColumnFollowsTheSelectorArrowsAndStopsAtBothEnds) {
  OpenMyFirstBus();
  Press("OpenVisual");
  Press("OpenVinyls");
  VinylShop& vinyls = Garage<VinylShop>();
  vinyls.tabs[0]->onClick();
  EXPECT_FALSE(vinyls.dotsToggle->interactable) << "the plain list steps with its own arrows";
  vinyls.tabs[2]->onClick();
  Press("ToggleDots");
  EXPECT_EQ(vinyls.selectorDots.size(), Resources::List<Texture>("Vinyls/Camouflage").size());
  // Changing the family while the column is open has to rebuild it, with one dot for each texture
  // of the new family.
  vinyls.tabs[1]->onClick();
  const auto names = Resources::List<Texture>("Vinyls/Colorful");
  ASSERT_EQ(vinyls.selectorDots.size(), names.size());
  // Dots hang 80 units apart: 0, -80, -160 and so on. Raising the column by 80 for each step
  // therefore brings the chosen dot to height 0.
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_FLOAT_EQ(vinyls.selectorDots[i]->LocalPosition().y, -80.f * static_cast<float>(i));
  EXPECT_FLOAT_EQ(vinyls.partSelectorDots->LocalPosition().y, 0);
  EXPECT_FALSE(vinyls.arrayUp->interactable);
  EXPECT_TRUE(vinyls.arrayDown->interactable);

  Press("SelectorArrowDown");
  RunFor(0.25f);
  const float halfway = vinyls.partSelectorDots->LocalPosition().y;
  EXPECT_TRUE(halfway > 0 && halfway < 80) << "the column slides, it does not jump: " << halfway;
  // With the press above this makes two more presses than are needed to reach the end. Press runs
  // the action even on a control that is not interactable, so the action itself has to stop at the
  // last dot.
  for (size_t step = 0; step < names.size(); ++step) Press("SelectorArrowDown");
  RunFor(0.6f);
  // Five textures, for example, would leave the column at 80 * 4 = 320.
  const float last = 80.f * static_cast<float>(names.size() - 1);
  EXPECT_FLOAT_EQ(vinyls.partSelectorDots->LocalPosition().y, last);
  EXPECT_EQ(carMainMaterial->overlay, Resources::Load<Texture>("Vinyls/Colorful/" + names.back()));
  EXPECT_TRUE(vinyls.arrayUp->interactable);
  EXPECT_FALSE(vinyls.arrayDown->interactable);
  EXPECT_TRUE(Garage<Workshop>().installButton->Active());

  // Leaving without buying clears the dots and takes the previewed vinyl off the bus.
  Back();
  EXPECT_TRUE(vinyls.selectorDots.empty());
  EXPECT_FALSE(vinyls.DotsOpen());
  EXPECT_NE(carMainMaterial->overlay, Resources::Load<Texture>("Vinyls/Colorful/" + names.back()));
}

// Which openers take their row of buttons down, by how much and how fast.
const struct {
  // The first press opens the row, the second is the one whose effect on the row is measured.
  std::vector<const char*> presses;
  CustomizationMenu row;
  // The drop is in interface units, and 0 marks an opener that leaves its row where it is.
  float drop, seconds;
} kLoweredRows[] = {
    {{"OpenPaint", "OpenSpoilerPaint"}, CustomizationMenu::PaintMain, 200, 0.5f},
    {{"OpenPaint", "OpenHoodPaint"}, CustomizationMenu::PaintMain, 0, 0.5f},
    {{"OpenMetal", "OpenFullMetal"}, CustomizationMenu::MetalMain, 0, 0.5f},
    {{"OpenMetal", "OpenRimMetal"}, CustomizationMenu::MetalMain, 200, 0.5f},
    {{"OpenMetal", "OpenHoodMetal"}, CustomizationMenu::MetalMain, 200, 0.5f},
    {{"OpenMetal", "OpenRoofMetal"}, CustomizationMenu::MetalMain, 200, 0.5f},
    {{"OpenMetal", "OpenSpoilerMetal"}, CustomizationMenu::MetalMain, 200, 0.5f},
    {{"OpenMetal", "OpenCaliperMetal"}, CustomizationMenu::MetalMain, 200, 0.5f},
    {{"OpenVinyls", "ToggleDots"}, CustomizationMenu::VinylsMain, 200, 0.4f},
};

TEST_F(GarageTest, PartOpenersLowerTheirRowAndBackRaisesItWhole) {
  OpenMyFirstBus();
  Press("OpenVisual");
  Workshop& workshop = Garage<Workshop>();
  const auto backToMain = [this] {
    while (MainGarageManager::Instance->currentCustomizationMenu != CustomizationMenu::Main) {
      Back();
      RunFor(0.7f);
    }
  };
  for (const auto& [presses, row, drop, seconds] : kLoweredRows) {
    SCOPED_TRACE(presses.back());
    const Ref<GameObject> lift = workshop.lifts.at(row);
    for (const char* press : presses) {
      // Lets the previous slide finish, the longest taking 0.5 seconds, so that the time measured
      // below starts at the last press.
      RunFor(0.7f);
      Press(press);
    }
    // A row that slides away is hidden before it is all the way down.
    RunFor(0.25f);
    // The slide is linear: 200 units in 0.5 seconds give -100 after 0.25, and in 0.4 seconds give
    // -125.
    EXPECT_NEAR(lift->LocalPosition().y, -drop * 0.25f / seconds, 10);
    RunFor(0.5f);
    if (workshop.rows.at(row)->Active()) {
      EXPECT_FLOAT_EQ(lift->LocalPosition().y, -drop);
    }
    Back();
    RunFor(0.7f);
    if (workshop.rows.at(row)->Active()) {
      EXPECT_FLOAT_EQ(lift->LocalPosition().y, 0);
    }
    backToMain();
    // Opens the row afresh from the main menu, since a lift left lowered would only show on the
    // next visit.
    Press(presses.front());
    RunFor(0.7f);
    EXPECT_TRUE(workshop.rows.at(row)->Active());
    EXPECT_FLOAT_EQ(lift->LocalPosition().y, 0) << "the row's last buttons would be off the screen";
    backToMain();
  }
}

TEST_F(GarageTest, TheDotsColumnTakesTheRoomAboveTheLoweredListAndCoversNoEntry) {
  OpenMyFirstBus();
  Press("OpenVisual");
  Press("OpenVinyls");
  RunFor(0.7f);
  VinylShop& vinyls = Garage<VinylShop>();
  const Rect before = vinyls.lists[2].view->ScreenRect();
  Press("ToggleDots");
  RunFor(0.7f);
  const Rect list = vinyls.lists[2].view->ScreenRect();
  const Rect dots = vinyls.selectorDotsParent->Get<Widget>()->ScreenRect();
  EXPECT_LE(list.max.y, dots.min.y) << "the dots cover the list";
  EXPECT_LE(dots.max.y, 360) << "the arrows leave the screen";
  // The top edge drops by 200 while the bottom stays at the screen's edge, so the list gets
  // shorter instead of sliding off.
  EXPECT_NEAR(list.max.y, before.max.y - 200, 0.01f);
  EXPECT_NEAR(list.min.y, -360, 0.01f) << "the list ends where the screen does";
  // The other family's list must take the shortened shape too, and the second toggle below must
  // give it the full one back.
  vinyls.tabs[1]->onClick();
  RunFor(0.7f);
  EXPECT_NEAR(vinyls.lists[1].view->ScreenRect().min.y, list.min.y, 0.01f);
  Press("ToggleDots");
  RunFor(0.7f);
  EXPECT_NEAR(vinyls.lists[1].view->ScreenRect().max.y, before.max.y, 0.01f);
  EXPECT_NEAR(vinyls.lists[1].view->ScreenRect().min.y, before.min.y, 0.01f);
}

TEST_F(GarageTest, TwentyEngineLevelsCostExactlyTheirSum) {
  Garage<Upgrades>().OpenUpgrade();
  EXPECT_EQ(MainGarageManager::Instance->currentMenu, Menu::Home) << "the bus is not owned yet";
  OpenMyFirstBus();
  Press("OpenUpgrade");
  // The twenty levels add up to 84000. The 499 left over is too little for a nitro level, so that
  // press must change neither the cash nor the level.
  keys::Cash.Set(84000 + 499);
  for (int level = 0; level < Upgrades::kMaxLevel; ++level) Press("UpgradeEngine");
  Press("UpgradeNitro");
  EXPECT_EQ(keys::Cash.Get(), 499);
  EXPECT_EQ(keys::EngineLevel("010").Get(), 20);
  EXPECT_EQ(keys::NitroLevel("010").Get(), 0);
  EXPECT_FALSE(FindObject("UpgradeEngine"));
}

TEST_F(GarageTest, ALockedMapIsBoughtWithCashEvenAfterADiamondPrice) {
  // Adds a second map, 020, at a price of 30000, so that there is a locked tile to buy.
  Resources::RegisterTemplate("MapObjects/020",
                              [](GameObject& root) { root.Add<MapKeeper>().mapPrice = 30000; });
  Resources::Register<Texture>("MapTextures/020", [] { return Texture::SoftDot(); });
  OpenMyFirstBus();
  // Asks for a diamond price and declines it, so that a currency remembered from that question
  // would show up in the map's sale.
  Garage<BusBuying>().AskToConfirm(1, true);
  Press("BuyNo");
  DrivingMaps& maps = Garage<DrivingMaps>();
  maps.OpenMaps();
  RunFor(1);
  maps.ClickedMapArrow(1);
  RunFor(1);
  EXPECT_FALSE(maps.nextMapButton->interactable);
  maps.ClickedTile(*maps.mapsMenuParent->GetAllInChildren<MapKeeper>().back());
  EXPECT_TRUE(FindObject("buyPriceLabel"));
  Press("ConfirmYes");
  RunFor(0.1f);
  // The test never sets the cash: the player's starting money is exactly the map's 30000.
  EXPECT_EQ(keys::Cash.Get(), 0);
  EXPECT_EQ(keys::Map("020").Get(), 1);
  EXPECT_TRUE(maps.nextMapButton->interactable);
  Back();
  EXPECT_TRUE(carObject->Active());
  EXPECT_FALSE(maps.mapsMenuParent->Active());
}

TEST_F(GarageTest, TheMapsOpenOnTheMapLastDrivenAndAMapStartsItsOwnScene) {
  Resources::RegisterTemplate(
      "MapObjects/020", [](GameObject& root) { root.Add<MapKeeper>().mapSceneName = "Freeroam"; });
  Resources::Register<Texture>("MapTextures/020", [] { return Texture::SoftDot(); });
  keys::Map("020").Set(1);
  keys::LastMap.Set("020");
  OpenMyFirstBus();
  DrivingMaps& maps = Garage<DrivingMaps>();
  maps.OpenMaps();
  RunFor(1.5f);
  EXPECT_EQ(maps.currentMapArrayNo, 1);
  EXPECT_FALSE(maps.mapScroll->momentum) << "the carousel snaps from tile to tile";
  const GameObject& tile = maps.mapsMenuParent->GetAllInChildren<MapKeeper>().back()->Owner();
  // The tile of the last driven map stands in the middle of the screen.
  EXPECT_NEAR(tile.Position().x, 0, 0.01f);
  EXPECT_TRUE(maps.nextMapButton->interactable);

  maps.ClickedMapArrow(-1);
  RunFor(1);
  EXPECT_EQ(maps.currentMapArrayNo, 0);
  maps.SelectMap();
  EXPECT_EQ(keys::LastMap.Get(), "010");
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "Freeroam"; }));
}

TEST_F(GarageTest, AMapInfoButtonPopsItsNoteOpen) {
  ShopMapInfoButton& button = GameObject::Create("info").Add<ShopMapInfoButton>();
  button.infoParent = button.Owner().AddChild("infoParent");
  button.infoPivot = button.infoParent->AddChild("infoPivot");
  ScaleTween& grow = button.infoPivot->Add<ScaleTween>();
  grow.from = Vec3(0.1f);
  button.infoPivot->Add<AlphaTween>();
  // Starts hidden, so that the click is what shows the note; it then grows from a scale of 0.1 to
  // 1.
  button.infoParent->SetActive(false);
  button.OnClick();
  EXPECT_TRUE(button.infoParent->Active());
  EXPECT_EQ(button.infoPivot->LocalScale(), Vec3(0.1f));
  RunFor(1);
  EXPECT_EQ(button.infoPivot->LocalScale(), Vec3(1));
}

TEST_F(GarageTest, TheShowroomLeavesTheGaragesLookAlone) {
  CarOffer& offers = Garage<CarOffer>();
  offers.ShowOffer("010");
  EXPECT_TRUE(carObject->Active()) << "this model has no offer";
  // Kept because the showroom's bus changes the same shared materials, and leaving it has to put
  // these values back.
  const Color paint = carMainMaterial->color, glow = carLedMat->color;
  offers.ShowOffer("030");
  RunFor(0.5f);
  EXPECT_FALSE(carObject->Active());
  EXPECT_NE(carLedMat->color, glow);
  Press("BackBtn");
  EXPECT_TRUE(carObject->Active());
  EXPECT_EQ(carMainMaterial->color, paint);
  EXPECT_EQ(carLedMat->color, glow);
  offers.modifiedCars = R"([{"name": "030", "rimID": "010"}])";
  // An entry with the model's name is not enough to count as a match.
  EXPECT_FALSE(offers.myCarInList("030"));
}

TEST_F(GarageTest, AnObjectivePaysOnceAndAReopenedPanelKeepsCounting) {
  Press("ShowObjectives");
  Press("GetRewardButton");
  Press("ContinueButton");
  Press("ShowObjectives");
  Press("GetRewardButton");
  Press("ContinueButton");
  Press("ShowObjectives");
  EXPECT_FALSE(FindObject("GetRewardButton"));
  // The two rewards bring 2500 in all on top of the starting 30000.
  EXPECT_EQ(keys::Cash.Get(), 32500);
  RunFor(2.5f);
  // The clock reads days, hours, minutes and seconds. Only the tens of the seconds are compared,
  // which leaves room for the few seconds that have passed since the week began.
  EXPECT_TRUE(ObjectiveManager::Instance->timer->text.starts_with("06:23:59:5"));

  // A week and a bit later the window is over: the clock reads nought, and the next visit's
  // panel opens a fresh week.
  keys::ObjCurDate.Set(WallClock::Now().AddSeconds(-7 * 24 * 3600 - 30));
  RunFor(1.5f);
  EXPECT_EQ(ObjectiveManager::Instance->timer->text, "00:00:00:00");
  // The flag drops to 0 when the window ends, and goes back to 1 once the panel is opened on the
  // next visit.
  EXPECT_EQ(keys::ObjTime.Get(), 0);
  Revisit();
  Press("ShowObjectives");
  RunFor(1.5f);
  EXPECT_EQ(keys::ObjTime.Get(), 1);
  EXPECT_TRUE(ObjectiveManager::Instance->timer->text.starts_with("06:23:59:5"));
}

}  // namespace
}  // namespace coachline
