#include "engine/wheeled/follow_camera.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheeled_vehicle.h"

namespace coachline {
namespace {
constexpr float kEaseRate = 5;          // 1/s, for speed, field of view and the pivot
constexpr float kSoftestJolt = 3;       // m/s
constexpr float kHardestJolt = 20;      // m/s
constexpr float kJoltShift = 0.02f;     // m per m/s
constexpr float kJoltTilt = 0.22f;      // degrees per m/s
constexpr float kThinObstacle = 4;      // m across; posts and trunks
constexpr float kWallClearance = 0.8f;  // m
constexpr float kPostClearance = 0.5f;  // m
constexpr float kNearestShare = 0.35f;
constexpr float kNearestShareByAPost = 0.15f;
constexpr float kSightSpread = 1.1f;     // m to either side of the focus
constexpr float kSightNarrowing = 0.3f;  // what is left of the spread at the camera
}  // namespace

void FollowCamera::Awake() {
  pivot = Owner().Child(0);
  camera = Owner().GetInChildren<Camera>();
}

void FollowCamera::SetMode(Mode newMode) {
  mode = newMode;
  if (mode != Mode::FirstPerson) Owner().SetParent(nullptr);
}

void FollowCamera::Jolt(const Collision& collision) {
  const Vec3 normal = collision.contacts.front().normal;
  const float impact = std::min(std::abs(Dot(collision.relativeVelocity, normal)), kHardestJolt);
  if (impact < kSoftestJolt || mode != Mode::ThirdPerson) return;
  const Vec3 push = Owner().InverseTransformDirection(-normal) * impact;
  pivot->SetLocalPose(push * kJoltShift, Euler(push.z * kJoltTilt, 0, -push.x * kJoltTilt));
}

void FollowCamera::LateUpdate() {
  const auto body = playerCar ? playerCar->GetInParent<RigidBody>() : nullptr;
  if (!body) return;
  const float ease = kEaseRate * Time::Delta();
  speed = Lerp(speed, Dot(body->Velocity(), playerCar->Forward()) * kKmhPerMps, ease);

  if (mode == Mode::ThirdPerson) {
    FollowFromBehind();
  } else if (mode == Mode::Orbit) {
    targetFieldOfView = orbitFOV;
    if (orbitStep) orbitStep(*this);
  } else {
    targetFieldOfView = firstPersonFOV;
  }
  camera->fieldOfView = Lerp(camera->fieldOfView, targetFieldOfView, ease);
  pivot->SetLocalPose(Lerp(pivot->LocalPosition(), kZero, ease),
                      Lerp(pivot->LocalRotation(), kNoRotation, ease));
}

Vec3 FollowCamera::KeepInSight(Vec3 focus, Vec3 wanted) {
  const float distance = Distance(focus, wanted);
  const RigidBody& own = *playerCar->GetInParent<RigidBody>();
  const Vec3 across = Normalized(Cross(kUp, wanted - focus)) * kSightSpread;
  // Sight lines to the middle of the vehicle and to either side of it: a post or a trunk in any
  // of them comes between the player and the vehicle too.
  std::array<physics::RayQuery, 3> sights;
  std::array<std::optional<RayHit>, 3> hits;
  for (int i = 0; const Vec3& side : {Vec3(0), across, -across}) {
    const Vec3 from = focus + side;
    const Vec3 to = wanted + side * kSightNarrowing;
    sights[i++] = {from, to - from, Distance(from, to) + kWallClearance};
  }
  physics::RaycastSolid(own, sights, hits);
  float share = 1;
  for (const std::optional<RayHit>& hit : hits) {
    if (!hit || hit->collider->Body()) continue;
    const bool thin = Length(Flat(hit->collider->WorldBounds().Size())) <= kThinObstacle;
    const float clearance = thin ? kPostClearance : kWallClearance;
    share = std::min(share, Clamp((hit->distance - clearance) / distance,
                                  thin ? kNearestShareByAPost : kNearestShare, 1));
  }
  // In at once, so that nothing is ever seen in between, and out slowly.
  clearShare = share < clearShare ? share : Lerp(clearShare, share, kEaseRate / 2 * Time::Delta());
  return Lerp(focus, wanted, clearShare);
}

}  // namespace coachline
