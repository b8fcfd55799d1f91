#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

class Figure;

/// Strolls the pavements round the player's bus, and waits for vehicles and red lights.
class Pedestrian : public Component {
 public:
  void Start() override;
  void Update() override;

  int RayDistance = 2;  // m
  LayerMask layer = 0;

 private:
  bool MustWait();
  void checkDestinationDistance();
  void checkDistanceToPlayer();

  Ref<Figure> figure;
  float nmSpeed = 0;
  bool useRay = true;
  /// It is out of sight until a place near the bus turns up.
  bool poolState = false;
};

}  // namespace coachline
