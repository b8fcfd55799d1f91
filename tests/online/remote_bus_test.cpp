#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheel_collider.h"
#include "online/network.h"
#include "online/online_car_manager.h"
#include "online/online_manager.h"
#include "online/the_manager_online.h"
#include "support/game_test.h"
#include "vehicle/car_keeper.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {

// A room of one with three bots; the bots are dressed from tables, as other players' buses are.
class RemoteBus : public GameTest {
 protected:
  bool OpenGarage() {
    Scenes::Load("Boot");
    return RunUntil([] { return Scenes::Current() == "MainGarage"; });
  }
  bool StartRoom() {
    keys::CurrentCarID.Set("010");
    TheManager::currentCarID = "010";
    keys::NitroLevel("010").Set(8);
    keys::TransmissionLevel("010").Set(10);
    if (!OpenGarage()) return false;
    TheManager::onlineMode = true;
    TheManager::eventTypeOnline = EventTypeOnline::FreeRoam;
    OnlineManager::Get().StartGame(EventTypeOnline::FreeRoam);
    return RunUntil([] { return OnlineCarManager::GetCarCount() == OnlineCarManager::kSeats; }, 60);
  }
};

TEST_F(RemoteBus, ABotIsBuiltFromItsTable) {
  ASSERT_TRUE(StartRoom());
  const Cars& bot = OnlineCarManager::CarList()[1];
  ASSERT_TRUE(bot.isBot);
  GameObject& bus = *bot.carTransform;
  TheManagerOnline& online = *bus.Get<TheManagerOnline>();

  // The sent levels decide its figures, not the player's own ones.
  EXPECT_EQ(online.maxNosTank, 200);
  EXPECT_EQ(online.defaultDrivelineTransmission(), "AWD");
  bus.Get<VehicleController>()->NoS = 0;
  online.RefillNOSTank();
  EXPECT_EQ(bus.Get<VehicleController>()->NoS, 200);

  const std::string& model = bus.Get<StockCarProperties>()->carID;
  keys::CarPointMultiplier(model).Set(2);
  keys::CarAttraction(model).Set(50);
  EXPECT_FLOAT_EQ(online.currentLevelPointMultiplier(), 3);

  ASSERT_TRUE(online.headLightsParent);
  EXPECT_FALSE(online.headLightsParent->ActiveSelf());
  EXPECT_TRUE(online.headLightsParent->GetInChildren<Light>());
  EXPECT_EQ(online.headLightsParent->LocalPosition().x, 0);

  // Its nitrous glow sits a little ahead of the brake lights, dark until the owner fires it.
  ASSERT_TRUE(online.nosLightEffectParent);
  EXPECT_NEAR(online.nosLightEffectParent->LocalPosition().z, 0.2f, 1e-5f);
  EXPECT_FALSE(online.nosLightEffectParent->ActiveSelf());
  const CarKeeper& keeper = *bus.Get<CarKeeper>();
  EXPECT_TRUE(keeper.hoodCameraTransform->ActiveSelf());
  EXPECT_TRUE(keeper.insideCameraTransform->ActiveSelf());
  const auto& positions = bus.Get<PartKeeperSimple>()->wheelPositions;
  const auto wheels = bus.Get<VehicleController>()->Wheels();
  for (std::size_t wheel = 0; wheel < 4; ++wheel) {
    EXPECT_EQ(wheels[wheel]->caliper.Get(), &positions[wheel]->Child(1)) << wheel;
    EXPECT_EQ(wheels[wheel]->caliper->LocalScale(), Vec3(wheel % 2 == 1 ? -1 : 1, 1, 1)) << wheel;
    EXPECT_EQ(wheels[wheel]->wheelCollider->suspensionSpring.damper, 3000) << wheel;
  }

  // Far off, each wheel shows a picture of the rim in place of its mesh.
  const auto& planes = bus.Get<StockCarProperties>()->LodRims;
  const MaterialPtr shared = Resources::Require<Material>("CarMaterials/WheelsLOD");
  for (std::size_t wheel = 0; wheel < planes.size(); ++wheel) {
    ASSERT_TRUE(planes[wheel]) << wheel;
    const MeshRenderer& picture = *planes[wheel]->GetInChildren<MeshRenderer>();
    EXPECT_EQ(picture.minDistance, 50);
    EXPECT_NE(picture.material, shared);
    EXPECT_NE(picture.material->texture, shared->texture);
    EXPECT_EQ(planes[wheel]->LocalPosition().x > 0, wheel % 2 == 1) << wheel;
  }
  for (const auto& rim : bus.Get<StockCarProperties>()->rimsFirst)
    EXPECT_EQ(rim->GetInChildren<MeshRenderer>()->maxDistance, 50);
}

