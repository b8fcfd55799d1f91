/*
 * Leans the body like a mass on a damped spring. Physics steps derive the wanted lean from the
 * change in velocity, and frames move the shown lean towards it.
 */
#include "engine/wheeled/chassis_sway.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {
constexpr float kFrequency = 4.5f;  // rad/s; a heavy body on soft springs
constexpr float kDampingRatio = 0.5f;
constexpr float kMostAcceleration = 9;  // m/s²; a crash must not fold the body over
}  // namespace

void ChassisSway::Awake() { body = Owner().GetInParent<RigidBody>(); }

void ChassisSway::FixedUpdate() {
  const Vec3 change = body->Velocity() - lastVelocity;
  lastVelocity = body->Velocity();
  // Turned into the body's own axes, so that z is along the nose and x sideways.
  const Vec3 acceleration = glm::clamp(Inverse(body->Rotation()) * change / Time::Delta(),
                                       -kMostAcceleration, kMostAcceleration);
  // Braking at 5 m/s² gives 1.5 degrees of nose-down pitch by default.
  wanted = {-acceleration.z * pitchPerAcceleration,
            rollLocked ? 0 : acceleration.x * rollPerAcceleration};
}

void ChassisSway::Update() {
  const float seconds = Time::Delta();
  // The rate is stepped before the lean that uses it; the other order would feed energy into the
  // spring.
  leanRate +=
      ((wanted - lean) * kFrequency - leanRate * (2 * kDampingRatio)) * (kFrequency * seconds);
  lean += leanRate * seconds;
  Owner().SetLocalEulerAngles({lean.x, 0, lean.y});
}

}  // namespace coachline
