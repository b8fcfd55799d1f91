#pragma once

// The two roles of a route's figures.

#include <string>

#include "engine/scene/component.h"

namespace coachline {

class Figure;

/// How far a figure has got; up to `leavePos2` also the number of the bus point that it walks to.
enum class Stage {
  bagagePos,
  goToBus,
  getInCar,
  goDriverPos,
  goDriverPosUp,
  goSeat,
  sitDown,
  leaveCar,
  leavePos1,
  leavePos2,
  streetWalk,
  wait,
};

/// Waits at a station, stows its luggage, boards, sits, and gets off at the destination.
class Passenger : public Component {
 public:
  void Awake() override;
  void Update() override;

  void useBagage(bool carries);
  /// The pose that it waits in.
  void setTriggerAnim(std::string trigger) { _triggerAnim = std::move(trigger); }
  void setStartState(bool started) { start = started; }
  /// Sets out for the door.
  void setTask();

  Stage _Stage = Stage::goToBus;
  float waitAtPosTime = 0.5f;   // s
  float mqAnimSpeed = 1;        // shortens that pause
  float openCanHitTrigger = 8;  // s from getting off until a vehicle can hit it

 private:
  void Pause();
  void WalkToBus();
  void WalkInside();
  void SitDown();
  void StepOntoStreet();

  Ref<Figure> figure;
  std::string _triggerAnim = "idle";
  bool start = false;
  bool waitPos = false;
  float time = 0;
};

/// Gets out, minds the luggage hold while the passengers board, and gets back in.
class Conductor : public Component {
 public:
  void Awake() override;
  void setStartState();
  /// Sets out for the door.
  void setTask();

 private:
  Sequence GetOut();
  Sequence GetIn();

  Ref<Figure> figure;
};

}  // namespace coachline
