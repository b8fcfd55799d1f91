/*
 * Keeps an instance of each bus model on the stand and swaps which one is visible, publishing it
 * through the manager and the static hub so that the lists and other garage topics work on it.
 * AddToStand makes each bus live while fitting its stance and rims, so after the building loop the
 * live bus is the last one built until Present picks another. Present hides the other buses, makes
 * its own live and only then applies colours, LEDs and plates, since those steps work on the live
 * references. ShowBus builds the whole stand on first use.
 */
#include "garage/bus_stand.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui_system.h"
#include "engine/wheeled/wheel_collider.h"
#include "garage/bus_lists.h"
#include "garage/fleet.h"
#include "garage/garage_view.h"
#include "garage/logo_plates.h"
#include "vehicle/bus_flares.h"
#include "vehicle/bus_look.h"
#include "vehicle/bus_wheels.h"
#include "vehicle/car_collision.h"
#include "vehicle/car_keeper.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {

// A share of the full steering angle: with a steerAngle of 40 the front wheels stand at -20.
constexpr float kDisplaySteering = -0.5f;
constexpr float kParkedBrakeGlow = 0.5f;
constexpr float kShadowInsideLeds = 0.7f;
constexpr float kLedSpread = 1.15f;
constexpr int kStillTicks = 10;

// Takes references that may be empty, so a model that lacks one of the parts can still be parked.
void Switch(std::initializer_list<Ref<GameObject>> optionalObjects, bool on) {
  for (const auto& object : optionalObjects) {
    if (object) object->SetActive(on);
  }
}

}  // namespace

void BusStand::InstantiateCars() {
  garageLoaded = true;
  for (const Template& model : Resources::LoadAllTemplates("CarPrefabs")) {
    GameObject& bus = AddToStand(model);
    // Both lists grow together, so one index serves for a bus and its id. The order in which the
    // templates load is the stand order.
    cars.emplace_back(bus);
    carIDs.push_back(bus.Get<StockCarProperties>()->carID);
    bus.SetActive(false);
  }
  // Needs the ids collected by the loop above. A stored id that is not among them selects entry 0.
  Topic<BusLists>().currentCarNumber = carNameToID(keys::CurrentCarID.Get());
  PresentCurrentBus();
}

// The bus is kept in firstCarObject and not entered in the stand's list, and garageLoaded is left
// as it was, so a later ShowBus still builds the full stand if that has not been done.
void BusStand::InstantiateCurrentCar() {
  TheManager::GetCurrentCarValues(true);
  firstCarObject =
      AddToStand(Resources::RequireTemplate(BusTemplatePath(TheManager::currentCarID)));
  Present(*firstCarObject, true);
}

// Works only on the bus it is given and does not touch the hub, which lets the offer showroom park
// its own bus without making it live.
void BusStand::ParkForDisplay(GameObject& bus) {
  const StockCarProperties& record = *bus.Get<StockCarProperties>();
  Switch({record.leftCamera, record.rightCamera, record.driverObj, record.handObj,
          record.steeringWheelObj, record.highInterior},
         false);
  Switch({record.lowInterior}, true);
  for (const auto& source : bus.GetAllInChildren<AudioSource>()) source->SetEnabled(false);
  // Physics stays on with X, Z and the turn about Y frozen. The bus can still move up and down,
  // pitch and roll, so it settles on its suspension without sliding off its spot.
  bus.Get<RigidBody>()->SetKinematic(false).SetConstraints(kFreezePositionX | kFreezePositionZ |
                                                           kFreezeRotationY);
  bus.Get<CarCollision>()->SetEnabled(false);

  const LensFlaresArray& lights = *bus.Get<LensFlaresArray>();
  Switch({lights.reverselights, lights.backlights, lights.indicators, lights.signalLights}, false);
  Switch({lights.headlights, lights.brakelights}, true);
}

GameObject& BusStand::AddToStand(const Template& model) {
  GameObject& bus = Instantiate(model, *carPosition);
  ParkForDisplay(bus);
  // Comes before the stance, wheel and rim steps, which take the record, controller and rim ids
  // from the manager and the hub.
  MakeLive(bus);
  StockCarProperties& record = *Manager().scp;
  TheManager::SetStockPositionsOffer(*TheManager::vehicle_controller);
  // The track is copied from the hub into the record, and MakeLive copies it back whenever this
  // bus is shown again. Without this, a bus would take the track of the one shown before it.
  record.stockFrontPositionX = TheManager::stockFrontPositionX;
  record.stockRearPositionX = TheManager::stockRearPositionX;
  ApplySavedStance();
  TurnWheels(true);
  InstantiateCurrentRims(record);
  carKeeper->CreateLedProjector();
  carKeeper->CreateLensPivots(*partsPivot);
  return bus;
}

// The controller does not steer a bus on display, so its wheels are turned here.
void BusStand::TurnWheels(bool turned) {
  VehicleController& controller = *TheManager::vehicle_controller;
  controller.steerInput = turned ? kDisplaySteering : 0;
  for (const auto& wheel :
       {controller.FrontLeftWheelCollider, controller.FrontRightWheelCollider}) {
    wheel->wheelCollider->steerAngle = controller.steerInput * controller.steerAngle;
  }
}

