#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// A traffic light with its pedestrian light. It starts red or green by chance.
class TrafficLight : public Component {
 public:
  enum class TrafficLightState { red, yellow, green };
  enum class PedestrianLightState { red, green };

  RefList<GameObject> redLight, yellowLight, greenLight;
  Ref<GameObject> PedestrianRed, PedestrianGreen;
  int redTime = 10, yellowTime = 2, greenTime = 10;  // s

  TrafficLightState _LightState = TrafficLightState::red;
  PedestrianLightState _PedestrianLightState = PedestrianLightState::green;
  bool startRedState = false;

  void redState();
  void yellowState();
  void greenState();

  void OnEnable() override;
  void OnDisable() override { StopAllSequences(); }

 private:
  Sequence change();
  void changeLights() const;
  void SetPedestrianLight(PedestrianLightState state);
};

/// Marks a stop line or crossing, for the rays of vehicles and pedestrians to find its light by.
class TrafficLightRayCeck : public Component {
 public:
  Ref<TrafficLight> light;  // without one, vehicles stop for good
};

}  // namespace coachline
