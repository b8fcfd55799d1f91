#include "online/ai_controller.h"

#include "engine/base/random.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/wheeled/computer_driver.h"
#include "online/bus_table.h"
#include "online/player_serializer.h"
#include "online/the_manager_online.h"
#include "traffic/path_cart.h"
#include "traffic/traffic_layers.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "world/checkpoints.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

constexpr float kReach = 30;         // m that the cart runs ahead
constexpr float kPathSearch = 2000;  // m
// The cart's speeds, m/s.
constexpr float kRoamPace = 40, kDriftPace = 60, kDragPace = 90;

constexpr float kNearestAim = 9;     // m
constexpr float kAimPerKmh = 0.17f;  // m
constexpr float kSteerGain = 1.7f;
constexpr int kBotLayer = 11;
// A bot that gets no further than this in so long is wedged, or turning circles where the street
// is too narrow to turn, and backing off has not freed it.
constexpr float kGain = 5;           // m
constexpr float kStuckSeconds = 15;  // s
constexpr float kClearance = 9;      // m from any other bus where a bot is put back
constexpr float kPlaceStep = 10;     // m further along to look for room
constexpr float kPlaceAbove = 0.3f;  // m of drop onto the road

// The km/h from which a bus can still brake for every bend in sight.
float BendSpeed(const SplinePath& path, float along) {
  constexpr float kChord = 12, kSight = 110;  // m
  // Below the 4.2 m/s² that a bus's steering lock allows above a walking pace, with room for the
  // wheel to catch up: a bend taken faster runs wide, into the houses outside it.
  constexpr float kCornering = 3.4f, kBraking = 4.5f;  // m/s²
  float speed = 1000;
  for (float ahead = 0; ahead < kSight; ahead += kChord / 2) {
    const float turn =
        Angle(path.DirectionAt(along + ahead), path.DirectionAt(along + ahead + kChord));
    const float radius = kChord / std::max(turn * kDegToRad, 1e-4f);
    speed = std::min(speed, std::sqrt(kCornering * radius + 2 * kBraking * ahead) * 3.6f);
  }
  return speed;
}

}  // namespace

SplinePath& AIManager::SelectPath(const GameObject& bot) const {
  const GameObject* best = &_pathParents->Child(0);
  float nearest = kPathSearch;
  for (const GameObject* path : _pathParents->ChildrenView()) {
    const float distance = Distance(path->Position(), bot.Position());
    if (distance >= nearest) continue;
    nearest = distance;
    best = path;
  }
  return *best->Get<SplinePath>();
}

void AIController::Start() {
  GameObject& bus = Owner();
  controller = bus.Get<VehicleController>();
  driver = bus.Get<ComputerDriver>();
  controller->canControl = false;
  driver->onPedals = [stream = bus.Get<PlayerSerializer>()](float gas, float brake) {
    stream->_gasInput = gas;
    stream->_gasPressed = true;
    stream->_brakePressing = brake == 1;
  };
  Invoke(Random().Range(1.5f, 4.f), &AIController::WaitStart);
  GamePlayManager::Instance->VehicleList.push_back(controller);

  const WireTable table = RandomBotProperties(bus.Get<StockCarProperties>()->carID);
  const Ref<TheManagerOnline> online = bus.Get<TheManagerOnline>();
  online->SendProperties(table);
  online->SetCarProperties(table);
}

void AIController::OnDestroy() {
  if (_pathCart) Destroy(_pathCart->Owner());
}

void AIController::WaitStart() {
  const bool roams = _GameEvents == GameEvents::FreeRoam;
  _pathCart = GameObject::Create("BotCart").Add<PathCart>();
  _pathCart->m_UpdateMethod = PathCart::UpdateMethod::PhysicsStep;
  _pathCart->m_Path = roams ? Ref<SplinePath>(AIManager::Instance->SelectPath(Owner()))
                            : CheckPointKeeper::onlineCourse->_path;
  _pathCart->SetCartPosition(0);
  // A bot pays no toll and has no career: barriers let it through as they do traffic.
  for (const auto& collider : Owner().GetAllInChildren<Collider>())
    collider->Owner().SetLayer(kBotLayer);
  physics::IgnoreLayerCollision(kBotLayer, kBarrierLayer);
  controller->Body().SetKinematic(false);
  if (_GameEvents == GameEvents::Drag) {
    maxSpeed = static_cast<float>(Random().Range(400, 700));
    Rand_Speed = Random().Range(1000, 1200);
  }
  InvokeRepeating(1, 2, &AIController::RandomRanger);
}

void AIController::RandomRanger() {
  temp_Range = Random().Range(-100 / AI_LEVEL, 100 / AI_LEVEL);
  started = true;
}

