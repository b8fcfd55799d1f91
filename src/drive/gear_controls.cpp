/*
 * Passes the player's gear choices to the vehicle controller and keeps the lever, the buttons and
 * the shift bar in step with it. UseGearbox picks between lever and manual buttons, and
 * ShowDirection keeps `_gearType` and the lever's two pictures together. In an online drag race
 * GearUp also rates the moment of the shift from the bar that Update fills.
 */
#include "drive/gear_controls.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/driving_controls.h"
#include "drive/pedals.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "services/game_analytics.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_properties.h"

namespace coachline {
namespace {
constexpr float kRedZone = 0.8f;  // share of the rev limit
constexpr float kRatingSeconds = 1;

bool InOnlineDragRace(const MenuController& menu) {
  return TheManager::onlineMode && menu.eventPropertiesOnline &&
         menu.eventPropertiesOnline->eventType == "DragRace";
}
}  // namespace

void GearControls::OnAwakeCall() {
  ShowAll({DragNosParent, ShiftingParent, ShiftingBar->Owner()}, false);
}

// Setting 1 is the manual gearbox; any other value means automatic.
void GearControls::OnStartCall() { UseGearbox(TheManager::currentGearShiftingType() != 1); }

void GearControls::UseGearbox(bool automatic) {
  VehicleController& bus = *TheManager::vehicle_controller;
  bus.automaticGear = automatic;
  changeGearPanel->SetActive(automatic);
  manualGearShiftingParent->SetActive(!automatic);
  // The manual buttons may have selected reverse behind the lever's back.
  ShowDirection(bus.direction < 0 ? GearDir::R : GearDir::D);
}

void GearControls::ShowDirection(GearDir direction) {
  _gearType = direction;
  gearDbutton->SetActive(direction == GearDir::D);
  gearRbutton->SetActive(direction == GearDir::R);
}

void GearControls::GearButton() {
  GameAnalytics::Clicked("GamePlayGear");
  ShowDirection(_gearType == GearDir::D ? GearDir::R : GearDir::D);
  TheManager::vehicle_controller->ChangingGear(static_cast<int>(_gearType));
}

void GearControls::setGearToD() {
  ShowDirection(GearDir::D);
  TheManager::vehicle_controller->ChangingGear(0);
}

void GearControls::GearUp() {
  const VehicleController& bus = *TheManager::vehicle_controller;
  if (!InOnlineDragRace(Menu())) return GearUpInherit();
  // Read before the shift: with 6 gears, numbered 0 to 5, a press in gear 4 leads to the last one,
  // so the button goes.
  gearUpButton->SetActive(bus.currentGear != bus.totalGears - 2);
  GearUpInherit();
  const Rating rating = RateShift();
  ShiftingText->text = rating.text;
  ShiftingText->color = rating.color;
  ShiftingText->Owner().SetActive(true);
  TheManager::ScaleTweener(ShiftingText->Owner());
  Invoke(kRatingSeconds, &GearControls::ShiftingTextHide);
}

void GearControls::GearUpInherit() {
  VehicleController& bus = *TheManager::vehicle_controller;
  // No shift beyond the top gear or during another shift. From reverse the next gear up is 0.
  if (bus.currentGear >= bus.totalGears - 1 || bus.changingGear) return;
  bus.ChangingGear(bus.direction < 0 ? 0 : bus.currentGear + 1);
}

void GearControls::GearDown() {
  TheManager::vehicle_controller->ChangingGear(TheManager::vehicle_controller->currentGear - 1);
  if (InOnlineDragRace(Menu())) gearUpButton->SetActive(true);
}

void GearControls::ShiftingTextHide() { ShiftingText->Owner().SetActive(false); }

GearControls::Rating GearControls::RateShift() const {
  // Thresholds run from high to low and are exclusive: 0.85 is perfect, 0.95 late, and exactly 0.6
  // still early.
  const float revs = ShiftingBar->Fill();
  if (revs > 0.9f) return {"Late Shifting", _ColorLate};
  if (revs > kRedZone) return {"Perfect Shifting", _ColorPerfect};
  if (revs > 0.6f) return {"Good Shifting", _ColorGood};
  return {"Early Shifting", _ColorEarly};
}

void GearControls::Update() {
  const VehicleController& bus = *TheManager::vehicle_controller;
  if (!ShiftingBar->Owner().ActiveSelf() || !bus.canControl || Menu().paused) return;
  const float revs = bus.engineRPM / bus.maxEngineRPM;
  ShiftingBar->SetFill(revs);
  // Spreads the red zone over the whole overlay: revs of 0.9 fill half of it. Below 0.8 the value
  // is negative.
  ShiftingBarOverlay->SetFill((revs - kRedZone) / (1 - kRedZone));
  // RateShift reads the bar's fill, so the bar has to be set first.
  ShiftingSprite->color = RateShift().color;
  GearLabelForDrag->text = std::to_string(bus.currentGear + 1);
  // In a drag race the player only shifts.
  if (!GasButton::pressed) Topic<DrivingControls>().Gas().OnPress(true);
}

}  // namespace coachline
