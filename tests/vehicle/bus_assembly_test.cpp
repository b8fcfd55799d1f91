/*
 * Builds the real buses from saved keys and checks what comes out: parts, paint, stance,
 * performance figures, doors, wipers and lights. A test writes the keys first and then assembles,
 * which loads a bare yard and creates the bus at a start object. The results are read partly from
 * the bus's own components and partly from shared state in TheManager, such as the vehicle
 * controller, rims and tires, and that state belongs to the latest assembly. Anything that moves
 * or fades is given game time before it is measured.
 */
#include "vehicle/bus_assembly.h"

#include "content/models/bus/bus_design.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/pedals.h"
#include "engine/physics/collider.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/wheeled/wheel_collider.h"
#include "support/game_test.h"
#include "vehicle/bus_door_system.h"
#include "vehicle/bus_flares.h"
#include "vehicle/bus_variants.h"
#include "vehicle/bus_wiper_system.h"
#include "vehicle/car_keeper.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"
#include "world/bus_inside_points.h"

namespace coachline {
namespace {

using namespace TheManager;

/// The real buses on an empty yard.
class BusAssemblyTest : public GameTest {
 protected:
  // The scene is built by this function whenever Yard is loaded, so it must be registered before
  // EmptyYard runs. The box is 1 high and centred at -0.5, which puts the top of the ground at
  // height 0.
  void SetUp() override {
    Scenes::Register("Yard", [] {
      GameObject::Create("Ground").Add<BoxCollider>(Vec3(900, 1, 900), Vec3(0, -0.5f, 0));
    });
  }

  // The car id is saved before the load, and the start object is created after it, so that it
  // belongs to the new scene. Nothing moves it from the origin, which is why a bus is expected to
  // stand there.
  GameObject& EmptyYard(const std::string& savedBus) {
    keys::CurrentCarID.Set(savedBus);
    Scenes::Load("Yard");
    RunFor(0.05f);
    return GameObject::Create("Start");
  }