void AIController::LateUpdate() {
  if (!started || !_pathCart->m_Path) return;
  const SplinePath& path = *_pathCart->m_Path;
  const bool withinReach = Distance(Owner().Position(), _pathCart->Owner().Position()) < kReach;
  if (_GameEvents == GameEvents::TimeTrial)
    _pathCart->m_Speed = withinReach ? controller->speed : 0;
  const bool atEnd = !path.Looped() && _pathCart->m_Position >= path.PathLength();
  if (_GameEvents != GameEvents::FreeRoam && atEnd && onceComplete) return GameFinishedOnline();
  driver->SetEnabled(true);
  // Once finished, a bot keeps the stop that its finish set.
  if (_GameEvents == GameEvents::Drift && onceComplete) {
    driver->limitSpeed = true;
    driver->maximumSpeed = static_cast<float>(Random().Range(90, 150));
  } else if (_GameEvents == GameEvents::Drag && onceComplete) {
    driver->limitSpeed = false;
    controller->maxspeed = maxSpeed;
    driver->maximumSpeed = static_cast<float>(Rand_Speed);
  }
  WatchProgress(Steer());
  const float paces[] = {kRoamPace, _pathCart->m_Speed, kDriftPace, kDragPace};
  _pathCart->m_Speed = withinReach ? paces[static_cast<int>(_GameEvents)] : 0;
}

float AIController::Steer() const {
  // Aiming at the cart itself would cut a street corner through its houses, so the aim is a nearer
  // point of the way to it.
  const SplinePath& path = *_pathCart->m_Path;
  const float cart = _pathCart->m_Position;
  const float own = path.Line().ClosestTo(Owner().Position(), cart - 2 * kReach, cart).along;
  const float ahead = std::min(own + kNearestAim + controller->speed * kAimPerKmh, cart);
  const bool roams = _GameEvents == GameEvents::FreeRoam;
  const Vec3 aim =
      path.PositionAt(ahead) + path.OrientationAt(ahead) * kRight * (roams ? 0 : temp_Range);
  driver->bendSpeed = BendSpeed(path, own);
  float steer = Clamp(
      SignedAngleBetween(Owner().Forward(), aim - Owner().Position(), kUp) * kDegToRad * kSteerGain,
      -1, 1);
  if (!roams && driver->raycasting) steer = driver->rayInput;
  // Past the end of its path it rolls straight on.
  if (complete) steer = 0;
  controller->steerInput = steer;
  // Only the road and time-trial bots show their steering to the other clients.
  if (roams || _GameEvents == GameEvents::TimeTrial) {
    Owner().Get<PlayerSerializer>()->_steerInput = steer;
  }
  return own;
}

void AIController::WatchProgress(float along) {
  // Roaming has no goal, a bot held at the start or done has nothing to gain.
  if (_GameEvents == GameEvents::FreeRoam || !controller->canControl ||
      controller->Body().IsKinematic() || complete) {
    sinceGain = 0;
    return;
  }
  // How far the cart has come, less the way from the bot to it: this grows while the bot closes in
  // on a cart that waits, and while it follows one that runs.
  const float come =
      _pathCart->m_Position - Distance(Owner().Position(), _pathCart->Owner().Position());
  if (come > furthest + kGain) {
    furthest = come;
    sinceGain = 0;
    return;
  }
  sinceGain += Time::Delta();
  if (sinceGain < kStuckSeconds) return;
  sinceGain = 0;
  const SplinePath& path = *_pathCart->m_Path;
  const auto taken = [this](Vec3 place) {
    for (const auto& other : GamePlayManager::Instance->VehicleList) {
      if (other && other != controller && Distance(other->Owner().Position(), place) < kClearance)
        return true;
    }
    return false;
  };
  float at = along;
  while (at + kPlaceStep < _pathCart->m_Position && taken(path.PositionAt(at))) at += kPlaceStep;
  // The path lies on the road.
  const Vec3 place = path.PositionAt(at) + kUp * (controller->RestHeight() + kPlaceAbove);
  Owner().SetPose(place, LookRotation(path.DirectionAt(at)));
  controller->Halt();
}

void AIController::GameFinishedOnline() {
  complete = true;
  onceComplete = false;
  driver->limitSpeed = true;
  driver->maximumSpeed = 0;
  Invoke(2, [this] { CompleteWaitPlayer(); });
  Invoke(9, [this] { StopAI(); });
}

void AIController::CompleteWaitPlayer() const {
  TheManagerOnline& online = *Owner().Get<TheManagerOnline>();
  online.RPCComplate();
  online.SendComplete();
}

void AIController::StopAI() const {
  controller->canControl = controller->engineRunning = false;
  controller->Body().SetKinematic(true);
  Owner().Get<TheManagerOnline>()->StopAI();
}

}  // namespace coachline
