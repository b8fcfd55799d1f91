/*
 * Moves the body of a person: it is set on the ground as it wakes, walks either straight or over
 * the navigation mesh, and is knocked down by vehicles. `goToPos` and `WalkTo` each take one step
 * per call, so a role calls them every tick until they return true. They switch the navigation
 * agent off and on, so the two can alternate. A fall is final: it sets `die`, hands the body to
 * physics and later destroys the object.
 */
#include "world/figure.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {

constexpr float kGroundSearch = 100;  // m
constexpr float kBodyMass = 40;       // kg; light, so that a bus is not thrown by one
constexpr Vec3 kBodySize{0.5f, 1.6f, 0.3f};

}  // namespace

std::optional<Vec3> RandomWalkablePoint(Vec3 origin, float radius) {
  // The radius is used twice, for the random offset and for the search around it, so the result
  // can lie up to twice `radius` from `origin`.
  const auto hit = navigation::SamplePosition(origin + Random().InsideUnitSphere() * radius, radius,
                                              kPedestrianAreas);
  return hit ? std::optional(hit->position) : std::nullopt;
}

void PassengerSounds::playAudio(Sex sex) {
  AudioSource& source = *Owner().Get<AudioSource>();
  // A scream that is still playing is not cut off by a second one.
  if (source.IsPlaying()) return;
  source.clip = Random().Pick(sex == Sex::man ? hitScreamsMan : hitScreamsWoman);
  source.Play();
}

void Bags::Start() {
  BagNum = Random().Range(0, Owner().ChildCount());
  for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(i == BagNum);
}

void Figure::Awake() {
  // A sensor is not ground: go on below it.
  Vec3 from = Owner().Position() + kUp * 0.3f;
  while (const auto hit = physics::Raycast(from, -kUp, kGroundSearch)) {
    if (!hit->collider->IsTrigger()) return Owner().SetPosition(hit->point);
    // Starting 1 cm below the sensor keeps the next ray from hitting it again. If no ground is
    // found, the person stays where it was.
    from = hit->point - kUp * 0.01f;
  }
}

void Figure::SetCarCanHit(bool canHit) const { Owner().Get<CapsuleCollider>()->SetEnabled(canHit); }

void Figure::Animate(std::string_view trigger) const {
  // Firing the trigger again on each tick would restart a clip that is already playing.
  if (anim->CurrentClip() != trigger) anim->SetTrigger(trigger);
}

void Figure::Face(Vec3 target) const {
  const Vec3 ahead = Flat(target - Owner().Position());
  // A target almost straight above or below gives no direction to turn to.
  if (Length(ahead) < 0.01f) return;
  Owner().SetRotation(
      RotateTowards(Owner().Rotation(), LookRotation(ahead), rotateSpeed * Time::Delta()));
}

bool Figure::goToPos(Vec3 target, float arrival) const {
  // An active agent would also move the object and work against the direct steps.
  nm->SetEnabled(false);
  Animate("walk");
  Face(target);
  if (Distance(Owner().Position(), target) <= arrival) return true;
  Owner().SetPosition(MoveTowards(Owner().Position(), target, walkSpeed * pace * Time::Delta()));
  return false;
}

bool Figure::WalkTo(Vec3 target, float arrival) const {
  Animate("walk");
  nm->SetEnabled(true);
  nm->SetDestination(target);
  if (Length(Flat(target - Owner().Position())) < arrival) return true;
  // With no path and none being computed, the agent can get no nearer, so the walk counts as done.
  // A pending path means keep waiting.
  return !nm->HasPath() && !nm->Path().pending;
}

void Figure::randomPosToWalk(float radius) const {
  if (const auto place = RandomWalkablePoint(Owner().Position(), radius))
    nm->SetDestination(*place);
}

void Figure::OnTriggerEnter(Collider& other) {
  const std::string_view tag =
      other.Carrier().tag == "Player" ? "Player" : std::string_view(other.Owner().tag);
  // Testing `die` first lets a person be hit once, however many colliders touch it.
  if (die || other.IsTrigger() || (tag != "Player" && tag != "TrafficCar")) return;
  Fall(other.Body() ? other.Body()->Velocity() : kZero);
  Owner().Get<PassengerSounds>()->playAudio(_sex);
  passengerController::Instance->spawnPedestrianAfterDie();
}

void Figure::Fall(Vec3 push) {
  die = true;
  nm->SetEnabled(false);
  Animate("fall");
  GameObject& person = Owner();
  SetCarCanHit(false);
  // The box is 1.6 m high and centred 0.85 m up, so its underside starts 5 cm above the ground.
  person.Add<BoxCollider>(kBodySize, kUp * (kBodySize.y / 2 + 0.05f));
  RigidBody& body = person.Add<RigidBody>(kBodyMass);
  // A vehicle at 10 m/s throws the body at 11 m/s, plus 2.5 m/s upwards.
  body.SetVelocity(push * 1.1f + kUp * 2.5f);
  // The spin tips the head along the push, or backwards when there is no push.
  body.SetAngularVelocity(Cross(kUp, push == kZero ? -person.Forward() : Normalized(push)) * 4.f);
  // By default the body freezes after 6 s and lies still, without collision, until it is destroyed
  // at 10 s.
  Invoke(static_cast<float>(closeTriggerAfterHit), [&person, &body] {
    body.SetKinematic(true);
    person.Get<BoxCollider>()->SetEnabled(false);
  });
  Destroy(person, destroyAfterDie);
}

}  // namespace coachline
