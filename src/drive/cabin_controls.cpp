/*
 * Handles the cabin buttons: each press reports to analytics, changes a flag or mode, and then
 * brings lamps, icons and sound into line with it. The signal and parking buttons share
 * ShowSignals, which rebuilds the whole lamp state from three flags. Cruise control is the one
 * switch that keeps working between presses: Update writes the vehicle's inputs each frame and
 * takes the brake pedal away while it slows the bus. Starting the drive leaves the engine off
 * until the ignition button is pressed.
 */
#include "drive/cabin_controls.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/camera_views.h"
#include "drive/driving_controls.h"
#include "drive/passenger_comfort.h"
#include "drive/pedals.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "services/game_analytics.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/bus_door_system.h"
#include "vehicle/bus_wiper_system.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kTickVolume = 0.5f;
constexpr float kSlowestCruise = 20;  // km/h
constexpr float kAirConditionComfort = 20;
constexpr float kMultimediaComfort = 15;

template <class T>
T& OnBus() {
  return *TheManager::carObject->GetInChildren<T>();
}

void Blink(const GameObject& button, bool on) {
  ColorTween& tween = *button.Get<ColorTween>();
  if (on) return tween.Restart();
  tween.Stop();
  // Stopping can leave the button in the middle of a blink, so its colour is put back to the
  // tween's starting one.
  button.Get<Widget>()->color = tween.from;
}
}  // namespace

void StateIcons::Show(bool on) const {
  passive->SetActive(!on);
  active->SetActive(on);
}

void CabinControls::OnAwakeCall() {
  headlightMode = 0;
  CheckHeadlight();
}

void CabinControls::Start() {
  DisableSignalLights();
  FirstStartCondition();
}

void CabinControls::SignalLeftButton() {
  GameAnalytics::Clicked("GamePlaySignalLeft");
  ToggleSignal(signalLeft, signalRight);
}

void CabinControls::SignalRightButton() {
  GameAnalytics::Clicked("GamePlaySignalRight");
  ToggleSignal(signalRight, signalLeft);
}

// The parameters refer to the two signal flags, so a second press on the same side switches it
// off, while a press on the other side swaps them.
void CabinControls::ToggleSignal(bool& signal, bool& opposite) {
  isParkingLightActive = opposite = false;
  signal = !signal;
  Menu().clickAudioSource->volume = kTickVolume;
  ShowSignals();
}

void CabinControls::ParkingLightButton() {
  GameAnalytics::Clicked("GamePlayParking");
  signalLeft = signalRight = false;
  isParkingLightActive = !isParkingLightActive;
  ShowSignals();
}

void CabinControls::ShowSignals() {
  Blink(*signalLeftButton, signalLeft);
  Blink(*signalRightButton, signalRight);
  stopLight.Show(isParkingLightActive);
  // All lamps go dark first, because EnableSignalLights returns early when no flag is set and
  // would leave the old ones lit.
  DisableSignalLights();
  EnableSignalLights();

  AudioSource& tick = *Menu().clickAudioSource;
  if (!signalLeft && !signalRight && !isParkingLightActive) return tick.Stop();
  tick.clip = LoadClip("Audios/BUTTON_Turn_Signal");
  tick.loop = true;
  tick.Play();
}

void CabinControls::EnableSignalLights() const {
  if (!signalLeft && !signalRight && !isParkingLightActive) return;
  for (const auto& lamp : OnBus<LensFlaresArray>().signalLights->Children()) {
    // Lamps with even sibling indexes belong to the left. With only signalRight set, signalLeft is
    // false, so the odd lamps match and light up; the parking light overrides this and lights both
    // sides.
    const bool left = lamp->SiblingIndex() % 2 == 0;
    lamp->SetActive(isParkingLightActive || left == signalLeft);
  }
}

void CabinControls::DisableSignalLights() const {
  ShowAll(OnBus<LensFlaresArray>().signalLights->Children(), false);
}

void CabinControls::DoorButton() {
  GameAnalytics::Clicked("GamePlayDoor");
  auto& doors = OnBus<BusDoorSystem>();
  // The flag still holds the state before the press here; it is flipped only after the doors have
  // been told to move.
  doors.isDoorOpen ? doors.CloseAllDoors() : doors.OpeneAllDoors();
  doors.isDoorOpen = !doors.isDoorOpen;
  door.Show(doors.isDoorOpen);
}

void CabinControls::DoorLuggageButton() {
  GameAnalytics::Clicked("GamePlayDoorLuggage");
  auto& doors = OnBus<BusDoorSystem>();
  doors.isLuggageDoorOpen ? doors.CloseLuggageDoors() : doors.OpenLuggageDoors();
  doors.isLuggageDoorOpen = !doors.isLuggageDoorOpen;
  luggage.Show(doors.isLuggageDoorOpen);
}

