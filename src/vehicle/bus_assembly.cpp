/*
 * Assembles the bus to be driven and keeps its parts in the `TheManager` hub, through which the
 * steps pass their results. The look and part ids are loaded first; then come the camera, the bus
 * itself, its parts and its performance. Later steps dereference what earlier ones stored, so the
 * order in `CreateCarForGamePlay` matters. `InstantiateBodyParts` also serves a bus on display,
 * for which it leaves out the driving parts and adds a shadow.
 */
#include "vehicle/bus_assembly.h"

#include "core/layers.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/wheeled/wheel_collider.h"
#include "online/online_buses.h"
#include "vehicle/bus_flares.h"
#include "vehicle/car_collision.h"
#include "vehicle/car_keeper.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/speedometer_keeper.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"
#include "world/tree_switches.h"

namespace coachline {
namespace {

constexpr float kLowestStance = 0.06f, kHighestStance = 0.5f;  // m of travel
constexpr float kHeadLightDip = 10;                            // degrees
constexpr float kDamper = 3000;                                // N s/m

GameObject& Spawn(const std::string& path, Vec3 position, Quat rotation, Ref<GameObject> parent) {
  return Instantiate(Resources::RequireTemplate(path), position, rotation, parent);
}

// Clears the local x and keeps y and z, so an object placed at one side's wheel or lamp ends up on
// its parent's centre line. The object must already have its parent, since the position is local.
void MoveToCentreLine(GameObject& object) {
  object.SetLocalPosition(object.LocalPosition() * Vec3(0, 1, 1));
}

}  // namespace

void SetDampers(const VehicleController& bus) {
  for (const auto& wheel : {bus.FrontLeftWheelCollider, bus.FrontRightWheelCollider,
                            bus.RearLeftWheelCollider, bus.RearRightWheelCollider}) {
    wheel->wheelCollider->suspensionSpring.damper = kDamper;
  }
}

// One dust emitter serves the whole axle: the left rear wheel gives its height and its place along
// the bus, and then it is centred.
void FitRoadEffects(VehicleController& controller) {
  GameObject& bus = controller.Owner();
  const Vec3 axle = controller.RearLeftWheelCollider->Owner().Position();
  GameObject& dust = Spawn("Misc/WheelSandDefault", axle, bus.Rotation(), bus);
  MoveToCentreLine(dust);
  controller.offroadDefaultParticleObject = dust;
  TheManager::skidMat = Resources::Require<Material>("Misc/SkidMat");
}

namespace TheManager {
namespace {

// Relies on `VehicleAddNewCar` for the controller and the lamp groups, and on
// `InstantiateBodyParts` for the part and wheel positions, set just before the call. There must be
// at least one head lamp and one wheel position, since the first of each is read.
void FitDrivingParts() {
  VehicleController& bus = *vehicle_controller;
  if (const auto gauges = carObject->Get<StockCarProperties>()->speedometerObj) {
    bus.speedArrow = gauges->Get<SpeedometerKeeper>()->speedArrow;
    bus.rpmArrow = gauges->Get<SpeedometerKeeper>()->rpmArrow;
  }

  GameObject& chassis = *bus.chassis;
  nosLightEffectParent = chassis.AddChild("NosLightEffectParent");
  nosLightEffectParent->SetActive(false);
  // The list belongs to the hub and outlives a bus, so an earlier bus's effects are dropped before
  // this one's are added, one for each brake lamp.
  nosLights.clear();
  for (const auto& lamp : brakeLensFlares->Children()) {
    nosLights.push_back(
        Spawn("Misc/NosLightEffect", lamp->Position(), chassis.Rotation(), nosLightEffectParent)
            .GetInChildren<ParticleSystem>());
  }

  // A single light stands for all the head lamps: it is placed at the first one, turned 10 degrees
  // about its x axis, and then centred.
  headLightsParent = Spawn("Misc/HeadLight", headLensFlares->Child(0).Position(),
                           chassis.Rotation() * Euler(kHeadLightDip, 0, 0), chassis);
  headLightsParent->name = "HeadLight";
  MoveToCentreLine(*headLightsParent);
  headLight = headLightsParent->GetInChildren<Light>();

  Vec3 middle = currentPartsPosition->Position();
  // The height is taken from the first wheel and not from the parts' origin, so the cameras keep
  // 0.5 above the wheel position on every model.
  middle.y = currentWheelPositions.front()->Position().y + 0.5f;
  cinematicCameraPositionsParent = Spawn("Misc/CinematicCameraPositions", middle,
                                         currentPartsPosition->Rotation(), currentPartsPosition);
}

void FitDisplayShadow() {
  Spawn("CarShadows/" + currentCarID, carPartsSimple->Position(), kNoRotation, carPartsSimple);
  // The editor is needed for one pass only, so the component goes once it has run.
  if (const auto shadows = carPartsSimple->Get<MeshShadowEditor>()) {
    shadows->EditRenderers();
    Destroy(shadows);
  }
}

// A saved 0.8 comes back as 0.5 and a saved 0.01 as 0.06. The model's stock height is returned as
// it stands, outside those limits.
float SavedStanceHeight() {
  const FloatKey key = keys::SuspensionHeightValue(currentCarID);
  if (!key.Exists()) return StockCarProperties::Of(currentCarID).stockSuspensionHeight;
  return Clamp(key.Get(), kLowestStance, kHighestStance);
}

}  // namespace

// The materials and ids must be loaded before `SetPartColors`, which writes through the material
// pointers and reads its keys by bus id. The camera comes before the bus because
// `VehicleAddNewCar` sets its target and distance. Performance waits for the controller and keeper
// that are found there.
void CreateCarForGamePlay(GameObject& carPrefabPosition) {
  GetMaterials();
  GetCurrentCarValues(true);
  SetPartColors();
  InstantiateVehicleCamera();
  InstantiateCarPrefab(carPrefabPosition);
  InstantiateBodyParts(false);
  SetCarPerformance();
  carObject->SetRotation(carStartTransform->Rotation());
  SetStockPositionsOffer(*vehicle_controller);
  SetSuspension(keys::CamberValue(currentCarID).Get(), SavedStanceHeight());
  carKeeper->CreateLensPivots(*currentPartsPosition);
  // `FrontLens::Start` copies its pivot once, so these must be filled before the lamps start. A
  // flare without a pivot keeps its brightness and doesn't fade.
  RearLensFlare::pivot = carKeeper->rearLensPivot;
  FrontLens::pivot = carKeeper->headLensPivot;
  currentHeadLensFlareStrenght = carObject->Get<StockCarProperties>()->headLensStrenght;
}

void InstantiateVehicleCamera() {
  vehicle_camera = Instantiate(Resources::RequireTemplate("FollowCamera")).Get<VehicleCamera>();
  cameraPosition = vehicle_camera->Owner().GetInChildren<Camera>()->Owner();
}

// Online, the current number of buses picks the start point, and `carPosition` doesn't place the
// bus. Offline, the bus stands at `carPosition`, gets its minimap icon and has its body released
// to the physics. Both ways end in the same binding.
void InstantiateCarPrefab(GameObject& carPosition) {
  LogDebug("curs : {}", currentCarID);
  const std::string path = BusTemplatePath(currentCarID);
  if (onlineMode) {
    carObject = OnlineBuses::Spawn(path, OnlineBuses::StartPoint(OnlineBuses::Count()));
    LogDebug("tempCar {}", carObject->name);
  } else {
    carObject = Spawn(path, carPosition.Position(), carPosition.Rotation(), nullptr);
    Instantiate(Resources::RequireTemplate("PlayerIconMinimap"), *carObject);
    carObject->Get<RigidBody>()->SetKinematic(false);
  }
  VehicleAddNewCar(carPosition, *carObject);
}

// Needs `vehicle_camera` to exist already. The lamp groups stored here are the ones that
// `FitDrivingParts` and `SetActiveLensFlares` use afterwards.
void VehicleAddNewCar(GameObject& carPosition, GameObject& carPrefab) {
  vehicle_controller = carPrefab.Get<VehicleController>();
  carCollision = carPrefab.Get<CarCollision>();
  carKeeper = carPrefab.Get<CarKeeper>();
  currentPartKeeperSimple = carPrefab.Get<PartKeeperSimple>();
  carStartTransform = carPosition;

  const LensFlaresArray& lights = *carPrefab.Get<LensFlaresArray>();
  lights.ShowStartingLights();
  brakeLensFlares = lights.brakelights;
  backLensFlares = lights.backlights;
  reverseLensFlares = lights.reverselights;
  indicatorLensFlares = lights.indicators;
  headLensFlares = lights.headlights;

  // A multiplier of 0.87 gives the stock distance, and 1 gives 0.13 * 1.5 + 1 = 1.195 times it.
  // The height is scaled in place, by 1.006 at 1, so it counts on a newly made camera: a second
  // call on the same one would compound.
  const float multiplier = keys::CarViewDistanceMultiplier.Get();
  vehicle_camera->playerCar = carPrefab.Find("c");
  vehicle_camera->TPSDistance = stockCarViewDistance() * ((multiplier - 0.87f) * 1.5f + 1);
  vehicle_camera->TPSHeight *= (multiplier - 0.97f) * 0.2f + 1;
  carKeeper->hoodCameraTransform->SetActive(true);
  carKeeper->insideCameraTransform->SetActive(true);

  GameObject& rumble = Spawn("Misc/OffroadSound", carPrefab.Position(), kNoRotation, carPrefab);
  offroadAudioSource = vehicle_controller->offroadAudioSource = rumble.Get<AudioSource>();
  rumble.SetActive(false);
  FitRoadEffects(*vehicle_controller);
  // During a full assembly the engine level is read from the save only after this, and
  // `SetCarPerformance` then tunes the pitch again.
  TuneEnginePitch(*vehicle_controller, *carKeeper, currentEngineLevel);
}

void InstantiateBodyParts(bool display) {
  currentPartsPosition = currentPartKeeperSimple->partsParentPosition;
  currentWheelPositions = currentPartKeeperSimple->wheelPositions;
  if (!display) FitDrivingParts();
  // The LED projector takes the place of the shadow projector. The keeper is tested first because
  // this step runs for a bus on display too.
  if (keys::CarLedEnabled(currentCarID).Get() == 1 && carKeeper && carKeeper->shadowProjector) {
    carKeeper->CreateLedProjector();
    Destroy(carKeeper->shadowProjector);
  }
  rims = FitRims(currentWheelPositions, currentRimID, currentTireSizeID);
  tires = FitTires(currentWheelPositions, currentTireType, currentTireSizeID);
  calipers = FindAllWithTag("caliper");
  if (display) FitDisplayShadow();
  currentPartsPosition->Add<LayerEditor>(layers::kBus);
  if (vehicle_controller) SetDampers(*vehicle_controller);
  carInstantiated = true;
}

// `SetCarPerformance` works out `maxNosTank`, so the bus's own capacity is known only after it has
// run.
void RefillNOSTank() { vehicle_controller->NoS = maxNosTank; }

void EnableCarSounds(bool enabledSources) {
  for (const auto& source : carObject->GetAllInChildren<AudioSource>()) {
    source->SetEnabled(enabledSources);
  }
}

void SetActiveLensFlares(bool active) {
  if (!brakeLensFlares) return;  // a bus on the garage's stand
  brakeLensFlares->SetActive(active);
  reverseLensFlares->SetActive(vehicle_controller->direction == -1);
}

void RepairCarBody() { vehicle_controller->repairNow = true; }

float stockCarViewDistance() { return StockCarProperties::Of(currentCarID).stockCarViewDistance; }

}  // namespace TheManager
}  // namespace coachline
