#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "traffic/path_cart.h"

namespace coachline {

class AudioClip;
class RigidBody;
class TrafficCar;

/// What traffic cars and buses share: a body that is pushed after its cart, rays to see what is in
/// the way, and handing itself back to the manager when it is far from the player.
class TrafficVehicle : public Component, public ContactListener {
 public:
  enum class TrafficCarType { normal, truck, bus, busAi };

  /// How hard it is driven. The forces act for one physics step in each driving tick.
  struct Pace {
    float speed = 0;           // N for each metre behind the cart
    float turnSpeed = 0;       // N m for each degree off its course
    float targetSpeed = 0;     // m/s of the cart
    float maxFollowSpeed = 0;  // m behind the cart beyond which the push grows no more
  };

  Pace pace;
  Pace highWayPace;
  TrafficCarType _trafficCarType = TrafficCarType::normal;
  int carMass = 1200;           // kg
  float gravity = 0;            // a tenth of the extra weight while steering, N
  int maxDistanceToTarget = 8;  // m that the cart may run ahead

  LayerMask layer = 0;            // what its rays see
  float followDistance = 11;      // m; the forward ray
  float leftRigtRayDistance = 6;  // m; the side rays
  float rayCheckRate = 0.1f;      // s
  Ref<GameObject> rightRay, lefttRay;
  int changeStopStateAfterHit = 2;  // s that it yields for
  int playerHitStopCarLimit = 25;   // km/h

  Ref<GameObject> frontWheels, rearWheels;
  float velocitySpeedWhell = 0;
  Ref<GameObject> shadow, fakeLight;
  std::vector<std::shared_ptr<AudioClip>> carSounds, carHitSounds;

  Ref<PathCart> followTarget;
  int priority = 0;
  PathDirection::Direction _direction = PathDirection::Direction::outgoint;
  bool onHighWay = false;
  bool stop = false;  // it is waiting
  bool stop2 = false;
  bool stopTheCar = false;  // the player's bus hit it hard
  bool poolState = false;   // it is being placed anew
  bool triggerAreaCar = false;

  /// Takes a cart, and the direction and priority of the cart's lane.
  void Follow(PathCart& cart);
  /// Puts it on its cart and, with `changePoolSatate`, sets it going.
  virtual void changeKinemathic(bool changePoolSatate);
  enum class State { driving, waiting, stopped, hit, pooled };
  /// What it is doing, as a player would tell: being placed anew, just hit or stopped by a hard
  /// hit, held up by something ahead or a wait, standing for no such reason, or driving.
  State Now() const;
  /// The vehicle at the head of the queue that it stands in; itself if none is in its way.
  const TrafficVehicle& HeadOfQueue() const;
  void stopCar();
  /// Hides it at once, to be placed anew.
  void RecycleNow();
  void enterHighWay();
  void exitHighWay();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  virtual void AI() = 0;
  virtual Sequence pooling();
  virtual Sequence lookToFollowTarget() = 0;
  /// The share of each push that is applied; negative drives backwards, without steering.
  virtual float PushFactor() const { return 1; }

  bool IsWaiting() const { return stop || stop2 || stopTheCar || poolState; }
  void Halt();
  void DriveOn();
  void setCartSpeed(float metresPerSecond) const;
  void AdvanceCart(float metres) const;
  void RaiseClearOfGround(float rayLength) const;
  PathDirection& Lane() const;

  Ref<RigidBody> rb;
  int overlappingHitSounds = 1;

 private:
  void FollowOverGround();
  /// What its rays see ahead: the nearest stop line on its middle, and the nearest thing on its
  /// rays' layers across the width of its path, stop lines aside.
  struct Sight {
    std::optional<RayHit> stopLine, obstacle;
  };
  Sight LookAhead() const;
  /// Whether a stop line lets it go on: its light shows green and no person holds it.
  static bool IsGreen(const GameObject& marker);
  bool WaitsForMe(const RayHit& hit) const;
  void WaitFor(const GameObject& obstacle);
  void ObeyStopLine(const GameObject& marker);
  float getDistance() const;
  float getAngle() const;
  void fAdd(float v);
  void rotate(float angle);
  void applyBreakForce(float f);
  void RollWheels(Ref<GameObject> wheels, float share) const;
  float ForwardSpeed() const;

  Ref<GameObject> CornerRayHit(float sign, float length, float rightRaise) const;
  /// Whether the player's bus is coming over its way before it would be past.
  bool BusComingAcross() const;
  void checkAngleRay();
  void checkBackAngleRay();
  void YieldFor(int seconds);
  Sequence changeCarState(Ref<TrafficCar> other);
  void checkDistanceToPlayer();
  Sequence Restart();
  void PlayOneOf(const std::vector<std::shared_ptr<AudioClip>>& clips, float silenceFactor);
  Sequence activeAudioSource(float seconds);

  Pace streetPace;
  Ref<TrafficVehicle> blocker;  // the vehicle that it waits for
  bool restarting = false;      // put on its cart, and not driving yet
  bool heldUp = false;          // its forward ray sees something to stop for
  double hitAt = -1e9;          // game time of its last contact with another vehicle
  float rbV = 0;
  int carAraundSoundCounter = 0;
  int hitCounter = 0;
};

}  // namespace coachline
