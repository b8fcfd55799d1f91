/*
 * Lets the player try rims, a tire size and a stance on the bus, and hands the result to
 * `Workshop` to be paid for. Button and bar handlers change an index or a level and end in
 * `UpdateShowingRim`, which puts the choice into `TheManager`'s current values and has `BusStand`
 * rebuild the wheels. The save keys are written only by the callbacks given to `Offer`, so a
 * preview that isn't bought can be undone with `RestoreSaved`.
 */
#include "garage/wheel_shop.h"

#include "core/progression.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "garage/bus_stand.h"
#include "garage/garage_view.h"
#include "garage/paint_shop.h"
#include "garage/workshop.h"
#include "vehicle/bus_look.h"
#include "vehicle/bus_wheels.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

// The position in this table is the size level, and the text is what gets saved. The bar, the
// buttons and `kMiddleSize` all count on this order.
constexpr const char* kSizeIds[WheelShop::kSizeLevels] = {"070", "060", "050", "040",
                                                          "030", "020", "010"};
constexpr int kMiddleSize = 3;
constexpr int kStancePrice = 2500;
constexpr float kMostCamber = 15;  // degrees
constexpr float kLowestHeight = 0.02f, kHighestHeight = 0.22f;
constexpr float kInstallVolume = 0.7f;

const PartProperties& RimAt(int index) {
  return *Resources::LoadAllTemplates("Wheels/Rims").at(index).Prototype().Get<PartProperties>();
}

}  // namespace

std::string WheelShop::getTireSizeID(int rimSizeLevel) {
  return kSizeIds[rimSizeLevel >= 0 && rimSizeLevel < kSizeLevels ? rimSizeLevel : kMiddleSize];
}

// The inverse of `getTireSizeID`: "050" gives 2, and 2 gives "050" again. Text that isn't in the
// table gives 3, which stands for "040".
int WheelShop::getRimSizeLevel(const std::string& tireSizeID) {
  const auto found = std::ranges::find(kSizeIds, tireSizeID);
  return found == std::end(kSizeIds) ? kMiddleSize : static_cast<int>(found - kSizeIds);
}

void WheelShop::OpenRims() {
  if (!Topic<Workshop>().OpenSubmenu(CustomizationMenu::Main, CustomizationMenu::Rims)) return;
  Topic<GarageView>().RimsCamera();
  Show(rimSizeSetterParent);
  // This must follow `OpenSubmenu`, which drops the pending item. The callback reads the members
  // when it runs, so it stores the rim and size shown last. The price of 0 lasts only until
  // `UpdateShowingRim` sets the rim's own.
  Topic<Workshop>().Offer("RIMS", "INSTALL", 0, [this] {
    keys::RimID(Manager().currentCarID).Set(selectedRimID);
    keys::TireSizeID(Manager().currentCarID).Set(getTireSizeID(currentRimSizeLevel));
    Topic<Workshop>().PlayInstallSound(kInstallVolume);
  });
  // Starts the list at the rim the bus wears now. It has to come before the update below, which
  // overwrites `currentRimID`. Without a match the index from the last visit stays.
  for (int i = 0; i < std::ssize(rimsScrollView.marks); ++i) {
    if (RimAt(i).partNo == TheManager::currentRimID) currentArrayNumber = i;
  }
  UpdateTireSizeButton();
}

void WheelShop::RimSelectButton(int index) {
  PlaySound("Audios/Garage/Selector", 0.6f);
  currentArrayNumber = index;
  UpdateShowingRim();
}

void WheelShop::UpdateTireSizeButton() {
  SetSizeLevel(getRimSizeLevel(Manager().scp->stockTireSizeID));
}

void WheelShop::RimBarOnChange() {
  // Rounds to the nearest level: 0.4 * 6 = 2.4 gives level 2, "050", and `SetSizeLevel` then moves
  // the bar to 2 / 6.
  SetSizeLevel(RoundToInt(rimSizeBar->Value() * (kSizeLevels - 1)));
}

void WheelShop::SetSizeLevel(int level) {
  currentRimSizeLevel = std::clamp(level, 0, kSizeLevels - 1);
  rimSizeBar->ShowValue(static_cast<float>(currentRimSizeLevel) / (kSizeLevels - 1));
  UpdateShowingRim();
}

void WheelShop::UpdateShowingRim() {
  currentArrayNumber = rimsScrollView.Choose(currentArrayNumber);
  const PartProperties& rim = RimAt(currentArrayNumber);
  TheManager::currentRimID = selectedRimID = rim.partNo;
  TheManager::currentTireSizeID = getTireSizeID(currentRimSizeLevel);
  Topic<BusStand>().InstantiateCurrentRims(*Manager().scp);
  Topic<Workshop>().SetPrice(rim.price);
}

float WheelShop::Camber() const { return camberSlider->Value() * kMostCamber; }

float WheelShop::Height() const {
  return Lerp(kLowestHeight, kHighestHeight, heightSlider->Value());
}

void WheelShop::OpenTuningStance() {
  if (!Topic<Workshop>().OpenSubmenu(CustomizationMenu::Main, CustomizationMenu::TuningStance))
    return;
  // Both keys are made for the bus on show now and captured by value, so the callback writes to
  // that same bus.
  const FloatKey camber = keys::CamberValue(Manager().currentCarID);
  const FloatKey height = keys::SuspensionHeightValue(Manager().currentCarID);
  Topic<BusStand>().TurnWheels(false);
  camberSlider->ShowValue(camber.Get() / kMostCamber);
  heightSlider->ShowValue(InverseLerp(kLowestHeight, kHighestHeight, height.Get()));
  // Reads the sliders, so both must have been set from the saved values first.
  ApplyStance();
  Show(tuningStanceParent);
  Topic<Workshop>().Offer("TUNING STANCE", "INSTALL", TheManager::partPrice(kStancePrice),
                          [this, camber, height] {
                            camber.Set(Camber());
                            height.Set(Height());
                            Topic<Workshop>().PlayInstallSound(kInstallVolume);
                          });
}

void WheelShop::ApplyStance() {
  TheManager::SetSuspension(Camber(), Height());
  camberPercent->text = PercentText(*camberSlider);
  heightPercent->text = PercentText(*heightSlider);
}

void WheelShop::RestoreSaved() {
  // The current values still hold the preview, so they are loaded again before the rims are
  // rebuilt from them.
  auto& stand = Topic<BusStand>();
  TheManager::GetCurrentCarValues(false);
  stand.InstantiateCurrentRims(*Manager().scp);
  stand.ApplySavedStance();
  stand.TurnWheels(true);
}

}  // namespace coachline
