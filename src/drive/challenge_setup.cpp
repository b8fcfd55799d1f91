#include "drive/challenge_setup.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/checkpoint_course.h"
#include "drive/driving_controls.h"
#include "drive/event_finish.h"
#include "drive/event_start.h"
#include "drive/frozen_frame.h"
#include "drive/map_areas.h"
#include "drive/pedals.h"
#include "drive/result_panels.h"
#include "drive/rewarded_boosts.h"
#include "drive/stunt_meter.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "online/online_car_manager.h"
#include "online/online_manager.h"
#include "traffic/traffic_controller.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/car_collision.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"
#include "world/checkpoints.h"
#include "world/event_properties.h"
#include "world/event_status.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {
constexpr float kCountdownSeconds = 3.5f;
constexpr int kExtraSecondsPerLevel = 5;
constexpr Color kGain = Rgb(0x54dd86);
constexpr Color kLoss = Rgb(0xff5a5a);
}  // namespace

void ChallengeBoard::ShowPoints(float scored, int required) const {
  points->text = FormatNumber(scored, "n0");
  points->color = scored < 0 ? kLoss : kGain;
  requiredPoints->text = FormatNumber(required, "n0");
  progress->SetValue(required > 0 ? scored / static_cast<float>(required) : 0);
}

namespace {

constexpr float kProbeAbove = 2.5f;  // m over a placing pose where the ground may be
constexpr float kProbeBelow = 8;     // m under it
constexpr float kRoomAround = 14;    // m from the bus within which traffic is moved away
constexpr float kCameraBehind = 11;  // m from the bus to where the chase camera comes down
constexpr float kCameraRoom = 5;     // m
constexpr Vec2 kBusRoom{3.2f, 13};   // m across and along between the middles of two buses

/// The height of the scenery under a place, if there is some near it; vehicles don't count.
std::optional<float> GroundUnder(const RigidBody& bus, Vec3 place) {
  Vec3 from = place + kUp * kProbeAbove;
  const float lowest = place.y - kProbeBelow;
  while (from.y > lowest) {
    const auto hit = physics::RaycastSolid(bus, from, -kUp, from.y - lowest);
    if (!hit) return std::nullopt;
    if (!hit->collider->Carrier().Get<RigidBody>()) return hit->point.y;
    from = hit->point - kUp * 0.05f;
  }
  return std::nullopt;
}

/// Whether another bus of the match stands where a bus put down at `pose` would be.
bool TakenByAnotherBus(const Pose& pose) {
  for (const Cars& car : OnlineCarManager::CarList()) {
    if (!car.carTransform || car.carTransform.Get() == TheManager::carObject.Get()) continue;
    const Vec3 away = Inverse(pose.rotation) * (car.carTransform->Position() - pose.position);
    if (std::abs(away.x) < kBusRoom.x && std::abs(away.z) < kBusRoom.y) return true;
  }
  return false;
}

/// The pose, or the nearest one beside, behind or ahead of it where no other bus of the match
/// stands: a bot can wait on the checkpoint or the road that the player's bus is put back on.
Pose ClearOfOtherBuses(Pose pose) {
  const Vec3 right = pose.rotation * kRight, forward = pose.rotation * kForward;
  const Vec3 steps[] = {kZero,          right * 4.f,     -right * 4.f, -forward * 16.f,
                        forward * 16.f, -forward * 32.f, right * 8.f,  -right * 8.f};
  for (const Vec3& step : steps) {
    Pose moved{pose.position + step, pose.rotation};
    if (!TakenByAnotherBus(moved)) return moved;
  }
  return pose;
}

}  // namespace

Pose OnGround(Pose pose) {
  const VehicleController& bus = *TheManager::vehicle_controller;
  if (const auto ground = GroundUnder(bus.Body(), pose.position)) {
    pose.position.y = *ground + bus.RestHeight();
  }
  return pose;
}

void TeleportBus(const Pose& wanted) {
  // Dropped from a height, the bus would land with a speed and a jump to its name.
  const Pose pose = OnGround(ClearOfOtherBuses(wanted));
  TheManager::carObject->SetPose(pose);
  TheManager::vehicle_controller->Halt();
  // Set down on its wheels it never leaves the ground, so its next full contact is the landing
  // that ends the reset. Until then it is in no flight of its own: being moved is no jump.
  if (const auto router = TheManager::carCollision) {
    router->grounded = false;
    router->touched = true;
  }
  if (MenuController::Instance) Drive<StuntMeter>().BusPlaced(pose.position);
  if (const auto traffic = TrafficController::Instance) {
    traffic->MakeRoom(pose.position, kRoomAround);
    traffic->MakeRoom(pose.position - pose.rotation * kForward * kCameraBehind, kCameraRoom);
  }
  GameObject& rig = TheManager::vehicle_camera->Owner();
  if (!rig.Parent()) rig.SetRotation(pose.rotation);
}

void ChallengeSetup::OnStartCall() {
  if (TheManager::onlineMode) return;
  GamePlayManager& world = *Menu().gpm;
  for (const std::string kind : EventStatus::kKinds) {
    for (const std::string& line : Resources::List<Template>(StarterFolder(0) + kind)) {
      const int level = keys::EventLevel(kind, line).Get();
      std::string path = StarterFolder(level);
      path.append(kind).append("/").append(line);
      if (const Template starter = Resources::LoadTemplate(path)) {
        // The map gathers their icons, to hide them while an event runs.
        world.eventPlayerCanPlayObjects.push_back(Instantiate(starter, *world.eventsParent));
      }
    }
  }
}

const EventRecord& ChallengeSetup::Event() const { return Topic<EventStart>().Current(); }

