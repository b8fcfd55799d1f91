/*
 * Switches the lamps through red, yellow, green and yellow again for as long as the light is
 * enabled. Enabling it draws red or green to begin with and starts an endless sequence, which
 * disabling stops. Each step stores its state first, because the lamps are then set from that
 * state.
 */
#include "traffic/traffic_light.h"

#include "engine/base/random.h"

namespace coachline {
namespace {

void changeLight(const RefList<GameObject>& lamps, bool on) {
  for (const Ref<GameObject>& lamp : lamps) lamp->SetActive(on);
}

}  // namespace

void TrafficLight::OnEnable() {
  startRedState = Random().Chance(0.5f);
  StartSequence(change());
}

Sequence TrafficLight::change() {
  // With the default times and a red start, it is red until 10 s, yellow until 12, green until 22,
  // yellow until 24, then red again.
  for (bool red = startRedState;; red = !red) {
    red ? redState() : greenState();
    co_await GameSeconds(static_cast<float>(red ? redTime : greenTime));
    yellowState();
    co_await GameSeconds(static_cast<float>(yellowTime));
  }
}

void TrafficLight::redState() {
  _LightState = TrafficLightState::red;
  changeLights();
  SetPedestrianLight(PedestrianLightState::green);
}

// The pedestrian light keeps what the red or green before it set.
void TrafficLight::yellowState() {
  _LightState = TrafficLightState::yellow;
  changeLights();
}

void TrafficLight::greenState() {
  _LightState = TrafficLightState::green;
  changeLights();
  SetPedestrianLight(PedestrianLightState::red);
}

void TrafficLight::changeLights() const {
  changeLight(redLight, _LightState == TrafficLightState::red);
  changeLight(yellowLight, _LightState == TrafficLightState::yellow);
  changeLight(greenLight, _LightState == TrafficLightState::green);
}

void TrafficLight::SetPedestrianLight(PedestrianLightState state) {
  _PedestrianLightState = state;
  if (PedestrianRed) PedestrianRed->SetActive(state == PedestrianLightState::red);
  if (PedestrianGreen) PedestrianGreen->SetActive(state == PedestrianLightState::green);
}

}  // namespace coachline