// The camera mounts of a rebuilt bus are fixed to its body by joints, and keep their place on it
// as it drives, turns and is thrown about.
TEST_F(RemoteBus, ARebuiltBusKeepsItsCameraMountsInPlaceAsItMoves) {
  ASSERT_TRUE(StartRoom());
  for (std::size_t seat = 1; seat < OnlineCarManager::CarList().size(); ++seat) {
    GameObject& bus = *OnlineCarManager::CarList()[seat].carTransform;
    RigidBody& body = *bus.Get<RigidBody>();
    const CarKeeper& keeper = *bus.Get<CarKeeper>();
    const std::vector<Ref<GameObject>> anchors{keeper.hoodCameraTransform,
                                               keeper.insideCameraTransform};
    std::vector<Vec3> places;
    for (const auto& anchor : anchors) {
      ASSERT_TRUE(anchor->Get<Joint>()) << anchor->name;
      EXPECT_EQ(anchor->Get<Joint>()->connectedBody.Get(), &body);
      EXPECT_TRUE(anchor->ActiveSelf());
      places.push_back(bus.InverseTransformPoint(anchor->Position()));
    }
    const Vec3 start = bus.Position();
    body.SetVelocity(bus.TransformDirection(kForward) * 20.f + kUp * 3.f);
    body.SetAngularVelocity({0.5f, 1.5f, 0.3f});
    for (int tick = 0; tick < 40; ++tick) {
      RunFor(0.05f);
      for (std::size_t i = 0; i < anchors.size(); ++i) {
        EXPECT_LT(Distance(bus.InverseTransformPoint(anchors[i]->Position()), places[i]), 0.05f)
            << anchors[i]->name << " after " << tick << " ticks";
      }
    }
    EXPECT_GT(Distance(bus.Position(), start), 5) << "the bus did not move";
  }
}

// The server's answers to a cancelled search must not take the player into a room after all.
TEST_F(RemoteBus, ACancelWhileRepliesAreOnTheirWayEndsTheSearch) {
  ASSERT_TRUE(OpenGarage());
  // Within a tick or two the room is found and the loading scene, which has no cancel, is shown.
  for (const int ticksBeforeCancel : {0, 1}) {
    TheManager::onlineMode = true;
    OnlineManager::Get().StartGame(EventTypeOnline::Race);
    RunFor(static_cast<float>(ticksBeforeCancel) * Time::kTickSeconds);
    ASSERT_EQ(Scenes::Current(), "MainGarage") << ticksBeforeCancel;
    OnlineManager::Instance->CancelMultiplayer();
    RunFor(5);
    EXPECT_EQ(Scenes::Current(), "MainGarage") << ticksBeforeCancel;
    EXPECT_FALSE(TheManager::onlineMode) << ticksBeforeCancel;
    EXPECT_FALSE(TheNetwork().client.InRoom()) << ticksBeforeCancel;
  }
}

TEST_F(RemoteBus, TheControllerTypeIsKeptAsText) {
  TheManagerOnline::SetControllerType("Tilt");
  EXPECT_EQ(TheManager::GetControllerType(), "Tilt");
  EXPECT_EQ(keys::ControllerType.Get(), "Tilt");
}

}  // namespace
}  // namespace coachline