void CabinControls::WiperButton() {
  GameAnalytics::Clicked("GamePlayWiper");
  auto& wipers = OnBus<BusWiperSystem>();
  // The first press finds the counter at 0 and so starts the wipers whatever stopped holds. From
  // the second press on the flag simply toggles.
  wipers.stopped = firtsTimeWiper++ > 0 && !wipers.stopped;
  if (!wipers.stopped) wipers.StartWiper();
  wiper.Show(!wipers.stopped);
}

void CabinControls::HeadLightsButton() {
  GameAnalytics::Clicked("GamePlayHeadLights");
  headlightMode = (headlightMode + 1) % 3;
  CheckHeadlight();
}

void CabinControls::CheckHeadlight() const {
  constexpr int kHighBeamWithoutFlares = 3;
  ShowAll({TheManager::headLightsParent, TheManager::headLensFlares}, headlightMode > 0);
  headLightPassive->SetActive(headlightMode == 0);
  headLightActiveShort->SetActive(headlightMode == 1);
  headLightActiveLong->SetActive(headlightMode == 2);
  const bool inside = Topic<CameraViews>().currentCameraMode == "Inside";
  OnBus<LensFlaresArray>().changelightState(inside ? kHighBeamWithoutFlares : headlightMode);
}

void CabinControls::HornButton() {
  GameAnalytics::Clicked("GamePlayHorn");
  TheManager::vehicle_controller->PlayHorn();
}

void CabinControls::CruiseButton() {
  GameAnalytics::Clicked("GamePlayCruise");
  VehicleController& bus = *TheManager::vehicle_controller;
  if (isCruiseActive) {
    isCruiseActive = false;
    GiveBrakeBack();
  } else if (bus.speed > kSlowestCruise) {
    isCruiseActive = true;
    cruiseSpeed = bus.speed;
  }
  cruise.Show(isCruiseActive);
}

void CabinControls::GiveBrakeBack() const {
  BrakeButton& pedal = *Topic<DrivingControls>().brakeButton;
  // A disabled pedal means cruise was braking, so its leftover input is cleared. With the pedal
  // enabled, the input may be the driver's own and is left alone.
  if (!pedal.Enabled()) TheManager::vehicle_controller->brakeInput = 0;
  pedal.SetEnabled(true);
}

void CabinControls::Update() {
  if (!isCruiseActive) return;
  VehicleController& bus = *TheManager::vehicle_controller;
  // Holding 60 km/h, a speed of 59.6 gives 0.4 throttle and anything below 59 gives full throttle.
  // From 60 to 61 no input is changed, which keeps the bus from switching between throttle and
  // brake.
  if (bus.speed < cruiseSpeed) {
    bus.gasInput = Clamp01(cruiseSpeed - bus.speed);
    GiveBrakeBack();
  } else if (bus.speed > cruiseSpeed + 1) {
    Topic<DrivingControls>().brakeButton->SetEnabled(false);
    bus.fuelInput = 1;
    bus.gasInput = 0.01f;
    // At 62 km/h with 60 held, the difference of 2 is capped at 0.1, which makes a light brake
    // input of 0.025.
    bus.brakeInput = Clamp(bus.speed - cruiseSpeed, 0, 0.1f) * 0.25f;
  }
}

void CabinControls::AirConditionButton() {
  GameAnalytics::Clicked("GamePlayAirCondition");
  airCondition.Show(isAirConditionActive = !isAirConditionActive);
  // The old value is true from the second press on, so passengers' comfort is credited once,
  // however often the switch is toggled.
  if (std::exchange(airCoinditionForPassenger, true)) return;
  Topic<PassengerComfort>().UpdatePassengerStatus(kAirConditionComfort, true);
}

void CabinControls::MultimediaButton() {
  GameAnalytics::Clicked("GamePlayMultimedia");
  multimedia.Show(isMultimediaActive = !isMultimediaActive);
  if (std::exchange(multimediaForPassenger, true)) return;
  Topic<PassengerComfort>().UpdatePassengerStatus(kMultimediaComfort, true);
}

void CabinControls::RepairCar() {
  GameAnalytics::Clicked("GamePlayRepair");
  TheManager::RepairCarBody();
}

void CabinControls::FirstStartCondition() {
  // True stands for a stopped engine here, so the next StartStopButton call takes the starting
  // branch.
  started = true;
  startStopButton->color = engineOffColor;
  TheManager::vehicle_controller->KillEngine();
}

void CabinControls::StartStopButton() {
  GameAnalytics::Clicked("GamePlayStartStop");
  if (!started) return FirstStartCondition();
  started = false;
  startStopButton->color = engineOnColor;
  TheManager::vehicle_controller->StartEngine();
}

}  // namespace coachline
