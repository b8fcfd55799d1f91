/*
 * Sets up one flat floor and one running bus for the driving tests, with helpers to drive and time
 * it. The constructor body runs after both are built: it registers the bus with TheManager and
 * lets a second pass before a test begins. Tests write inputs to car, let time run through Reach
 * or TimeUntil, and read the pose from bus, the object that car belongs to.
 */
#pragma once

#include "core/the_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/wheeled/wheel_collider.h"
#include "support/game_test.h"
#include "vehicle/car_collision.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_rig.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {

/// The player's bus, bare and at stock figures, with its engine running on a wide flat floor.
class TestPad : public GameTest {
 protected:
  explicit TestPad(int axles = 2) : axleCount(axles) {
    TheManager::vehicle_controller = car;
    RunFor(1);
  }

  VehicleController& AddBus(Vec3 position) const {
    TheManager::menu = TheManager::driftMode = TheManager::onlineMode = false;
    GameObject& object = BuildObject("bus", [&](GameObject& root) {
      root.SetPosition(position);
      const VehicleRig coach{.length = 12.5f, .axleZ = {3.7f, -2.3f, -3.7f}};
      VehicleController& controller = AddVehicleRig(root, axleCount == 2 ? VehicleRig() : coach);
      controller.engineTorque = 1000 / 1.4f;
      controller.maxspeed = 100 / 1.2f;
      controller.engineRunning = true;
      root.Add<CarCollision>();
    });
    return *object.Get<VehicleController>();
  }

  /// The seconds that pass until `done` holds, or `most`.
  float TimeUntil(const std::function<bool()>& done, float most = 60) {
    const long start = Time::TickCount();
    RunUntil(done, most);
    return static_cast<float>(Time::TickCount() - start) / 60;
  }

  // The gas stays full afterwards, so a test that brakes or coasts has to clear it first.
  void Reach(float kmh) {
    car.gasInput = 1;
    ASSERT_TRUE(RunUntil([&] { return car.speed >= kmh; }));
  }

  void SetHeight(float metres) {
    for (const auto& wheel : car.Wheels()) wheel->wheelCollider->suspensionDistance = metres;
  }

  // Declared first because members are built in this order and AddBus reads it while car is being
  // set up.
  int axleCount;
  GameObject& ground = BuildObject("ground", [](GameObject& root) {
    root.Add<MeshCollider>(
        std::vector<Vec3>{{-3000, 0, -3000}, {3000, 0, -3000}, {-3000, 0, 3000}, {3000, 0, 3000}},
        std::vector<uint32_t>{0, 2, 1, 1, 2, 3});
  });
  VehicleController& car = AddBus(kZero);
  GameObject& bus = car.Owner();
};

}  // namespace coachline
