// TODO: the real assembly. This stands in for it with a box on wheels, so that a drive can run.

#include "vehicle/bus_assembly.h"

#include "core/the_manager.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "vehicle/bus_door_system.h"
#include "vehicle/bus_wiper_system.h"
#include "vehicle/car_collision.h"
#include "vehicle/car_keeper.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_rig.h"

namespace coachline::TheManager {

void CreateCarForGamePlay(GameObject& carPrefabPosition) {
  vehicle_camera =
      Instantiate(Resources::RequireTemplate("FollowCamera"), carPrefabPosition.Position())
          .Get<VehicleCamera>();
  BuildObject("Bus", [&](GameObject& bus) {
    bus.tag = "Player";
    bus.SetPose(carPrefabPosition.WorldPose());
    bus.AddChild("c");
    VehicleRig rig;
    rig.chassis = AddMeshChild(bus, "Chassis",
                               MeshBuilder()
                                   .Tint(Rgb(0xf5a623))
                                   .BevelBox({0, 1.75f, 0}, {2.5f, 2.7f, 10}, 0.2f)
                                   .Build())
                      .Owner();
    for (int wheel = 0; wheel < 4; ++wheel) rig.wheelModels.push_back(bus.AddChild("Wheel"));
    carObject = bus;
    bus.Add<StockCarProperties>();
    vehicle_controller = AddVehicleRig(bus, rig);
    carCollision = bus.Add<CarCollision>();
    carKeeper = bus.Add<CarKeeper>();
    carKeeper->hoodCameraTransform = rig.chassis->AddChild("Hood", {0, 2, 2.2f});
    carKeeper->insideCameraTransform = rig.chassis->AddChild("Inside", {0, 2, 1});
    carKeeper->wheelTransforms = bus.AddChild("Wheels");
    carKeeper->shadowProjector = bus.AddChild("Shadow");
    bus.Add<BusDoorSystem>();
    bus.Add<BusWiperSystem>();
    bus.Add<LensFlaresArray>().signalLights = bus.AddChild("Signals");
  });
  vehicle_camera->playerCar = carObject;
}

void GetCurrentCarValues(bool) {}
void RefillNOSTank() {}
void EnableCarSounds(bool) {}
void SetBrakeMaterial(float) {}
void SetActiveLensFlares(bool) {}
void RepairCarBody() {}
float stockCarViewDistance() { return 12; }

}  // namespace coachline::TheManager
