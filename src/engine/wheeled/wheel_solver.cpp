#include "engine/wheeled/wheel_solver.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/wheeled/wheel_collider.h"

namespace coachline {
namespace {
constexpr int kIterations = 6;
constexpr float kSteepestGround = 0.35f;  // least agreement of the ground's normal with the strut
constexpr float kLeastDampingRatio = 0.4f;
constexpr float kBumpStopRate = 250;  // 1/s²: extra stiffness per kilogram, past the travel's end
constexpr float kMostLoad = 6;        // times the wheel's share of the weight
constexpr float kCrawlSpeed = 1;      // m/s; below it a tyre simply sticks
constexpr float kRollingSpeed = 5;    // m/s; above it a tyre follows its slip curve
constexpr float kGripTradeOff = 0.85f;  // how much of the side grip full drive or braking costs

float InertiaOf(const WheelCollider& wheel) { return wheel.mass * wheel.radius * wheel.radius / 2; }

/// The angular impulse with which brake and rolling resistance can oppose a wheel's spin.
float BrakeImpulse(const WheelCollider& wheel, float spin, float seconds) {
  return (std::abs(wheel.brakeTorque) + wheel.wheelDampingRate * std::abs(spin)) * seconds;
}
}  // namespace

/// One wheel's working values during a step. Impulses are in N s.
struct WheelSolver::Tyre {
  WheelCollider* wheel = nullptr;
  Vec3 mount{0};  // in the body's axes
  float restLoad = 0;
  float freeSpin = 0;  // after the motor, before brake and ground
  Vec3 pushPoint{0};
  float forwardMass = 0, sidewaysMass = 0;
  float forwardLimit = 0, sidewaysLimit = 0;
  float forwardImpulse = 0, sidewaysImpulse = 0;
};

WheelSolver::WheelSolver() {
  physics::AddVelocitySolver([this](float seconds) { Solve(seconds); });
}

void WheelSolver::Add(WheelCollider& wheel) { wheels.push_back(&wheel); }

void WheelSolver::Remove(WheelCollider& wheel) { std::erase(wheels, &wheel); }

void WheelSolver::Solve(float seconds) {
  std::vector<RigidBody*> bodies;
  for (const WheelCollider* wheel : wheels) {
    RigidBody* body = wheel->body.Get();
    if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
  }
  std::vector<Tyre> tyres;
  for (RigidBody* body : bodies) {
    tyres.clear();
    for (WheelCollider* wheel : wheels) {
      if (wheel->body.Get() != body) continue;
      const GameObject& object = wheel->Owner();
      const bool direct = object.Parent().Get() == &body->Owner();
      tyres.push_back({wheel, direct ? object.LocalPosition()
                                     : body->Owner().InverseTransformPoint(object.Position())});
    }
    SolveVehicle(*body, tyres, seconds);
  }
}

void WheelSolver::SolveVehicle(RigidBody& body, std::vector<Tyre>& tyres, float seconds) {
  ShareWeight(body, tyres);
  for (Tyre& tyre : tyres) FindGround(body, tyre, seconds);
  if (body.IsKinematic()) {
    for (const Tyre& tyre : tyres) tyre.wheel->spin = 0;
    return;
  }
  for (const Tyre& tyre : tyres) {
    if (const auto& hit = tyre.wheel->hit) {
      body.AddImpulse(hit->normal * (hit->force * seconds), hit->point);
    }
  }
  // Sweeping both ways keeps the order of the wheels from pulling the vehicle to one side.
  for (int i = 0; i < kIterations; ++i) {
    for (Tyre& tyre : tyres) {
      if (tyre.wheel->hit) PushAgainstSlip(body, tyre, seconds);
    }
    std::ranges::reverse(tyres);
  }
  for (Tyre& tyre : tyres) TurnWheel(body, tyre, seconds);
}

// Each spring is preloaded with its share of the weight, so any layout of axles sits level.
void WheelSolver::ShareWeight(const RigidBody& body, std::vector<Tyre>& tyres) {
  const float count = static_cast<float>(tyres.size());
  float middle = 0;
  for (const Tyre& tyre : tyres) middle += tyre.mount.z / count;
  float spread = 0;
  for (const Tyre& tyre : tyres) spread += (tyre.mount.z - middle) * (tyre.mount.z - middle);
  const float balance = (Inverse(body.Rotation()) * (body.WorldCenterOfMass() - body.Position())).z;
  const float lean = spread > 0 ? (balance - middle) / spread : 0;
  for (Tyre& tyre : tyres) {
    const float share = std::max(1 / count + lean * (tyre.mount.z - middle), 0.1f / count);
    tyre.restLoad = share * body.Mass() * -physics::kGravity.y;
  }
}

void WheelSolver::FindGround(const RigidBody& body, Tyre& tyre, float seconds) {
  WheelCollider& wheel = *tyre.wheel;
  const Quat rotation = body.Rotation();
  const Vec3 up = rotation * kUp;
  const Vec3 top = body.Position() + rotation * tyre.mount + up * wheel.radius;
  const float travel = std::max(wheel.suspensionDistance, 0.01f);
  tyre.freeSpin = wheel.spin + wheel.motorTorque * seconds / InertiaOf(wheel);

  const auto ground = physics::RaycastSolid(body, top, -up, travel + 2 * wheel.radius);
  if (!ground || Dot(ground->normal, up) < kSteepestGround) {
    wheel.hit.reset();
    wheel.droop = body.IsKinematic() ? std::nullopt : std::optional(travel);
    return;
  }
  const float droop = ground->distance - 2 * wheel.radius;
  wheel.droop = droop;

  // A short travel needs a stiffer spring, or it would still be pushing as the wheel lifts off.
  const SuspensionSpring& spring = wheel.suspensionSpring;
  const float restDroop = travel * std::max(1 - spring.targetPosition, 0.1f);
  const float sprungMass = tyre.restLoad / -physics::kGravity.y;
  const float stiffness = std::max(spring.spring, tyre.restLoad / restDroop);
  const float damping =
      std::max(spring.damper, 2 * kLeastDampingRatio * std::sqrt(stiffness * sprungMass));
  // This step's gravity is in the velocity already, but the spring is about to cancel it.
  const Vec3 velocity = body.PointVelocity(ground->point) - physics::kGravity * seconds;
  const float force = tyre.restLoad + stiffness * (restDroop - droop) +
                      kBumpStopRate * sprungMass * std::max(-droop, 0.0f) -
                      damping * Dot(velocity, ground->normal);

  const float lastSlip = wheel.hit ? wheel.hit->forwardSlip : 0;
  WheelHit& hit = wheel.hit.emplace();
  hit.collider = ground->collider;
  hit.point = ground->point;
  hit.normal = ground->normal;
  hit.force = Clamp(force, 0, kMostLoad * tyre.restLoad);
  hit.forwardDir = Normalized(
      ProjectOnPlane(rotation * AngleAxis(wheel.steerAngle, kUp) * kForward, ground->normal));
  hit.sidewaysDir = Cross(hit.normal, hit.forwardDir);
  const Vec3 slide = ProjectOnPlane(velocity, hit.normal);
  const float rolling = std::abs(Dot(slide, hit.forwardDir));
  hit.sidewaysSlip = Dot(slide, hit.sidewaysDir) / std::max(rolling, kRollingSpeed);

  const FrictionCurve& along = wheel.forwardFriction;
  const FrictionCurve& across = wheel.sidewaysFriction;
  const float sticking = across.Evaluate(std::max(std::abs(hit.sidewaysSlip), across.extremumSlip));
  const float sideGrip = Lerp(sticking, across.Evaluate(hit.sidewaysSlip),
                              InverseLerp(kCrawlSpeed, kRollingSpeed, rolling));
  tyre.forwardLimit =
      along.Evaluate(std::max(std::abs(lastSlip), along.extremumSlip)) * hit.force * seconds;
  tyre.sidewaysLimit = sideGrip * hit.force * seconds;
  tyre.pushPoint = hit.point + up * wheel.forceAppPointDistance;
  tyre.forwardMass = body.EffectiveMass(hit.forwardDir, tyre.pushPoint);
  tyre.sidewaysMass = body.EffectiveMass(hit.sidewaysDir, tyre.pushPoint);
}

void WheelSolver::PushAgainstSlip(RigidBody& body, Tyre& tyre, float seconds) {
  const WheelCollider& wheel = *tyre.wheel;
  const WheelHit& hit = *wheel.hit;
  const float inertia = InertiaOf(wheel);
  const float radius = wheel.radius;
  const Vec3 velocity = body.PointVelocity(tyre.pushPoint);

  // Either the brake can hold the wheel still, or it drags while the wheel rolls with the ground.
  const float speed = Dot(velocity, hit.forwardDir) - tyre.forwardImpulse / tyre.forwardMass;
  const float mostBrake = BrakeImpulse(wheel, wheel.spin, seconds);
  const float brake =
      Clamp(inertia * tyre.freeSpin + tyre.forwardMass * speed * radius, -mostBrake, mostBrake);
  const float toRoll = (radius * (tyre.freeSpin - brake / inertia) - speed) /
                       (1 / tyre.forwardMass + radius * radius / inertia);
  const float forward = Clamp(toRoll, -tyre.forwardLimit, tyre.forwardLimit);

  const float used = tyre.forwardLimit > 0 ? kGripTradeOff * forward / tyre.forwardLimit : 0;
  const float sideLimit = tyre.sidewaysLimit * std::sqrt(1 - used * used);
  const float sideways =
      Clamp(tyre.sidewaysImpulse - tyre.sidewaysMass * Dot(velocity, hit.sidewaysDir), -sideLimit,
            sideLimit);

  body.AddImpulse(hit.forwardDir * (forward - tyre.forwardImpulse) +
                      hit.sidewaysDir * (sideways - tyre.sidewaysImpulse),
                  tyre.pushPoint);
  tyre.forwardImpulse = forward;
  tyre.sidewaysImpulse = sideways;
}

void WheelSolver::TurnWheel(const RigidBody& body, Tyre& tyre, float seconds) {
  WheelCollider& wheel = *tyre.wheel;
  const float inertia = InertiaOf(wheel);
  wheel.spin = MoveTowards(tyre.freeSpin - tyre.forwardImpulse * wheel.radius / inertia, 0,
                           BrakeImpulse(wheel, wheel.spin, seconds) / inertia);
  if (!wheel.hit) return;
  const float speed = Dot(body.PointVelocity(tyre.pushPoint), wheel.hit->forwardDir);
  wheel.hit->forwardSlip =
      Clamp((wheel.spin * wheel.radius - speed) / std::max(std::abs(speed), kRollingSpeed), -1, 1);
}

}  // namespace coachline
