/*
 * Turns a bus's physics callbacks into calls on the driving systems. Triggers are sorted by the
 * tag of the object entered: a few act on whichever bus enters, and the rest go to `EnterAsPlayer`
 * for the player's bus alone. Leaving a trigger undoes what a lasting one switched on. Alongside
 * this, the fixed step tracks whether the bus is down or flying, and landing clears the flags that
 * collisions and restart zones set.
 */
#include "vehicle/car_collision.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/bus_condition.h"
#include "drive/bus_recovery.h"
#include "drive/checkpoint_course.h"
#include "drive/event_offer.h"
#include "drive/free_roam_score.h"
#include "drive/passenger_comfort.h"
#include "drive/passing_events.h"
#include "drive/pickups.h"
#include "drive/rewarded_boosts.h"
#include "drive/speed_booster.h"
#include "drive/stunt_events.h"
#include "drive/stunt_meter.h"
#include "drive/world_notices.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheel_collider.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"
#include "world/collectibles.h"
#include "world/destructible_prop.h"
#include "world/event_properties.h"
#include "world/interactive_trigger.h"
#include "world/locked_map_keeper.h"

namespace coachline {
namespace {
constexpr float kTntForce = 1000000;  // N
constexpr float kBigTntForce = 3000000;
constexpr float kTntRadius = 100;  // m
constexpr float kTntCrash = 50;
constexpr float kBoxRecoil = 100000;  // N
constexpr int kBoxPoints = 300;
constexpr int kCashPickup = 200;
constexpr float kBoostView = 7;  // degrees
constexpr float kContactDiscomfort = 3.5f;

bool OffersAdvertisement(const EventProperties& event) {
  return event.eventName == "FreeMoney" || event.eventName == "DriftExtreme" ||
         event.eventName == "TimeTrial";
}

bool IsDetailArea(const GameObject& trigger) {
  return trigger.tag == "detailArea" || trigger.tag == "detailInsideArea";
}

// The name is captured by value, so the delayed call does not need the trigger to exist any more.
// The menu is captured by reference and must outlive the call.
void CallSoon(MenuController& menu, const std::string& name) {
  menu.Invoke(0, [&menu, name] { menu.CallByName(name); });
}

/// Hides it as well, so that nothing else that the bus carries can take it a second time.
void Consume(GameObject& trigger) {
  trigger.SetActive(false);
  Destroy(trigger);
}
}  // namespace

void CarCollision::Awake() { vehicleController = Owner().Get<VehicleController>(); }

void CarCollision::Start() { menuController = MenuController::Instance; }

void CarCollision::OnTriggerEnter(Collider& other) {
  // Without a menu there is no driving scene to tell, so triggers are ignored.
  if (!menuController) return;
  GameObject& trigger = other.Owner();
  if (trigger.tag == "tnt") {
    Drive<BusCondition>().CrashedCar(kTntCrash);
    Explode(trigger, kTntForce);
  } else if (trigger.tag == "water") {
    ShowIfPresent(waterParticleObj, true);
  } else if (trigger.tag == "restartZone") {
    EnterRestartZone();
  } else if (trigger.tag == "destructibleProp") {
    // The replacement takes over the prop's pose and scale, so it is made before the prop is
    // consumed. A prop without the component just disappears.
    if (const auto prop = trigger.Get<DestructibleProp>()) {
      Instantiate(prop->objectToInstantiate, trigger.Position(), trigger.Rotation())
          .SetLocalScale(trigger.LocalScale());
    }
    Consume(trigger);
  } else if (vehicleController->IsPlayersBus()) {
    EnterAsPlayer(trigger);
  }
}

// Reached only after `OnTriggerEnter` has found a menu and ruled out the tags that it handles
// itself.
void CarCollision::EnterAsPlayer(GameObject& trigger) {
  MenuController& menu = *menuController;
  const std::string_view tag = trigger.tag;
  const auto event = trigger.Get<EventProperties>();
  if (tag == "eventInfoTrigger") {
    Drive<EventOffer>().EventInfo(*trigger.Parent());
  } else if (tag == "interactiveTrigger") {
    if (const auto calls = trigger.Get<InteractiveTrigger>()) CallSoon(menu, calls->voidEnterName);
  } else if (tag == "pointbox") {
    SmashBox(trigger, "Misc/PointBoxRigidbody");
    Drive<StuntEvents>().StreetShowPointUp(kBoxPoints);
  } else if (tag == "antibox") {
    SmashBox(trigger, "Misc/AntiBoxRigidbody");
    Drive<StuntEvents>().StreetShowPointDown(kBoxPoints);
  } else if (tag == "ShopTrigger") {
    Drive<WorldNotices>().ShopTrigger(trigger.name, true);
  } else if (tag == "event" && !event->once && OffersAdvertisement(*event)) {
    // `once` marks an offer as open, so entering again does nothing until `OnTriggerExit` clears
    // it.
    event->once = true;
    menu.eventProperties = event;
    Drive<RewardedBoosts>().ShowAdEvent(*event);
  } else if (tag == "speedCamera") {
    Drive<PassingEvents>().SpeedCamera(trigger);
  } else if (tag == "jumpx") {
    Drive<PassingEvents>().JumpX(*event);
  } else if (tag == "checkpoint") {
    // The exchange stores this tick and returns the last one stored, so the first report in a tick
    // moves the course on and further ones in the same tick are dropped.
    if (std::exchange(checkpointTick, Time::TickCount()) == Time::TickCount()) return;
    Drive<CheckpointCourse>().MoveCheckpointCollider();
  } else if (tag == "speedBoost") {
    SetBooster(true);
  } else if (tag == "bigTnt") {
    Explode(trigger, kBigTntForce);
  } else if (tag == "cash") {
    Consume(trigger);
    Drive<Pickups>().GeneralCash(kCashPickup);
  } else if (tag == "item") {
    const ItemProperties& item = *trigger.Get<ItemProperties>();
    // The item's properties belong to the trigger, so they are read before it is consumed.
    Drive<Pickups>().GeneralItem(item.itemType, item.itemID);
    Consume(trigger);
  } else if (tag == "diamond") {
    Drive<Pickups>().DiamondCollect(trigger.Get<DiamondProperties>()->diamondID);
    Consume(trigger);
  } else if (IsDetailArea(trigger)) {
    trigger.Child(0).SetActive(true);
  } else if (tag == "lockedMap") {
    Drive<WorldNotices>().LockedMapInfo(trigger.Get<LockedMapKeeper>()->mapName);
  }
}

void CarCollision::OnTriggerExit(Collider& other) {
  if (!menuController) return;
  const GameObject& trigger = other.Owner();
  const std::string_view tag = trigger.tag;
  // Spray is turned off for every bus, as it was turned on for every bus; what follows the next
  // check is for the player's alone.
  if (tag == "water") ShowIfPresent(waterParticleObj, false);
  if (!vehicleController->IsPlayersBus()) return;
  const auto event = trigger.Get<EventProperties>();
  if (IsDetailArea(trigger)) {
    trigger.Child(0).SetActive(false);
  } else if (tag == "interactiveTrigger" && !TheManager::onlineMode) {
    if (const auto calls = trigger.Get<InteractiveTrigger>()) {
      CallSoon(*menuController, calls->voidExitName);
    }
  } else if (tag == "ShopTrigger") {
    Drive<WorldNotices>().ShopTrigger(trigger.name, false);
  } else if (tag == "event" && event->once && OffersAdvertisement(*event)) {
    // Closing the offer also rearms it for the next visit.
    event->once = false;
    Drive<EventOffer>().CancelEventTrigger();
  } else if (tag == "event" && menuController->eventTriggerParent &&
             menuController->eventTriggerParent->ActiveSelf()) {
    // Other events are cancelled only while the menu's event object is showing.
    Drive<EventOffer>().CancelEventTrigger();
  } else if (tag == "speedBoost") {
    SetBooster(false);
  } else if (tag == "lockedMap") {
    Drive<WorldNotices>().DisableLockedMapInfo();
  }
}

// The charge's position is needed for both the push and the effect, so it is consumed last.
void CarCollision::Explode(GameObject& charge, float force) const {
  vehicleController->Body().AddExplosionForce(force, charge.Position(), kTntRadius);
  Instantiate(Resources::RequireTemplate("Misc/TntEffect"), charge.Position());
  Consume(charge);
}

void CarCollision::EnterRestartZone() {
  // `restartingCar` stays set until the bus stands on its four main wheels again, so touching more
  // zones on the way does not start a second respawn. Buses that can swim ignore the zone.
  if (restartingCar || Owner().Get<StockCarProperties>()->CarCanSwim) return;
  restartingCar = true;
  // Respawning moves the player's bus, so another bus must not start it.
  if (!vehicleController->IsPlayersBus()) return;
  // The flight is marked as spoiled before the score is finished.
  touched = true;
  Drive<FreeRoamScore>().FinishedScore();
  menuController->restartingCar = true;
  Drive<BusRecovery>().RestartZone();
}

// The debris copies the box's place and size but faces the way the bus is heading, using yaw alone
// so that a tilted bus does not tilt it.
void CarCollision::SmashBox(GameObject& box, const char* debris) const {
  GameObject& pieces = Instantiate(Resources::RequireTemplate(debris), box.Position(),
                                   Euler(0, Owner().EulerAngles().y, 0));
  // The faster the bus, the stronger the drift: a speed of 50 gives 20.
  pieces.GetInChildren<ParticleSystem>()->drift.y = vehicleController->speed / 2.5f;
  pieces.SetLocalScale(box.LocalScale());
  Consume(box);
  // The force is relative to the bus, so negative z pushes it backwards whichever way it faces.
  vehicleController->Body().AddRelativeForce({0, 0, -kBoxRecoil});
  menuController->effectAudioSource->PlayOneShot(LoadClip("Audios/BoxImpact"));
}

// Entering and leaving pads both come here, and `boosterObject` records whether the boost is
// already on.
void CarCollision::SetBooster(bool on) {
  // Pads may overlap: there is only ever one booster, and the view widens only once.
  const float widen = kBoostView * static_cast<float>(on - static_cast<bool>(boosterObject));
  // Turning on without a booster gives +7, turning off with one gives -7, and a call that changes
  // nothing gives 0. Both limits move together, so the range between them keeps its width.
  TheManager::vehicle_camera->TPSMinimumFOV += widen;
  TheManager::vehicle_camera->TPSMaximumFOV += widen;
  // On a second entry the old booster is replaced by a fresh one; on leaving, the pointer is left
  // null for the next count.
  Destroy(std::exchange(boosterObject, nullptr));
  if (!on) return;
  boosterObject = Instantiate(Resources::RequireTemplate("Misc/SpeedBooster"));
  boosterObject->Get<SpeedBooster>()->carRigidbody = vehicleController->Body();
}

// True only in the free roam scene while the menu's current event is of type "Cargo"; the menu and
// event are checked first because either may be null.
bool CarCollision::CarriesPassengers() const {
  return Scenes::Current() == "Freeroam" && menuController && menuController->eventProperties &&
         menuController->eventProperties->eventType == "Cargo";
}

void CarCollision::OnCollisionEnter(const Collision& collision) {
  if (TheManager::menu) return;
  // Hitting anything but a destructible prop while off the ground spoils the flight, and the mark
  // stays until the next full landing.
  if (!grounded && collision.other.Owner().tag != "destructibleProp") touched = true;
  if (CarriesPassengers())
    Drive<PassengerComfort>().UpdatePassengerStatus(kContactDiscomfort, false);
}

void CarCollision::FixedUpdate() {
  if (!vehicleController->canControl) return;
  int wheelsDown = 0;
  // Only the first two axles are counted, so four is the highest total, even on a bus with more
  // wheels.
  for (std::size_t axle = 0; axle < 2; ++axle) {
    const auto& [left, right] = vehicleController->axles[axle];
    wheelsDown += left->IsGrounded() + right->IsGrounded();
  }
  const bool player = menuController && vehicleController->IsPlayersBus();
  // One to three wheels down change nothing, so a bus that bounces on two wheels neither lands nor
  // takes off again.
  if (!grounded && wheelsDown == 4) {
    grounded = firstTimeGrounded = true;
    // A full landing ends the flight and any reset or restart; the menu holds its own copies of
    // the last two, cleared for the player's bus only.
    touched = resetingCar = restartingCar = false;
    if (player) menuController->resetingCar = menuController->restartingCar = false;
  } else if (grounded && wheelsDown == 0) {
    grounded = false;
    if (player) {
      // The take-off point is noted for the stunt meter, and the spin is stopped so that the bus
      // leaves the ground without tumbling.
      Drive<StuntMeter>().jumpedPoint = Owner().Position();
      vehicleController->Body().SetAngularVelocity(kZero);
    }
  }
  if (CarriesPassengers()) {
    // This runs each physics step, so the amounts are small: at 80 km/h and the default 8000, one
    // step passes 0.01.
    Drive<PassengerComfort>().UpdatePassengerStatus(vehicleController->speed / happenessVal, true);
  }
}

}  // namespace coachline