  // Keys for colour, parts or levels must be saved before this call. Each call loads the yard
  // again, so a reference to a bus from an earlier call should not be used after it.
  GameObject& Assemble(const std::string& savedBus) {
    CreateCarForGamePlay(EmptyYard(savedBus));
    return *carObject;
  }
};

TEST_F(BusAssemblyTest, EveryModelStandsOnItsWheelsDrivesOffAndHasRoomForPassengers) {
  // Equal counts catch a design without a prefab as well as a prefab without a design.
  ASSERT_EQ(Resources::LoadAllTemplates("CarPrefabs").size(), BusDesigns().size());
  for (const BusDesign& design : BusDesigns()) {
    SCOPED_TRACE(design.figures.carID);
    GameObject& bus = Assemble(design.figures.carID);
    EXPECT_EQ(currentRimID, design.rim);
    // There are two tyres to an axle, so a bus with three axles has six.
    EXPECT_EQ(tires.size(), 2 * design.axles.size());
    // The bus gets time to settle on its suspension; a wrong ride height or a push from the ground
    // would show as an offset from the origin.
    RunFor(1.5f);
    EXPECT_TRUE(Near(bus.Position(), kZero, 0.03f));

    int triangles = 0;
    for (const auto& renderer : bus.GetAllInChildren<MeshRenderer>()) {
      // Hidden renderers are left out, so alternative parts that are switched off do not count
      // towards the limit.
      if (renderer->Owner().Active()) triangles += renderer->mesh->TriangleCount();
    }
    EXPECT_LT(triangles, 7500);

    const BusInsidePoints& points = *bus.Get<BusInsidePoints>();
    EXPECT_GE(points.seatPoints.size(), 11u);
    for (const auto& outside : {points.enterPoints.at(0), points.exitPoints.at(2),
                                points.luggagePoint, bus.Get<StockCarProperties>()->asPoint}) {
      // The points must lie clear of the side by 0.8: a shell 2.5 wide needs a local x of at least
      // 2.05.
      EXPECT_GE(outside->LocalPosition().x, design.shell.width / 2 + 0.8f);
    }

    vehicle_controller->engineRunning = true;
    vehicle_controller->gasInput = 1;
    EXPECT_TRUE(RunUntil([] { return vehicle_controller->speed > 50; }, 20));
  }
}

TEST_F(BusAssemblyTest, EveryDisplayModelRimTyreAndVinylLoads) {
  for (const BusDesign& design : BusDesigns()) {
    CreateCarForMenu(EmptyYard(design.figures.carID), true);  // with no controller in the hub
    EXPECT_EQ(rims.size(), 2 * design.axles.size());
    const Image& card = StockCarProperties::Of(design.figures.carID).logo->Pixels();
    // The middle of the logo must be fully opaque, which an empty picture would fail.
    EXPECT_EQ(card.Pixel(card.width / 2, card.height / 2).a, 1);
  }
  const auto rimModels = Resources::LoadAllTemplates("Wheels/Rims");
  EXPECT_GE(rimModels.size(), 8u);
  for (const Template& rim : rimModels) {
    // The template's name serves as the part number and also as the name of the rim's texture, so
    // renaming a rim means changing all three together.
    EXPECT_EQ(rim.Prototype().Get<PartProperties>()->partNo, rim.Name());
    EXPECT_TRUE(Resources::Load<Texture>("Wheels/RimsTextureLod/" + rim.Name()));
  }
  for (const char* size : {"010", "020", "030", "040", "050", "060", "070"}) {
    EXPECT_EQ(FitTires({carPartsSimple}, "Standard", size)[0]->Get<PartProperties>()->partNo, size);
  }
  for (const char* folder : {"Vinyls/Plain", "Vinyls/Colorful", "Vinyls/Camouflage"}) {
    const auto vinyls = Resources::LoadAll<Texture>(folder);
    ASSERT_EQ(vinyls.size(), 7u);
    for (const TexturePtr& vinyl : vinyls) {
      // Two truths are compared here: the first vinyl must have nothing but zero pixels, and each
      // of the other six must have at least one that is not zero. The check relies on the blank
      // one being loaded first.
      EXPECT_EQ(std::ranges::max(vinyl->Pixels().pixels) == 0, vinyl == vinyls.front());
    }
  }
}

TEST_F(BusAssemblyTest, UnknownSavedIdsGiveWayToTheStockOnes) {
  // The bad ids are saved under 010, although the bus asked for is 999, because that bus gives way
  // to 010 and it is then the keys of 010 that count.
  keys::RimID("010").Set("999");
  keys::TireSizeID("010").Set("999");
  keys::TireType("010").Set("Square");
  EXPECT_EQ(Assemble("999").Get<StockCarProperties>()->carID, "010");
  EXPECT_EQ(rims[0]->Get<PartProperties>()->partNo, "010");
  EXPECT_EQ(tires[0]->Get<PartProperties>()->partNo, "040");
}

TEST_F(BusAssemblyTest, ItWearsItsSavedLookAndStance) {
  const std::string id = "050";
  keys::BodyColor(id).Set(Rgb(0xff0000));
  keys::BodySoftness(id).Set(0.5f);
  keys::VinylType(id).Set("Colorful");
  keys::VinylName(id).Set("003");
  keys::TireSizeID(id).Set("070");
  keys::CamberValue(id).Set(8);
  keys::SuspensionHeightValue(id).Set(0);
  keys::CarLedEnabled(id).Set(1);
  Assemble(id);
  RunFor(0.1f);

  EXPECT_EQ(carMainMaterial->color, Rgb(0xff0000));
  EXPECT_FLOAT_EQ(carMainMaterial->glossiness, 0.46f);
  EXPECT_EQ(roofMat->overlay, Resources::Load<Texture>("Vinyls/Colorful/003"));
  // With the LED on, the shadow projector is absent and the LED projector carries the LED
  // material.
  EXPECT_FALSE(carKeeper->shadowProjector);
  EXPECT_EQ(carKeeper->ledProjector->Get<Projector>()->material, carLedMat);
  const float stock = StockCarProperties::Of(id).stockFrontPositionX;
  const auto wheels = vehicle_controller->Wheels();
  for (int i = 0; i < 6; ++i) {
    // Even wheels are on the negative side and odd ones on the positive side, with the first two
    // in front. With a stock position of 1.0, wheel 0 belongs at -1.02 and wheel 3 at 1.04.
    const float x = (stock + (i < 2 ? 0.02f : 0.04f)) * (i % 2 ? 1 : -1);
    EXPECT_NEAR(wheels.at(i)->Owner().LocalPosition().x, x, 1e-5f);
    EXPECT_FLOAT_EQ(wheels[i]->wheelCollider->suspensionDistance, 0.06f);
    EXPECT_TRUE(Near(rims[i]->LocalScale(), {1, 0.75f, 0.75f}));
    // The rims on the positive side are turned half round, so one model serves both sides.
    EXPECT_NEAR(rims[i]->LocalEulerAngles().y, i % 2 ? 180 : 0, 0.01f);
  }
}

TEST_F(BusAssemblyTest, UpgradesRaiseItsFigures) {
  // This first assembly has no upgrades saved and shows that turbo and nitro are off by default.
  Assemble("010");
  EXPECT_FALSE(vehicle_controller->useTurbo || vehicle_controller->useNOS);
  const std::pair<keys::KeyFamily<IntKey>, int> levels[] = {
      {keys::EngineLevel, 4}, {keys::TransmissionLevel, 6}, {keys::TurboLevel, 3},
      {keys::TireLevel, 2},   {keys::SuspensionLevel, 5},   {keys::NitroLevel, 8}};
  for (const auto& [key, level] : levels) key("010").Set(level);
  // The levels are taken up by assembling again, and the normalized figures need the separate call
  // that follows.
  Assemble("010");
  GetNormalizedPerformanceValues();
  EXPECT_NEAR(vehicle_controller->engineTorque, 1057.1f, 0.1f);
  EXPECT_NEAR(vehicle_controller->maxspeed, 103.3f, 0.1f);
  EXPECT_NEAR(vehicle_controller->gearShiftingDelay, 0.1f, 1e-3f);
  EXPECT_NEAR(vehicle_controller->steerHelperStrength, 0.705f, 1e-3f);
  EXPECT_NEAR(vehicle_controller->turboLevelMultiplier, 0.214f, 1e-3f);
  EXPECT_NEAR(currentOffroadAbility, 1.633f, 1e-3f);
  EXPECT_NEAR(NOSButton::extraNos, 0.2f, 1e-3f);
  EXPECT_NEAR(normalizedTorque, 0.68f, 1e-3f);
  EXPECT_NEAR(normalizedHandling, 0.765f, 1e-3f);
  EXPECT_EQ(currentDriveline, "RWD");
  // The tank grows in steps at levels 8 and 15, so the levels on both sides of each step are
  // tried. SetCarPerformance alone must pick up the new level, without another assembly.
  for (const auto& [level, tank] : {std::pair{7, 100}, {8, 200}, {14, 200}, {15, 300}}) {
    keys::NitroLevel("010").Set(level);
    SetCarPerformance();
    EXPECT_EQ(maxNosTank, tank);
  }
}

TEST_F(BusAssemblyTest, DoorsGlideAndTheHoldStaysShut) {
  const Doors& doors = Assemble("030").Get<BusDoorSystem>()->_doors;
  DoorOpenerCloserButton::OpenAllDoor();
  RunFor(3.1f);
  const DoorLeaf &leaf = doors.middleDoor.at(0), &hatch = doors.luggageDoor.at(0);
  EXPECT_TRUE(Near(leaf.door->Position(), leaf.openedPoint->Position()));
  // Opening all the doors must leave the luggage hatch unturned.
  EXPECT_TRUE(NearlyEqual(hatch.door->LocalRotation(), kNoRotation));
  DoorOpenerCloserButton::CloseAllDoor();
  RunFor(3.1f);
  // Measuring from the opened point shows that the leaf has really travelled back, not just
  // stopped.
  EXPECT_GT(Distance(leaf.door->Position(), leaf.openedPoint->Position()), 0.8f);
}

TEST_F(BusAssemblyTest, WipersKeepSweepingUntilStoppedThenRest) {
  const BusWiperSystem& system = *Assemble("010").Get<BusWiperSystem>();
  // Gives the angle in degrees between the last wiper's arm and its rest position, so 0 means
  // parked.
  const auto sweep = [&] {
    const Wiper& wiper = system.wipers.back();
    return Angle(wiper.arm->LocalRotation(), Euler(wiper.restAngles));
  };
  DoorOpenerCloserButton::StartWiper();
  RunFor(5);
  // This samples a single moment of the sweep, so a change to the wiper's timing can move the arm
  // out of the expected range.
  EXPECT_GT(sweep(), 80);
  EXPECT_TRUE(system.rainPlane->Active());
  DoorOpenerCloserButton::StopWiper();
  RunFor(2);
  // The two seconds before this let the last stroke finish. RunUntil then has to fail, which means
  // that the arm stayed within 0.2 degrees of rest for three seconds.
  EXPECT_FALSE(RunUntil([&] { return sweep() > 0.2f; }, 3));
  EXPECT_FALSE(system.rainPlane->Active());
}

TEST_F(BusAssemblyTest, FlaresFadeWithDistanceAndTheBeamReachesTheHeadLight) {
  LensFlaresArray& lights = *Assemble("010").Get<LensFlaresArray>();
  headLensFlares->SetActive(true);
  cameraPosition = GameObject::Create("Eye");
  // The eye is put to the right of the pivot at the given distance, and the game runs briefly so
  // that the flare's brightness is worked out anew before it is read.
  const auto brightnessAt = [&](Ref<GameObject> group, Ref<GameObject> pivot, float distance) {
    cameraPosition->SetPosition(pivot->Position() + kRight * distance);
    RunFor(0.05f);
    return group->GetInChildren<LensFlare>()->brightness;
  };
  EXPECT_NEAR(brightnessAt(headLensFlares, FrontLens::pivot, 7), 0.3f, 0.01f);
  EXPECT_NEAR(brightnessAt(backLensFlares, RearLensFlare::pivot, 2), 0.8f, 0.01f);
  EXPECT_EQ(brightnessAt(backLensFlares, RearLensFlare::pivot, 4.5f), 0);
  lights.changelightState(3);
  // No time is run after the change of state, so both the beam and the flare must follow at once.
  EXPECT_EQ(headLight->intensity, 5);
  EXPECT_EQ(headLensFlares->GetInChildren<LensFlare>()->brightness, 0);
}

}  // namespace
}  // namespace coachline
