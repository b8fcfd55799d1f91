/*
 * Copies the bus's engine speed, road speed, gear and nitro to the gauges on each update, while
 * the gear triangle is recoloured by a callback from the vehicle controller.
 */
#include "drive/dashboard.h"

#include "core/the_manager.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kNitroPerBar = 100;
constexpr float kRpmPerNeedleDegree = -160;
}  // namespace

void Dashboard::OnStartCall() {
  ShowNitroTanks();
  if (TheManager::onlineMode) return;
  TheManager::vehicle_controller->onShifting = [this](bool shifting) {
    gearTriangle->color = shifting ? gearTriangleShiftingColor : gearTriangleColor;
  };
}

void Dashboard::ShowNitroTanks() {
  // The limits lie half a bar below full tanks: a capacity of 200 shows two bars, and the third
  // appears from 250.
  nosTankRateTwo->Owner().Parent()->SetActive(TheManager::maxNosTank >= 1.5f * kNitroPerBar);
  nosTankRateThree->Owner().Parent()->SetActive(TheManager::maxNosTank >= 2.5f * kNitroPerBar);
}

void Dashboard::Update() {
  const VehicleController& bus = *TheManager::vehicle_controller;
  gasolineBar->SetFill(1);  // driving burns no fuel
  speedSlider->SetFill(bus.engineRPM / bus.maxEngineRPM);
  rpmArrowGui->SetLocalEulerAngles({0, 0, bus.engineRPM / kRpmPerNeedleDegree});
  speedLabel->text = FormatNumber(bus.speed * Menu().mileMultiplier * kShownSpeedFactor, "f0");
  // Gears count from zero, so gear 0 reads "1"; a direction other than 1 reads "R".
  gearLabel->text = bus.direction == 1 ? std::to_string(bus.currentGear + 1) : "R";
  float bars = bus.NoS / kNitroPerBar;
  // Each bar gets one less than the bar before: 250 of nitro passes 2.5, 1.5 and 0.5.
  for (const auto& bar : {nosTankRate, nosTankRateTwo, nosTankRateThree}) bar->SetFill(bars--);
}

}  // namespace coachline
