/*
 * Keeps the list of owned buses by asking the saved keys about each possible unit id, and writes
 * the default look of a new bus to those keys. CheckMyBusCount fills mycarsCheck and, from it,
 * notWorkedCar; the two select methods then move valTemp through notWorkedCar, so the lists must
 * be built before a choice is made. SetCarPrefs stands apart from the lists and works from a
 * model's record alone.
 */
#include "garage/fleet.h"

#include "core/pref_manager_bus.h"
#include "core/save_keys.h"
#include "garage/bus_stand.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

constexpr int kListedCopies = 99;
constexpr float kNewSoftness = 0.97f;

}  // namespace

bool Fleet::Owns(const std::string& unitId) { return keys::Owned(unitId).Get() == 1; }

bool Fleet::IsFree(const std::string& modelId) {
  return std::ranges::count(kFreeBuses, modelId) > 0;
}

std::string Fleet::CopyId(const std::string& modelId, int copy) {
  return modelId + "x" + std::to_string(copy);
}

bool Fleet::WorkedCars(const FleetUnit& unit) {
  return PrefManagerBus::GetWorkingBuses(unit.tempCarID);
}

// Copies are numbered from 1 to 99 and each number is looked up, so a gap does not hide a later
// copy: with "010x1" missing, "010x2" is still found.
void Fleet::CheckMyBusCount() {
  const BusStand& stand = Topic<BusStand>();
  mycarsCheck.clear();
  notWorkedCar.clear();
  const auto check = [&](const std::string& unitId, int model) {
    if (!Owns(unitId)) return;
    mycarsCheck.push_back({unitId, model, stand.Record(model)});
    if (!WorkedCars(mycarsCheck.back())) notWorkedCar.push_back(mycarsCheck.back());
  };
  const int models = static_cast<int>(stand.carIDs.size());
  for (int model = 0; model < models; ++model) check(stand.carIDs[model], model);
  for (int model = 0; model < models; ++model) {
    for (int copy = 1; copy <= kListedCopies; ++copy)
      check(CopyId(stand.carIDs[model], copy), model);
  }
  if (NotHaveBusPanel) NotHaveBusPanel->SetActive(notWorkedCar.empty());
  keys::VehicleCount.Set(static_cast<int>(mycarsCheck.size()));
}

// Past the last bus the choice wraps to the first: with three free buses, 2 is followed by 0. The
// signed size matters, as an empty list then gives -1 and the result is 0.
int Fleet::RightSelectBus() {
  return valTemp = valTemp < std::ssize(notWorkedCar) - 1 ? valTemp + 1 : 0;
}

int Fleet::LeftSelectBus() {
  return valTemp = (valTemp > 0 ? valTemp : static_cast<int>(notWorkedCar.size())) - 1;
}

void SetCarPrefs(const StockCarProperties& bus) {
  using namespace keys;
  const std::string& id = bus.carID;
  for (const auto& part : {SpoilerID, RoofScoopID, TireSideID}) part(id).Set("010");
  TireSizeID(id).Set(bus.stockTireSizeID);
  TireType(id).Set("Standard");
  RimID(id).Set(bus.stockRimID);
  BuildType(id).Set("Street");

  // These five parts share the stock colour; calipers, rims and windows take their own fields
  // below.
  for (const auto& part : {BodyColor, HoodColor, PrimaryColor, RoofColor, SpoilerColor})
    part(id).Set(bus.stockColor);
  for (const auto& part : {BodySoftness, SpoilerSoftness, HoodSoftness, PrimarySoftness,
                           RoofSoftness, CaliperSoftness}) {
    part(id).Set(kNewSoftness);
  }
  for (const auto& part : {BodyMetallic, SpoilerMetallic, HoodMetallic, PrimaryMetallic,
                           RoofMetallic, CaliperMetallic}) {
    part(id).Set(0);
  }
  CaliperColor(id).Set(bus.stockCaliperColor);
  RimColor(id).Set(bus.stockRimColor);
  RimSoftness(id).Set(bus.stockRimSoftness);
  RimMetallic(id).Set(bus.stockRimMetallic);
  WindowColor(id).Set(bus.stockWindowColor);

  VinylType(id).Set("Plain");
  VinylName(id).Set("000");
  VinylColor(id).Set(kClear);
  WindowStickerColor(id).Set(kWhite);
  WindowStickerID(id).Set("000");
  WindowStickerType(id).Set("First");

  keys::Weight(id).Set(bus.weight);
  SuspensionHeightValue(id).Set(bus.stockSuspensionHeight);
  CamberValue(id).Set(bus.stockCamber);
  StockCarViewDistance(id).Set(bus.stockCarViewDistance);
  CarPointMultiplier(id).Set(bus.stockLevelPointMultiplier);
}

}  // namespace coachline
