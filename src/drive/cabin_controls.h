#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// The two faces of a cabin button; one shows at a time.
struct StateIcons {
  Ref<GameObject> passive, active;
  void Show(bool on) const;
};

/// The driver's switches: signals, doors, wipers, lights, horn, comforts, cruise control, ignition.
class CabinControls : public DriveTopic {
 public:
  bool signalLeft = false;
  bool signalRight = false;
  bool isParkingLightActive = false;
  bool isCruiseActive = false;
  float cruiseSpeed = 0;  // km/h
  bool isAirConditionActive = false;
  bool airCoinditionForPassenger = false;  // it has been on in this drive
  bool isMultimediaActive = false;
  bool multimediaForPassenger = false;
  int firtsTimeWiper = 0;
  int headlightMode = 0;  // 0 off, 1 low beam, 2 high beam
  bool started = false;   // true while the engine is *stopped*

  Ref<GameObject> signalLeftButton, signalRightButton;  // each blinks by its colour tween
  StateIcons stopLight, door, luggage, wiper, cruise, airCondition, multimedia;
  Ref<GameObject> headLightPassive, headLightActiveShort, headLightActiveLong;
  Ref<Sprite> startStopButton;
  Color engineOffColor, engineOnColor;

  void SignalLeftButton();
  void SignalRightButton();
  void ParkingLightButton();
  void EnableSignalLights() const;
  void DisableSignalLights() const;
  void DoorButton();
  void DoorLuggageButton();
  void WiperButton();
  void HeadLightsButton();
  void CheckHeadlight() const;
  void HornButton();
  void CruiseButton();
  void AirConditionButton();
  void MultimediaButton();
  void RepairCar();
  void FirstStartCondition();
  void StartStopButton();

  void OnAwakeCall() override;
  void Start() override;
  void Update() override;

 private:
  void ToggleSignal(bool& signal, bool& opposite);
  void ShowSignals();
  /// Ends cruise control's own braking and lets the pedal work again.
  void GiveBrakeBack() const;
};

}  // namespace coachline