void BusStand::MakeLive(GameObject& bus) {
  const Ref<StockCarProperties> record = bus.Get<StockCarProperties>();
  Manager().scp = record;
  // Both ids are set before the values are fetched, because that call is not told which bus it is
  // for.
  Manager().currentCarID = TheManager::currentCarID = record->carID;
  TheManager::GetCurrentCarValues(false);
  TheManager::carObject = bus;
  TheManager::vehicle_controller = bus.Get<VehicleController>();
  TheManager::currentHeadLensFlareStrenght = record->headLensStrenght;
  // Each model has its own track, and the stance is set from the live one's.
  TheManager::stockFrontPositionX = record->stockFrontPositionX;
  TheManager::stockRearPositionX = record->stockRearPositionX;
  carKeeper = bus.Get<CarKeeper>();
  currentPartKeeper = bus.Get<PartKeeperSimple>();
  partsPivot = currentPartKeeper->partsParentPosition;
  offerPoint = record->offerPoint;
  RearLensFlare::pivot = carKeeper->rearLensPivot;
  FrontLens::pivot = carKeeper->headLensPivot;
}

void BusStand::ApplySavedStance() {
  const StockCarProperties& bus = *Manager().scp;
  const bool owned = Fleet::Owns(bus.carID);
  // Saved camber and height are used only for an owned bus; any other gets its model's stock
  // values.
  TheManager::SetSuspension(
      owned ? keys::CamberValue(bus.carID).Get() : bus.stockCamber,
      owned ? keys::SuspensionHeightValue(bus.carID).Get() : bus.stockSuspensionHeight);
}

void BusStand::Present(GameObject& bus, bool savedLook) {
  for (const auto& other : cars) {
    if (other.Get() != &bus) other->SetActive(false);
  }
  // Only a bus that was hidden is put back at the stand's origin. One already in view keeps the
  // pose it has settled into.
  if (!bus.ActiveSelf()) bus.SetLocalPose(kZero, kNoRotation);
  bus.SetActive(true);
  MakeLive(bus);
  // Each model needs a brake light material named after its id. It is set before the glow, which
  // would otherwise go to the previous bus's material.
  TheManager::brakeLightMat =
      Resources::Require<Material>("BrakeLightMaterials/" + Manager().currentCarID);
  TheManager::SetBrakeMaterial(kParkedBrakeGlow);
  // The part materials are shared between buses, so one of the two looks has to be written each
  // time; skipping it would leave the previous bus's colours.
  savedLook ? TheManager::SetPartColors() : UpdateMaterials();
  UpdateCarLeds();
  if (const auto plates = bus.Get<LogoandCorpSystem>()) plates->ChangeNameAndLogo();
  Topic<BusLists>().UpdatePerformanceBars();
  KeepCarSamePlace();
}

// Unlike ShowBus, this uses the saved look without asking whether the bus is owned.
void BusStand::PresentCurrentBus() { Present(*cars[carNameToID(keys::CurrentCarID.Get())], true); }

void BusStand::ShowBus(int standIndex) {
  if (!garageLoaded) InstantiateCars();
  Present(*cars.at(standIndex), Fleet::Owns(carIDs[standIndex]));
  Hide(showOfferBtnObj);
}

int BusStand::carNameToID(const std::string& id) const {
  const auto found = std::ranges::find(carIDs, id);
  return found == carIDs.end() ? 0 : static_cast<int>(found - carIDs.begin());
}

StockCarProperties& BusStand::Record(int standIndex) const {
  return *cars.at(standIndex)->Get<StockCarProperties>();
}

void BusStand::InstantiateCurrentRims(StockCarProperties& bus) {
  // The old parts are destroyed before the new ones take their places in the lists. The wheel
  // positions come from the given bus but the rim and tire ids from the hub, so the given bus
  // should be the live one.
  for (const auto& rim : bus.rimsFirst) DestroyImmediate(rim);
  for (const auto& tire : bus.tiresFirst) DestroyImmediate(tire);
  const RefList<GameObject>& positions = bus.Owner().Get<PartKeeperSimple>()->wheelPositions;
  bus.rimsFirst = FitRims(positions, TheManager::currentRimID, TheManager::currentTireSizeID);
  bus.tiresFirst = FitTires(positions, "Standard", TheManager::currentTireSizeID);
}

void BusStand::UpdateMaterials() { TheManager::SetStockColors(*Manager().scp); }

void BusStand::UpdateCarLeds() {
  const std::string& id = Manager().currentCarID;
  const bool lit = keys::CarLedEnabled(id).Get() == 1;
  ShowLeds(lit);
  // The LED material is shared, and its colour is changed only when the LEDs are lit.
  if (lit) TheManager::carLedMat->color = keys::CarLedColor(id).Get();
}

void BusStand::ShowLeds(bool lit) {
  // The shadow is sized from the LED projector, which is not resized here, so repeated calls do
  // not add up. An LED size of 10 gives a shadow of 7 when lit and about 8.7 when dark.
  const float ledSize = carKeeper->ledProjector->Get<Projector>()->orthographicSize;
  carKeeper->ledProjector->SetActive(lit);
  carKeeper->shadowProjector->Get<Projector>()->orthographicSize =
      lit ? ledSize * kShadowInsideLeds : ledSize / kLedSpread;
}

Sequence BusStand::HoldStill() {
  for (int tick = 0; tick < kStillTicks; ++tick) {
    co_await NextTick();
    // The bus is read from the hub on every tick, so if another one is shown meanwhile, the rest
    // of the ticks hold that one.
    TheManager::carObject->Get<RigidBody>()->Stop();
  }
}

void BusStand::OfferPosition() {
  if (!showOfferBtnObj || !showOfferBtnObj->ActiveSelf()) return;
  // A bus without an offer point has nowhere to put the button, so it is hidden instead of being
  // left at its last place.
  if (!offerPoint) return Hide(showOfferBtnObj);
  const Vec3 viewport = Topic<GarageView>().mainCamera->WorldToViewport(offerPoint->Position());
  showOfferBtnObj->SetPosition(Vec3(GetSystem<UiSystem>().FromViewport(Vec2(viewport)), 0));
}

}  // namespace coachline