Pose ChallengeSetup::MarkerPose() const {
  const auto marker = Topic<EventStart>().marker;
  return marker ? marker->Owner().WorldPose() : TheManager::carObject->WorldPose();
}

Sequence ChallengeSetup::Open(const ChallengeBoard* dashboard, bool clearTraffic) {
  MenuController& menu = Menu();
  auto& start = Topic<EventStart>();
  // On a retry the last attempt's boost and checkpoint are still there, and must count for nothing.
  ShowAll({menu.eventTriggerParent, dashboard->boostButton, menu.checkpointCollider}, false);
  // The fade lifts at once, so the bus would be seen to jump if it were let drive on.
  TheManager::vehicle_controller->canControl = false;
  co_await RealSeconds(1);
  Close(0);
  board = dashboard;
  Time::SetScale(1);
  menu.KeepCarSamePlace();
  menu.EnableCarSounds(true);
  TheManager::RefillNOSTank();
  if (clearTraffic) start.changeTrafficCarsState();
  ShowAll({menu.topBarParent, start.freeroamParent, menu.gpm->detailAreasParent}, false);
  start.ShowEventButtons(true);
  if (!TheManager::onlineMode) {
    TheManager::currentEventParent->SetActive(false);
    menu.gamePlayParent->Get<Widget>()->alpha = 1;
    Topic<FrozenFrame>().DisableBlur();
  }
  board->root->SetActive(true);
  start.currentTimerLabel = board->timer;
  if (board->timer) board->timer->text = ClockText(Event().time);
}

void ChallengeSetup::LoadCourse(const std::string& folder) {
  const EventRecord& event = Event();
  const bool online = TheManager::onlineMode;
  const int level = online ? OnlineManager::Instance->eventLevel
                           : keys::EventLevel(event.eventType, event.eventNo).Get();
  const std::string number =
      online ? std::to_string(OnlineManager::Instance->eventInherit) : event.eventNo;
  course = Instantiate(Resources::RequireTemplate(
      std::string(online ? "EventsOnline/" : "Events/") + std::to_string(level) + "/" + folder +
      "/" + number + "_" + event.eventType));
  Topic<CheckpointCourse>().checkpoints = course->Get<CheckPointKeeper>()->checkpoints;
  // An online course brings its own descriptor.
  if (board->timer) board->timer->text = ClockText(Event().time);
  CrowdPlacement::instance->PlacePeopleStart(*course);
}

void ChallengeSetup::PlaceBus(const Pose& start) const {
  if (TheManager::onlineMode) {
    OnlineCarManager::SpawnPlace();
    return TeleportBus(TheManager::carObject->WorldPose());
  }
  TeleportBus(start);
  auto& areas = Topic<MapAreas>();
  areas.CheckCurrentArea(areas.AreaUnder(start.position));
}

Sequence ChallengeSetup::CountDown(bool timed) {
  auto& start = Topic<EventStart>();
  Menu().gamePlayParent->SetActive(true);
  Menu().ResetCarInputs();
  start.countdownCo = start.StartSequence(start.CountDownChallenge());
  co_await GameSeconds(kCountdownSeconds);
  // A finger that has stayed on the pedal since before the start drives off at once.
  GasButton& gas = *Topic<DrivingControls>().gasButton;
  if (gas.Owner().Get<Touchable>()->Pressed()) gas.OnPress(true);
  if (board->boostButton) {
    board->boostButton->SetActive(true);
    board->boostPrice->text = std::to_string(EventStart::eventBoostDiamond());
  }
  if (board->boostAmount) {
    board->boostAmount->text =
        "+" + std::to_string(Menu().eventLevelNoZero * kExtraSecondsPerLevel) + " secs";
  }
  if (!timed) co_return;
  start.Timer().time = Event().time;
  start.Timer().mc = Menu();
}

void ChallengeSetup::Close(float afterSeconds) {
  if (board) board->root->SetActive(false);
  board = nullptr;
  if (course && afterSeconds <= 0) course->SetActive(false);
  Destroy(course, afterSeconds);
  ShowIfPresent(Menu().checkpointCollider, false);
}

bool ChallengeSetup::Undecided() const {
  const auto& start = Topic<EventStart>();
  return (start.IsStarted() || TheManager::onlineMode) && !start.eventFinished;
}

void ChallengeSetup::Win() const {
  if (!Undecided()) return;
  Topic<EventStart>().eventFinished = true;
  Topic<EventFinish>().FinishedEvent();
}

void ChallengeSetup::Fail() const {
  if (!Undecided()) return;
  Topic<EventStart>().eventFinished = true;
  ShowIfPresent(Menu().checkpointCollider, false);
  Topic<ResultPanels>().Show(false);
}

bool ChallengeSetup::PayForBoost() const {
  if (keys::Diamond.Get() <= 0) {
    Topic<RewardedBoosts>().OpenMarket();
    return false;
  }
  keys::Diamond.Add(-EventStart::eventBoostDiamond());
  return true;
}

void ChallengeSetup::Announce(const std::string& text) const {
  extraTimeLabel->text = text;
  extraTimeParent->SetActive(true);
  TheManager::AlphaTweener(extraTimeParent);
}

void ChallengeSetup::ExtraTime() {
  if (!Undecided() || !PayForBoost()) return;
  const int seconds = Menu().eventLevelNoZero * kExtraSecondsPerLevel;
  Topic<EventStart>().Timer().time += static_cast<float>(seconds);
  Announce("EXTRA TIME:  +" + std::to_string(seconds) + " SECONDS!");
}

}  // namespace coachline
