/*
 * Assembles each kind of bus from templates and passes it on to the code that runs it. The display
 * path loads the current values, places a simple model and then adds the body parts; the showroom
 * functions fit offered tyres, rims and stance to a model. Bots and remote buses start from
 * driving templates instead and are registered through `OnlineBuses`. The display and offer
 * functions keep what they make in the shared `TheManager` variables, so their order matters.
 */
#include "vehicle/bus_variants.h"

#include "core/the_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/wheeled/computer_driver.h"
#include "online/online_buses.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/car_keeper.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {

void PerformanceManager::Awake() { TheManager::CreateCarForMenu(*carPosition, true); }

namespace TheManager {

// The order counts: the template path is built from `currentCarID`, so the values are loaded
// before the model is made.
void CreateCarForMenu(GameObject& carPartsPosition, bool getCar) {
  GetCurrentCarValues(getCar);
  InstantiateCarPartsSimple(carPartsPosition);
  InstantiateBodyParts(true);
}

void InstantiateCarPartsSimple(GameObject& simplePartPosition) {
  // With `currentCarID` at "010" this asks for "CarPartsSimple/010_PartsSimple".
  const Template model =
      Resources::RequireTemplate("CarPartsSimple/" + currentCarID + "_PartsSimple");
  carPartsSimple = Instantiate(model, simplePartPosition.Position());
  carPartsSimple->Get<RigidBody>()->SetKinematic(false);
  LogDebug("InstantiateCarPartsSimple ");
  currentPartKeeperSimple = carPartsSimple->Get<PartKeeperSimple>();
}

// `tireID` picks the tyre template and also sets the rim's scale, so both calls must get the same
// one.
void SpawnRimsAndTires(const PartKeeperSimple& myPartKeeperSimple, const std::string& rimID,
                       const std::string& tireID) {
  tires = FitTires(myPartKeeperSimple.wheelPositions, currentTireType, tireID);
  rims = FitRims(myPartKeeperSimple.wheelPositions, rimID, tireID);
  // Fitting sets the local rotation outright, so this half turn has to come afterwards.
  for (const auto& rim : rims) rim->Rotate({0, 0, 180});
}

void SetSuspensionOffer(const VehicleController& controller, float camberValue, float heightValue) {
  // This is a copy, so cutting it to four wheels leaves the controller's own list whole. Wheels
  // beyond the first two axles keep their stance.
  RefList<VehicleWheel> wheels = controller.Wheels();
  wheels.resize(4);
  SetStance(wheels, stockFrontPositionX, stockRearPositionX, camberValue, heightValue);
}

void ShowLedForCustomization(int enableLed, CarKeeper& myCarKeeper) {
  if (enableLed == 1) myCarKeeper.CreateLedProjector();
}

GameObject& InstantiateAIPrefab(GameObject& carPosition, const std::string& carIDx) {
  ++AICount;
  GameObject& bot = OnlineBuses::Spawn("CarPrefabs/" + carIDx, carPosition.WorldPose());
  bot.name = "AI : " + std::to_string(AICount);
  bot.Get<VehicleController>()->AIController = true;
  // The driver is added switched off, so it does not steer the bot until something enables it.
  bot.Add<ComputerDriver>().SetEnabled(false);
  OnlineBuses::AddBotDriver(bot, Random().Range(70, 100));
  VehicleAddNewCarAI(bot);
  return bot;
}

void VehicleAddNewCarAI(GameObject& carPrefab) {
  carPrefab.Get<LensFlaresArray>()->ShowStartingLights();
  VehicleController& controller = *carPrefab.Get<VehicleController>();
  FitRoadEffects(controller);
  if (carKeeper) TuneEnginePitch(controller, *carKeeper, currentEngineLevel);
}

GameObject& InstantiateCarPrefabOnline(const std::string& userId, const std::string& carID,
                                       int playerCount) {
  LogDebug("InstantiateCarPrefabOnline {}", carID);
  // Only the start point's position is used, not its rotation.
  GameObject& bus = Instantiate(Resources::RequireTemplate(BusTemplatePath(carID)),
                                OnlineBuses::StartPoint(playerCount).position);
  bus.name = userId;
  OnlineBuses::HandOver(bus, userId);
  return bus;
}

}  // namespace TheManager
}  // namespace coachline
