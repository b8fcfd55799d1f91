/*
 * Sets gas and brake from a safe speed in every physics step. `LookAhead` probes for walls, which
 * lowers that speed and suggests a steering; when the vehicle stays stuck, `BackOffWhenStuck`
 * starts a spell of reversing that overrides both.
 */
#include "engine/wheeled/computer_driver.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/wheeled/wheel_collider.h"
#include "engine/wheeled/wheeled_vehicle.h"

namespace coachline {
namespace {
struct Feeler {
  float side;   // -1 at the left wheel, 1 at the right
  float angle;  // degrees
  float reach;  // share of the look-ahead distance
};
// Two long feelers run straight ahead from the wheels; two short ones splay outwards by 20 degrees
// and affect only the dodge.
constexpr Feeler kFeelers[] = {{-1, 0, 1}, {1, 0, 1}, {-1, -20, 0.45f}, {1, 20, 0.45f}};
constexpr float kLookAhead = 9;  // m at a standstill
constexpr float kLookAheadSeconds = 0.7f;
constexpr float kWallSlope = 0.6f;  // anything flatter is ground
constexpr float kCornerSpeed = 28;  // km/h at full lock
constexpr float kStraightSteer = 0.12f;
constexpr float kStuckSpeed = 3;  // km/h
constexpr float kStuckSeconds = 2.5f;
constexpr float kBackingSeconds = 2.5f;
}  // namespace

void ComputerDriver::Awake() { vehicle = Owner().Get<WheeledVehicle>(); }

void ComputerDriver::FixedUpdate() {
  WheeledVehicle& car = *vehicle;
  const float blocked = LookAhead();
  // The floor keeps the division below away from zero, and steering no stronger than it counts as
  // straight.
  const float turning = std::max({std::abs(car.steerInput), blocked, kStraightSteer});
  // Half lock allows 56 km/h, unless the bend asks for less.
  const float safeSpeed =
      turning > kStraightSteer ? std::min(kCornerSpeed / turning, bendSpeed) : bendSpeed;
  // For a safe speed of 50, 48 km/h gives 0.4 gas and 65 km/h the full brake.
  float gas = Clamp01((safeSpeed - car.speed) / 5);
  float brake = Clamp01((car.speed - safeSpeed) / 15);
  if (limitSpeed && car.direction == 1) {
    // Full gas lasts up to 90% of the maximum, then fades: 95% leaves half.
    gas *= maximumSpeed > 0 ? Clamp01(Lerp(10, 0, car.speed / maximumSpeed)) : 0;
  }

  BackOffWhenStuck(gas > 0 && car.canControl && car.engineRunning && !car.Body().IsKinematic());
  // Comes after `LookAhead`, whose steering it must replace while reversing.
  if (backingSeconds > 0) {
    raycasting = true;
    rayInput = backingSteer;
    gas = 1;
    brake = 0;
  }
  car.gasInput = gas;
  car.brakeInput = brake;
  if (onPedals) onPedals(gas, brake);
}

float ComputerDriver::LookAhead() {
  const RigidBody& body = vehicle->Body();
  const WheelCollider& wheel = *vehicle->axles.front().right;
  const Vec3 corner = wheel.Owner().LocalPosition() + kUp * (wheel.radius / 2);
  // At 36 km/h this is 9 + 10 * 0.7 = 16 m.
  const float distance = kLookAhead + vehicle->speed / kKmhPerMps * kLookAheadSeconds;
  float blocked = 0;
  float dodge = 0;
  for (const Feeler& feeler : kFeelers) {
    // Mirrors the right wheel's place to get the left one.
    const Vec3 origin = body.Position() + body.Rotation() * (corner * Vec3(feeler.side, 1, 1));
    const Vec3 direction = body.Rotation() * AngleAxis(feeler.angle, kUp) * kForward;
    const auto hit = physics::RaycastSolid(body, origin, direction, distance * feeler.reach);
    if (!hit || hit->normal.y > kWallSlope) continue;
    const float closeness = 1 - hit->distance / (distance * feeler.reach);
    // A wall across both straight feelers is left the way that it leans.
    const float lean = Dot(hit->normal, body.Rotation() * kRight);
    // A wall met squarely pushes away from the feeler's side. If both straight feelers meet it
    // equally, the sides cancel and the lean decides.
    dodge += closeness * (2 * lean - feeler.side);
    if (feeler.angle == 0) blocked = std::max(blocked, closeness);
  }
  // Feelers that nearly cancel must still steer: a dodge of 0.1 with 0.6 blocked becomes 0.6, and
  // so a steering of 0.9.
  if (blocked > 0 && std::abs(dodge) < blocked) dodge = Sign(dodge) * blocked;
  rayInput = Clamp(dodge * 1.5f, -1, 1);
  raycasting = std::abs(rayInput) > kStraightSteer;
  return blocked;
}

void ComputerDriver::BackOffWhenStuck(bool wantsToGo) {
  if (backingSeconds > 0) {
    backingSeconds -= Time::Delta();
    if (backingSeconds <= 0) vehicle->ChangingGear(0);
    return;
  }
  // One step of moving or not wanting to go starts the count again.
  stuckSeconds = wantsToGo && vehicle->speed < kStuckSpeed ? stuckSeconds + Time::Delta() : 0;
  if (stuckSeconds < kStuckSeconds) return;
  stuckSeconds = 0;
  backingSeconds = kBackingSeconds;
  // Opposite lock in reverse keeps turning the nose the way it was steering; it is fixed here for
  // the whole spell.
  backingSteer = -Sign(vehicle->steerInput);
  vehicle->ChangingGear(WheeledVehicle::kReverse);
}

}  // namespace coachline
