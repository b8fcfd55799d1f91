// The driving scene's rules that a script can't see.

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/bus_condition.h"
#include "drive/cabin_controls.h"
#include "drive/camera_views.h"
#include "drive/driving_controls.h"
#include "drive/gear_controls.h"
#include "drive/passing_events.h"
#include "drive/pedals.h"
#include "drive/road_services.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "support/freeroam_test.h"
#include "vehicle/car_collision.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_properties.h"

namespace coachline {
namespace {

class DriveTest : public FreeroamTest {
 protected:
  // Looked up at each call, so it follows the bus of the current drive; it must not be called
  // before StartDrive.
  static VehicleController& Car() { return *TheManager::vehicle_controller; }

  // The tag decides what the trigger does to a bus. The box is raised by one so that it reaches
  // the body of a bus standing at the position.
  static GameObject& TriggerAt(Vec3 position, std::string tag) {
    GameObject& trigger = GameObject::Create("trigger");
    trigger.tag = std::move(tag);
    trigger.SetPosition(position + kUp);
    trigger.Add<BoxCollider>().SetTrigger();
    return trigger;
  }
};

TEST_F(DriveTest, TheGearboxChosenBeforeADragRaceComesBack) {
  // These keys describe a drag race just left: 1 is the gearbox in use, 0 the one kept from
  // before. They are set before StartDrive, which has to put the kept one back.
  keys::LastDragRace.Set(1);
  keys::CurrentGearShiftingType.Set(1);
  keys::TempCurrentGearShiftingType.Set(0);
  StartDrive();
  EXPECT_EQ(keys::LastDragRace.Get(), 0);
  EXPECT_TRUE(Car().automaticGear);
  EXPECT_TRUE(Drive<GearControls>().changeGearPanel->Active());
}

TEST_F(DriveTest, EndingCruiseControlWhileItBrakesGivesThePedalBack) {
  StartDrive();
  auto& cabin = Drive<CabinControls>();
  // Cruise control is switched on at 7 m/s, and the bus is then pushed to 9, so the control has to
  // brake to get back to its speed.
  for (float metresPerSecond : {7.f, 9.f}) {
    Car().Body().SetVelocity(Car().Owner().Forward() * metresPerSecond);
    RunFor(0.1f);
    // The button toggles, so a press in the second round would end the cruise too early.
    if (!cabin.isCruiseActive) cabin.CruiseButton();
  }
  // Makes sure that cruise control really is braking, or the zero below would prove nothing.
  ASSERT_FLOAT_EQ(Car().brakeInput, 0.025f);
  cabin.CruiseButton();
  EXPECT_EQ(Car().brakeInput, 0);
  EXPECT_TRUE(Drive<DrivingControls>().brakeButton->Enabled());
}

TEST_F(DriveTest, RefuellingNeedsTheCashAndWorksDuringAChallenge) {
  StartDrive();
  MenuController::Instance->eventProperties =
      GameObject::Create("challenge").Add<EventProperties>();
  auto& services = Drive<RoadServices>();
  services.refuelTrigger = GameObject::Create("pump");
  // A refuel costs 1000: the first press leaves 999, which is too little for the second.
  keys::Cash.Set(1999);
  services.RefuelButton();
  services.RefuelButton();
  EXPECT_EQ(keys::Cash.Get(), 999);
  EXPECT_FALSE(services.refuelTrigger->Active());
}

TEST_F(DriveTest, OverlappingBoostPadsLeaveNoBoosterBehind) {
  StartDrive();
  const RefList<GameObject> pads{TriggerAt(Car().Owner().Position(), "speedBoost"),
                                 TriggerAt(Car().Owner().Position(), "speedBoost")};
  RunFor(0.1f);
  // Two pads at once raise the view by 7, not by 14.
  EXPECT_EQ(TheManager::vehicle_camera->TPSMinimumFOV, MenuController::defMinFOV + 7);
  // Moving both pads far above the bus makes it leave them together. A booster made for each pad,
  // with only one remembered, would show up as a leftover below.
  for (const auto& pad : pads) pad->SetPosition(kUp * 500.f);
  RunFor(0.1f);
  EXPECT_FALSE(FindObject("SpeedBooster(Clone)"));
  EXPECT_EQ(TheManager::vehicle_camera->TPSMinimumFOV, MenuController::defMinFOV);
}

TEST_F(DriveTest, BurstTyresAndEngineSmokeAreMendedByTheirPickups) {
  StartDrive();
  auto& condition = Drive<BusCondition>();
  MenuController::Instance->CallByName("BurnedTires");
  MenuController::Instance->CallByName("CrashedCarFinished");
  // Gives the bare rim and the smoke time to appear, so that the pickups have something to remove.
  RunFor(0.5f);
  EXPECT_FALSE(TheManager::tires.at(3)->ActiveSelf());
  condition.TireTrigger(GameObject::Create("tyres"));
  condition.RepairCarTrigger(GameObject::Create("spanner"));
  RunFor(0.5f);
  EXPECT_TRUE(TheManager::tires.at(3)->ActiveSelf());
  EXPECT_FALSE(Bus().FindDescendant("BareRim(Clone)"));
  EXPECT_FALSE(Bus().FindDescendant("EngineCrashedSmoke(Clone)"));
}

TEST_F(DriveTest, TheViewComesBackAfterASpeedCamera) {
  StartDrive();
  auto& views = Drive<CameraViews>();
  // Two presses lead from the starting view to "Inside", a view other than the "TPS" that the
  // speed camera switches to.
  for (int press = 0; press < 2; ++press) views.ChangeCamera(false);
  GameObject& camera = *FindObject("South Ring");
  Car().speed = 70;
  Drive<PassingEvents>().SpeedCamera(camera);
  EXPECT_EQ(views.currentCameraMode, "TPS");
  // Ends the capture directly, without waiting for it to run out.
  Drive<PassingEvents>().DisableCapturedSpeed();
  EXPECT_EQ(views.currentCameraMode, "Inside");
}

// Counted in real time, so that it comes even while the game stands still.
TEST_F(DriveTest, TheDrivingCameraGoesOutAfterItsRealSeconds) {
  StartDrive();
  Camera& camera = *TheManager::mainGamePlayCam;
  camera.SetEnabled(true);  // a run without a window keeps its cameras off
  Time::SetScale(0);
  Drive<CameraViews>().DisableMainCamera(1);
  // Looks at 0.9 and then at 1.1 seconds, on either side of the one second asked for. Scaled time
  // would stand at zero throughout.
  RunFor(0.9f);
  EXPECT_TRUE(camera.Enabled());
  RunFor(0.2f);
  EXPECT_FALSE(camera.Enabled());
}

TEST_F(DriveTest, OnlyThePlayersOwnBusIsRestarted) {
  StartDrive();
  // High above the road nothing but the zone can touch the buses.
  const Vec3 sky = Car().Owner().Position() + kUp * 100.f;
  TriggerAt(sky, "restartZone");
  GameObject& other = Instantiate(Resources::RequireTemplate("CarPrefabs/100_Car"), sky);
  RunFor(0.1f);
  // Another bus marks its own restart, while the flag in the menu belongs to the player's bus
  // alone.
  EXPECT_TRUE(other.Get<CarCollision>()->restartingCar);
  EXPECT_FALSE(MenuController::Instance->restartingCar);
  // Cleared away first, because the player's bus is about to be put in the same place.
  Destroy(other);
  Car().Owner().SetPosition(sky);
  RunFor(0.05f);
  EXPECT_TRUE(MenuController::Instance->restartingCar);
}

}  // namespace
}  // namespace coachline
