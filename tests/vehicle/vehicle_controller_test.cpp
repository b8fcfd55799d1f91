/*
 * Checks how the bus reacts beyond plain driving: crashes and dents, the ground under its wheels,
 * nitro, turbo and the player's flame. The tests build scenery or a second bus around TestPad's
 * car, set its fields directly, let simulated time run and read the results back. A second bus
 * serves either as a yardstick or as a possible intruder.
 */
#include "engine/physics/terrain_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "test_pad.h"
#include "vehicle/bus_assembly.h"

namespace coachline {
namespace {

using VehicleControllerTest = TestPad;

TEST_F(VehicleControllerTest, AHardStopIsOneCrashAndAFallIsNone) {
  std::vector<float> crashes;
  car.onCrash = [&](float intensity) { crashes.push_back(intensity); };
  bus.SetPosition({0, 10, 0});
  RunFor(4);
  EXPECT_TRUE(crashes.empty());

  const auto panel = std::make_shared<Mesh>(
      std::vector<Vertex>{{{-1, 1, 5}}, {{1, 1, 5}}, {{0, 1, 5}}}, std::vector<uint32_t>{0, 1, 2});
  const MeshRenderer& front = AddMesh(*car.chassis, panel);
  GameObject::Create("wall").Add<BoxCollider>(Vec3(40, 10, 1), Vec3(0, 0, 90));
  car.gasInput = 1;
  RunFor(14);
  // The gas stays down against the wall, so the count also shows that pushing on it is not a
  // further crash.
  ASSERT_EQ(crashes.size(), 1u);
  EXPECT_GT(crashes[0], 10);
  EXPECT_LT(std::ranges::min(front.mesh->Positions(), {}, [](Vec3 at) { return at.z; }).z, 4.97f);
  car.repairNow = true;
  RunFor(0.1f);
  // The pointer is compared, so repair must put back the very mesh that was handed in, not a
  // mended copy.
  EXPECT_EQ(front.mesh, panel);
}

TEST_F(VehicleControllerTest, GroundTotalsFollowWhatTheWheelsTouchNow) {
  GameObject& sand = GameObject::Create("sand");
  sand.SetPosition({100, 0.1f, -50});
  sand.Add<TerrainCollider>(
          std::make_shared<HeightField>(HeightField{2, 2, 100, {0, 0, 0, 0}, 1, {}}))
      .SetMaterial(TerrainMaterial());
  GameObject::Create("dirt")
      .Add<BoxCollider>(Vec3(20, 0.1f, 20), Vec3(-40, 0, 0))
      .SetMaterial(DirtRoadMaterial());
  car.ownOffroadAbility = 2;
  const struct {
    float x, sand, offroad;
  } places[] = {{150, 0.4f, 0.4f}, {-40, 1, 0}, {-30, 0.5f, 0}, {150, 0.4f, 0.4f}, {0, 0, 0}};
  // The dirt spans x -50 to -30, so at -30 half the bus is off it and the sand value is halved.
  // Coming back to 150 and ending at 0 would expose totals that add up from place to place.
  for (const auto& place : places) {
    bus.SetPose({place.x, 0.1f, 0}, kNoRotation);
    RunFor(2);
    EXPECT_FLOAT_EQ(car.sandValue, place.sand) << place.x;
    EXPECT_FLOAT_EQ(car.Body().drag, 0.1f + place.offroad / 10) << place.x;
  }
}

TEST_F(VehicleControllerTest, NitroBurnsPushesAndRefills) {
  VehicleController& plain = AddBus({20, 0, 0});
  TheManager::maxNosTank = 100;
  car.useNOS = true;
  car.boostInput = 1.51f;
  car.gasInput = plain.gasInput = 1;
  RunFor(4);
  EXPECT_GT(car.speed, plain.speed * 1.2f);
  EXPECT_LT(car.NoS, 60);
  const float left = car.NoS;
  car.boostInput = 1;
  RunFor(10);
  // Ten seconds without burning give back 3, a rate of 0.3 a second.
  EXPECT_NEAR(car.NoS, left + 3, 0.05f);
}

TEST_F(VehicleControllerTest, TheStrongestTurboStaysFinite) {
  car.useTurbo = true;
  car.turboLevelMultiplier = 20.f / 14;
  car.gasInput = 1;
  RunFor(30);
  EXPECT_LT(car.turboBoost, 300);
}

TEST_F(VehicleControllerTest, AnotherBusLeavesThePlayersFlameAlone) {
  TheManager::nosLightEffectParent = GameObject::Create("flames");
  AddBus({20, 0, 0}).useNOS = true;
  RunFor(1);
  EXPECT_TRUE(TheManager::nosLightEffectParent->Active());
}

}  // namespace
}  // namespace coachline
