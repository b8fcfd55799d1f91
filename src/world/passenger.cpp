/*
 * Moves two kinds of figure on and off the bus, by a stage that doubles as an index into the
 * controller's points. `Passenger` is a state machine stepped in `Update`, and holds its pose
 * until `start` is set. `Conductor` works through sequences: `GetOut` opens the hold and starts
 * the passengers, then turns in place until `setTask` replaces it with `GetIn`. Seated passengers
 * report to the controller, and the last report calls the conductor in.
 */
#include "world/passenger.h"

#include "core/the_manager.h"
#include "drive/cabin_controls.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/animator.h"
#include "engine/scene/time.h"
#include "vehicle/bus_door_system.h"
#include "vehicle/stock_car_properties.h"
#include "world/bus_inside_points.h"
#include "world/figure.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {

constexpr float kStrollRadius = 60;  // m

Stage Step(Stage stage, int by) { return static_cast<Stage>(static_cast<int>(stage) + by); }

// `setPoints` must have run first. `streetWalk` and `wait` lie past the last point, so they must
// not be asked for.
Vec3 PointOf(Stage stage) {
  return passengerController::Instance->carPoints.at(static_cast<int>(stage))->Position();
}

}  // namespace

void Passenger::Awake() { figure = Owner().Get<Figure>(); }

void Passenger::useBagage(bool carries) {
  // Without luggage the first stop is skipped, and the walk starts with the door.
  _Stage = carries ? Stage::bagagePos : Stage::goToBus;
  figure->suitcase->SetActive(carries);
}

void Passenger::Update() {
  if (figure->die || _Stage == Stage::wait) return;
  if (!start) {
    figure->anim->speed = 1;
    figure->Animate(_triggerAnim);
  } else if (_Stage == Stage::sitDown) {
    SitDown();
  } else if (waitPos) {
    Pause();
  } else if (_Stage < Stage::getInCar) {
    WalkToBus();
  } else if (_Stage == Stage::streetWalk) {
    figure->Animate(figure->nm->HasPath() ? "walk" : "idle");
  } else {
    WalkInside();
  }
}

void Passenger::WalkToBus() {
  const float arrival = figure->targetOffset * (_Stage == Stage::bagagePos ? 2.5f : 1);
  if (!figure->WalkTo(PointOf(_Stage), arrival)) return;
  figure->nm->ResetPath();
  _Stage = Step(_Stage, 1);
  waitPos = true;
}

void Passenger::Pause() {
  figure->Animate("idle");
  // The stage has already moved on when a pause begins, so `goToBus` here means that the luggage
  // point was just reached. The figure faces it and, once the pause is over, stows its suitcase.
  figure->Face(PointOf(_Stage == Stage::goToBus ? Stage::bagagePos : _Stage));
  time += Time::Delta();
  // With waitAtPosTime = 0.5 and mqAnimSpeed = 2 the pause lasts just over 0.25 s.
  if (time <= waitAtPosTime / mqAnimSpeed) return;
  waitPos = false;
  time = 0;
  if (_Stage != Stage::goToBus) return;
  TheManager::carObject->Get<BusInsidePoints>()->LuggageFill(figure->suitcase->Get<Bags>()->BagNum);
  figure->suitcase->SetActive(false);
}

void Passenger::WalkInside() {
  const Vec3 target = PointOf(_Stage);
  if (_Stage == Stage::leaveCar) {
    Owner().SetPosition({Owner().Position().x, target.y, Owner().Position().z});
  }
  const bool last = _Stage == Stage::leavePos2;
  if (!figure->goToPos(target, last ? 0.05f : 1.2f * figure->targetOffset)) return;
  _Stage = Step(_Stage, 1);
  if (last) StepOntoStreet();
}

void Passenger::SitDown() {
  passengerController& people = *passengerController::Instance;
  figure->anim->SetEnabled(false);
  figure->characterMesh->SetActive(false);
  figure->suitcase->SetActive(false);
  figure->sittingPassenger->SetActive(true);
  Owner().SetParent(people.getSitPosition(Owner()));
  Owner().SetLocalPose(kZero, Euler(0, 90, 0));
  start = false;
  // Set before the report below, so this passenger is already at rest when the conductor is
  // called.
  _Stage = Stage::wait;
  people.passengerHasSit();
}

void Passenger::setTask() {
  figure->anim->SetEnabled(true);
  start = true;
  // A visible character hasn't sat down yet, so it carries on from its current stage. A hidden one
  // is seated and switches to getting off.
  if (figure->characterMesh->ActiveSelf()) return;
  _Stage = Stage::leaveCar;
  figure->characterMesh->SetActive(true);
  figure->sittingPassenger->SetActive(false);
}

void Passenger::StepOntoStreet() {
  // Until this point the passenger is a child of its seat and would move with the bus.
  Owner().SetParent(nullptr);
  figure->nm->SetEnabled(true);
  figure->randomPosToWalk(kStrollRadius);
  Invoke(openCanHitTrigger, [this] { figure->SetCarCanHit(true); });
}

void Conductor::Awake() {
  figure = Owner().Get<Figure>();
  figure->nm->SetEnabled(false);
}

void Conductor::setStartState() { StartSequence(GetOut()); }

void Conductor::setTask() {
  // Ends `GetOut`, whose last loop has no end of its own.
  StopAllSequences();
  StartSequence(GetIn());
}

Sequence Conductor::GetOut() {
  // Walks the boarding points backwards: `goDriverPosUp`, `goDriverPos`, `getInCar`, `goToBus`.
  for (Stage stage = Stage::goDriverPosUp; stage != Stage::bagagePos; stage = Step(stage, -1)) {
    const float arrival = stage == Stage::goToBus ? 0.01f : figure->targetOffset;
    while (!figure->goToPos(PointOf(stage), arrival)) co_await NextTick();
  }
  const Pose post = TheManager::carObject->Get<StockCarProperties>()->asPoint->WorldPose();
  while (!figure->WalkTo(post.position, 3 * figure->targetOffset)) co_await NextTick();

  figure->nm->ResetPath();
  figure->Animate("idle");
  TheManager::carObject->Get<BusDoorSystem>()->OpenLuggageDoors();
  StartSequence(passengerController::Instance->startPassengers());
  const Quat facing = Euler(0, ToEuler(post.rotation).y, 0);
  while (true) {
    Owner().SetRotation(Slerp(Owner().Rotation(), facing, Time::Delta()));
    co_await NextTick();
  }
}

Sequence Conductor::GetIn() {
  while (!figure->WalkTo(PointOf(Stage::goToBus), figure->targetOffset)) co_await NextTick();
  for (Stage stage = Stage::getInCar; stage != Stage::goSeat; stage = Step(stage, 1)) {
    while (!figure->goToPos(PointOf(stage), figure->targetOffset)) co_await NextTick();
  }
  Destroy(Owner());
  Drive<CabinControls>().DoorButton();
  // The bus is released last, so it stays put until the conductor has walked back to
  // `goDriverPosUp`.
  passengerController::HoldBus(false);
}

}  // namespace coachline
