#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_tests.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace coachline {
namespace {
constexpr float kLongestMove = 0.6f;  // m per substep; keeps fast bodies out of thin walls
constexpr int kMostSubsteps = 4;
constexpr float kFastestSpin = 12;  // rad/s
constexpr float kLeafLead = 1;      // of half a body's box
constexpr int kLeavesToRebalance = 1500;

// Riding the ground; see `RigidBody::ridesGround`.
constexpr float kRideProbe = 1;          // m above the body's origin that its ground ray starts
constexpr float kRideReach = 0.5f;       // m below the origin that the ray looks for ground
constexpr float kRideTouch = 0.03f;      // m of clearance that still counts as standing
constexpr float kRideUpright = 0.82f;    // least upward share of the body's up, about 35 degrees
constexpr float kRideLean = 0.5f;        // share of its tilt from the ground's slope made up a step
constexpr int kRideCorners = 4;          // that share its weight
constexpr float kRideFootprint = 0.75f;  // of its colliders' box that the corners stand at
constexpr int kRideRounds = 4;           // of solving their grip together
constexpr int kStepsToRideAgain = 50;    // after touching anything but the ground
constexpr float kHitDistance = 0.01f;    // m; a contact point nearer than this is a touch

/// Bullet's default pools take megabytes; when these run out it simply allocates.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 768;
  return info;
}

/// A body meets others on the layer of its first solid collider.
int LayerOf(const btCollisionObject& object) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() == 0) return 0;
    shape = compound->getChildShape(0);
  }
  return static_cast<const ColliderProxy*>(shape->getUserPointer())->layer;
}

/// Roads, terrain and other triangles of the scenery.
bool IsGround(const btCollisionObject& object) {
  return object.getInternalType() != btCollisionObject::CO_RIGID_BODY &&
         object.getCollisionShape()->isConcave();
}

BodyProxy* BodyOf(const btCollisionObject& object) {
  const btRigidBody* body = btRigidBody::upcast(&object);
  return body ? static_cast<BodyProxy*>(body->getUserPointer()) : nullptr;
}

bool RidesOn(const btCollisionObject& rider, const btCollisionObject& ground) {
  const BodyProxy* body = BodyOf(rider);
  return body && body->riding && IsGround(ground);
}

/// A riding body and the ground skip Bullet's contact tests; the cached ones are dropped, or the
/// solver would go on using them.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
  const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!RidesOn(a, b) && !RidesOn(b, a)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  if (!pair.m_algorithm) return;
  btManifoldArray manifolds;
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

/// Leaves out the pairs whose layers ignore each other.
class LayerDispatcher : public btCollisionDispatcher {
 public:
  LayerDispatcher(btCollisionConfiguration& configuration, const PhysicsWorld& owner)
      : btCollisionDispatcher(&configuration), world(owner) {
    setNearCallback(&NearCallback);
  }

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) &&
           world.LayersMeet(LayerOf(*a), LayerOf(*b));
  }

 private:
  const PhysicsWorld& world;
};

/// Forces are integrated here rather than in Bullet, so that the velocity solvers see their effect
/// and substeps do not repeat them.
void IntegrateForces(BodyProxy& proxy, float seconds) {
  const RigidBody& owner = proxy.owner;
  btRigidBody& body = proxy.body;
  const btVector3 force = std::exchange(proxy.force, {0, 0, 0});
  const btVector3 torque = std::exchange(proxy.torque, {0, 0, 0});
  if (owner.IsKinematic()) return;
  const bool gravitySwitched =
      std::exchange(proxy.hadGravity, owner.useGravity) != owner.useGravity;
  if (gravitySwitched || !force.isZero() || !torque.isZero()) body.activate();
  if (!body.isActive()) return;

  btVector3 velocity = body.getLinearVelocity() + force * (body.getInvMass() * seconds);
  if (owner.useGravity) velocity += ToBullet(physics::kGravity * seconds);
  body.setLinearVelocity(velocity * body.getLinearFactor() / (1 + owner.drag * seconds));

  btVector3 spin = body.getAngularVelocity() + body.getInvInertiaTensorWorld() * torque * seconds;
  if (spin.length() > kFastestSpin) spin *= kFastestSpin / spin.length();
  body.setAngularVelocity(spin * body.getAngularFactor() / (1 + owner.angularDrag * seconds));
}

/// The last defence against tunnelling: a fast body whose middle has crossed scenery is put back
/// where it started the step, without the speed that took it through.
void UndoTunnelling(BodyProxy& proxy) {
  const btVector3 from = proxy.previousPose(proxy.centerOfMass);
  const btVector3 move = proxy.body.getCenterOfMassPosition() - from;
  if (move.length() < kLongestMove / 2 || proxy.compound.getNumChildShapes() == 0) return;
  const auto hit =
      physics::RaycastSolid(proxy.owner, FromBullet(from), FromBullet(move), move.length());
  if (!hit || hit->collider->Body()) return;
  const btVector3 normal = ToBullet(hit->normal);
  const btVector3 velocity = proxy.body.getLinearVelocity();
  proxy.body.translate(-move);
  proxy.body.setLinearVelocity(velocity - normal * velocity.dot(normal));
}
/// Thousands of static colliders share the world with a few dozen bodies. Bullet walks its list of
/// objects several times a step (bounds, islands, kinematic states), so the scenery stays out of
/// that list and joins the broadphase alone: it never moves by itself, sleeps, and belongs to no
/// island, so those passes had nothing to do with it.
class SceneryAwareDynamics : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void AddScenery(btCollisionObject& object, int group, int mask) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    object.setBroadphaseHandle(
        getBroadphase()->createProxy(low, high, object.getCollisionShape()->getShapeType(), &object,
                                     group, mask, getDispatcher()));
  }

  void RemoveScenery(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, getDispatcher());
    getBroadphase()->destroyProxy(proxy, getDispatcher());
    object.setBroadphaseHandle(nullptr);
  }

 protected:
  /// Bullet works out where every moving body will be, each substep, only to see whether it moves
  /// farther than its threshold for swept contacts; no body here has one, and then nothing else
  /// comes of it.
  void createPredictiveContacts(btScalar seconds) override {
    bool anySwept = m_predictiveManifolds.size() > 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size() && !anySwept; ++i) {
      anySwept = m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0;
    }
    if (anySwept) {
      btDiscreteDynamicsWorld::createPredictiveContacts(seconds);
      return;
    }
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      m_nonStaticRigidBodies[i]->setHitFraction(1);
    }
  }

  void saveKinematicState(btScalar seconds) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody& body = *m_nonStaticRigidBodies[i];
      if (body.getActivationState() != ISLAND_SLEEPING && body.isKinematicObject()) {
        body.saveKinematicState(seconds);
      }
    }
  }
};
}  // namespace

struct PhysicsWorld::Machinery {
  explicit Machinery(const PhysicsWorld& owner) : dispatcher(configuration, owner) {}

  btDefaultCollisionConfiguration configuration{SmallPools()};
  LayerDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SceneryAwareDynamics dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : machinery(std::make_unique<Machinery>(*this)) {
  Dynamics().setGravity({0, 0, 0});
  Dynamics().setForceUpdateAllAabbs(false);
  // A moving body's leaf in the broadphase reaches half its size ahead, so that it is filed again,
  // and compared with the scenery, every few steps rather than every one.
  machinery->broadphase.m_prediction = kLeafLead;
  // Bullet tidies a share of the resting leaves' tree every step, and the scenery makes that share
  // large; the tree is rebuilt whole once much scenery has come or gone, so a leaf a step will do.
  machinery->broadphase.m_fupdates = 0;
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Dynamics() { return machinery->dynamics; }

void PhysicsWorld::AddScenery(btCollisionObject& object, int group, int mask) {
  machinery->dynamics.AddScenery(object, group, mask);
}

void PhysicsWorld::RemoveScenery(btCollisionObject& object) {
  machinery->dynamics.RemoveScenery(object);
}

void PhysicsWorld::PhysicsStep() {
  constexpr float seconds = Time::kPhysicsStepSeconds;
  Sync();
  for (Joint* joint : joints) joint->Connect();
  const bool wakeAll = std::exchange(sceneryRemoved, false);
  for (BodyProxy* body : bodies) {
    if (wakeAll) body->body.activate();
    body->previousPose = body->Pose();
    IntegrateForces(*body, seconds);
  }
  for (const auto& solve : velocitySolvers) solve(seconds);
  grips.clear();
  for (BodyProxy* body : bodies) RideGround(*body, seconds);
  Grip();

  const int substeps = SubstepsFor(seconds);
  for (int i = 0; i < substeps; ++i) {
    contactTracker.Simulate(Dynamics(), seconds / static_cast<float>(substeps));
  }
  NoteHits();
  BalanceBroadphase();
  for (BodyProxy* body : bodies) {
    if (body->owner.IsKinematic() || !body->body.isActive()) continue;
    UndoTunnelling(*body);
    PlaceColliders(*body);
  }
  ShowPoses(1);

  contactTracker.Report();
  Sync();
  overlapsStale = false;
  ReportTriggers();
}

void PhysicsWorld::BalanceBroadphase() {
  const int leaves = machinery->broadphase.m_sets[1].m_leaves;
  if (std::abs(leaves - balancedLeaves) < kLeavesToRebalance) return;
  machinery->broadphase.optimize();
  balancedLeaves = leaves;
}

void PhysicsWorld::AfterPhysics() {
  Sync();
  ShowPoses(Time::PhysicsBlend());
}

void PhysicsWorld::AfterUpdate() {
  Sync();
  if (std::exchange(overlapsStale, false)) ReportTriggers();
}

void PhysicsWorld::ReportTriggers() {
  for (BodyProxy* body : bodies) {
    for (const ColliderProxy* collider : body->colliders) body->unsettled |= collider->unsettled;
  }
  triggerTracker.Report(*this);
  for (ColliderProxy* collider : unsettledColliders) collider->unsettled = false;
  unsettledColliders.clear();
  for (BodyProxy* body : bodies) body->unsettled = false;
}

void PhysicsWorld::RideGround(BodyProxy& proxy, float seconds) {
  const RigidBody& owner = proxy.owner;
  btRigidBody& body = proxy.body;
  proxy.riding = false;
  proxy.ground = {};
  if (!owner.ridesGround || owner.IsKinematic() || !body.isActive() ||
      proxy.stepsSinceHit < kStepsToRideAgain || body.getInvMass() == 0) {
    return;
  }
  const btTransform pose = proxy.Pose();
  const btVector3 up = pose.getBasis().getColumn(1);
  if (up.y() < kRideUpright) return;
  btVector3 origin = pose.getOrigin();
  // Only a few colliders are ground, so the ray looks at them alone.
  std::optional<RayHit> ground;
  const int layer = owner.Owner().Layer();
  // The ray is straight down, so a ground whose box it misses is left out at once.
  const btDbvtVolume ray = btDbvtVolume::FromMM(origin - btVector3(0, kRideReach, 0),
                                                origin + btVector3(0, kRideProbe, 0));
  for (ColliderProxy* collider : this->ground) {
    if (!Intersect(collider->box, ray) || !LayersMeet(layer, collider->layer)) {
      continue;
    }
    const float reach = ground ? ground->distance : kRideProbe + kRideReach;
    if (auto hit = RayEnters(*collider, origin + btVector3(0, kRideProbe, 0), {0, -1, 0}, reach)) {
      ground = hit;
    }
  }
  if (!ground) return;
  const auto own = std::ranges::find_if(proxy.colliders, [](const ColliderProxy* collider) {
    return !collider->collider.IsTrigger();
  });
  if (own == proxy.colliders.end()) return;
  proxy.riding = true;
  btVector3 normal = ToBullet(ground->normal);
  if (normal.y() < 0) normal = -normal;
  const float gap = (origin - ToBullet(ground->point)).dot(normal);
  btVector3 velocity = body.getLinearVelocity();
  const float closing = velocity.dot(normal);
  if (gap > kRideTouch && gap + closing * seconds > 0) return;  // in the air for now
  contactTracker.Touch(proxy.id, (*own)->collider, ground->collider->Proxy()->id, *ground->collider,
                       ground->point, FromBullet(normal), -FromBullet(velocity));
  proxy.ground = ground->collider;

  // It leans with the ground, about the bottom that stands on it.
  btTransform& centre = body.getWorldTransform();
  const btVector3 axis = up.cross(normal);
  if (const float sine = axis.length(); sine > 1e-4f) {
    const btMatrix3x3 turn(btQuaternion(axis / sine, std::asin(std::min(sine, 1.0f)) * kRideLean));
    centre.setOrigin(origin + turn * (centre.getOrigin() - origin));
    centre.setBasis(turn * centre.getBasis());
  }
  if (gap < 0) {
    centre.setOrigin(centre.getOrigin() - normal * gap);
    origin -= normal * gap;
  }
  body.updateInertiaTensor();

  // The ground takes the speed that would carry the body into it, and gives the grip that this
  // pressure allows at the corners of its footprint, as contacts there would.
  const float arrive = -std::max(gap, 0.0f) / seconds;
  velocity += normal * std::max(arrive - closing, 0.0f);
  GripSolve& grip = grips.emplace_back();
  grip.body = &body;
  grip.normal = normal;
  grip.velocity = velocity;
  grip.spin = body.getAngularVelocity();
  grip.budget = std::max(arrive - closing, 0.0f) / body.getInvMass() *
                FrictionBetween((*own)->collider, *ground->collider) / kRideCorners;
  if (!proxy.ownBox) {
    btVector3 low, high;
    proxy.compound.getAabb(btTransform::getIdentity(), low, high);
    proxy.ownBox.emplace(low, high);
  }
  const auto& [low, high] = *proxy.ownBox;
  for (int i = 0; i < kRideCorners; ++i) {
    const btVector3 local((i & 1 ? low : high).x() * kRideFootprint, low.y(),
                          (i & 2 ? low : high).z() * kRideFootprint);
    grip.corners[i] = centre.getBasis() * local;
  }
}

namespace {
/// Four floats, one for each of four bodies solved side by side.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));

Lanes Sqrt(Lanes x) {
#if defined(__SSE2__)
  return _mm_sqrt_ps(x);
#else
  for (int lane = 0; lane < 4; ++lane) x[lane] = std::sqrt(x[lane]);
  return x;
#endif
}

/// `yes` where `mask` is set, `no` elsewhere.
Lanes Choose(LaneMask mask, Lanes yes, Lanes no) {
  return reinterpret_cast<Lanes>((mask & reinterpret_cast<LaneMask>(yes)) |
                                 (~mask & reinterpret_cast<LaneMask>(no)));
}

/// A vector of each of the bodies, by its axes.
struct LaneVector {
  Lanes x{}, y{}, z{};

  void Set(int lane, const btVector3& v) {
    x[lane] = v.x();
    y[lane] = v.y();
    z[lane] = v.z();
  }
  btVector3 Get(int lane) const { return {x[lane], y[lane], z[lane]}; }
  void ChooseWhere(LaneMask mask, const LaneVector& yes) {
    x = Choose(mask, yes.x, x);
    y = Choose(mask, yes.y, y);
    z = Choose(mask, yes.z, z);
  }
};

// Each as Bullet's own vectors and matrices work it out, term by term and in the same order, for
// the same bits.
LaneVector operator+(const LaneVector& a, const LaneVector& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
LaneVector operator-(const LaneVector& a, const LaneVector& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
LaneVector operator*(const LaneVector& a, Lanes s) { return {a.x * s, a.y * s, a.z * s}; }
Lanes Dot(const LaneVector& a, const LaneVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
LaneVector Cross(const LaneVector& a, const LaneVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
struct LaneMatrix {
  LaneVector rows[3];
  LaneVector operator*(const LaneVector& v) const {
    return {Dot(rows[0], v), Dot(rows[1], v), Dot(rows[2], v)};
  }
};
}  // namespace

// Each body's corners are solved in turn, round after round, which makes one long chain of
// square roots and divisions. The bodies do not share a sum, so four at a time are solved side by
// side in the lanes of the processor's vectors, each by the same arithmetic in the same order as
// alone: every lane of an operation rounds as the operation on one float does.
void PhysicsWorld::Grip() {
  static_assert(sizeof(GripSolve::corners) / sizeof(btVector3) == kRideCorners);
  constexpr int kSideBySide = 4;
  for (std::size_t first = 0; first < grips.size(); first += kSideBySide) {
    const int count = static_cast<int>(std::min<std::size_t>(kSideBySide, grips.size() - first));
    // Lanes without a body stay at zero, which never slips, and are left out.
    LaneVector normal, velocity, spin, corners[kRideCorners], held[kRideCorners];
    LaneMatrix turning;
    Lanes budget{}, inverseMass{};
    for (int lane = 0; lane < count; ++lane) {
      const GripSolve& grip = grips[first + static_cast<std::size_t>(lane)];
      normal.Set(lane, grip.normal);
      velocity.Set(lane, grip.velocity);
      spin.Set(lane, grip.spin);
      for (int i = 0; i < kRideCorners; ++i) corners[i].Set(lane, grip.corners[i]);
      const btMatrix3x3& tensor = grip.body->getInvInertiaTensorWorld();
      for (int row = 0; row < 3; ++row) turning.rows[row].Set(lane, tensor[row]);
      budget[lane] = grip.budget;
      inverseMass[lane] = grip.body->getInvMass();
    }
    const Lanes one{1, 1, 1, 1};
    const Lanes still{1e-6f, 1e-6f, 1e-6f, 1e-6f};
    for (int round = 0; round < kRideRounds; ++round) {
      for (int i = 0; i < kRideCorners; ++i) {
        const LaneVector& arm = corners[i];
        LaneVector slip = velocity + Cross(spin, arm);
        slip = slip - normal * Dot(slip, normal);
        const Lanes speed = Sqrt(Dot(slip, slip));
        const LaneMask slips = ~(speed < still);
        const LaneVector along = slip * (one / speed);
        const Lanes give = inverseMass + Dot(along, Cross(turning * Cross(arm, along), arm));
        LaneVector total = held[i] - along * (speed / give);
        const Lanes length = Sqrt(Dot(total, total));
        total.ChooseWhere(length > budget, total * (budget / length));
        const LaneVector impulse = total - held[i];
        held[i].ChooseWhere(slips, total);
        velocity.ChooseWhere(slips, velocity + impulse * inverseMass);
        spin.ChooseWhere(slips, spin + turning * Cross(arm, impulse));
      }
    }
    for (int lane = 0; lane < count; ++lane) {
      GripSolve& grip = grips[first + static_cast<std::size_t>(lane)];
      const btVector3 up = grip.normal;
      grip.body->setLinearVelocity(velocity.Get(lane));
      grip.body->setAngularVelocity(up * spin.Get(lane).dot(up));
    }
  }
}

void PhysicsWorld::NoteHits() {
  for (BodyProxy* body : bodies) {
    body->stepsSinceHit = std::min(body->stepsSinceHit + 1, kStepsToRideAgain);
  }
  btDispatcher& dispatcher = *Dynamics().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    bool touching = false;
    for (int point = 0; point < manifold.getNumContacts() && !touching; ++point) {
      touching = manifold.getContactPoint(point).getDistance() < kHitDistance;
    }
    if (!touching) continue;
    const btCollisionObject* sides[] = {manifold.getBody0(), manifold.getBody1()};
    for (int side = 0; side < 2; ++side) {
      BodyProxy* body = BodyOf(*sides[side]);
      if (body && body->owner.ridesGround && !IsGround(*sides[1 - side])) body->stepsSinceHit = 0;
    }
  }
}

int PhysicsWorld::SubstepsFor(float seconds) const {
  float fastest = 0;
  for (const BodyProxy* body : bodies) {
    fastest = std::max(fastest, glm::length(body->owner.Velocity()));
  }
  return std::clamp(static_cast<int>(std::ceil(fastest * seconds / kLongestMove)), 1,
                    kMostSubsteps);
}

void BodyProxy::NoteShown(const GameObject& object) {
  const GameObject* parent = object.Parent().Get();
  shown.parented = parent != nullptr;
  if (parent) {
    shown.parentMatrix = parent->WorldMatrix();
    shown.parentRotation = parent->Rotation();
  }
  shown.localPosition = object.LocalPosition();
  shown.localRotation = object.LocalRotation();
  shown.localScale = object.LocalScale();
}

Pose BodyProxy::ShownPose() const {
  // As `GameObject` works out its world matrix and rotation.
  const Mat4 own = Compose(shown.localPosition, shown.localRotation, shown.localScale);
  if (!shown.parented) return {Vec3(own[3]), shown.localRotation};
  return {Vec3(BelowParent(shown.parentMatrix, own)[3]),
          shown.parentRotation * shown.localRotation};
}

void PhysicsWorld::ShowPoses(float blend) {
  showingPoses = true;
  for (BodyProxy* body : bodies) {
    body->needsShowing |= body->body.isActive();
  }
  // Moving a parent marks the bodies below it again, so repeat until all stand where they should.
  for (bool again = true; std::exchange(again, false);) {
    for (BodyProxy* body : bodies) {
      if (!body->needsShowing || body->owner.IsKinematic()) continue;
      const btTransform pose = body->Pose();
      const btTransform& previous = body->previousPose;
      GameObject& object = body->owner.Owner();
      object.SetPose(
          FromBullet(previous.getOrigin().lerp(pose.getOrigin(), blend)),
          Lerp(FromBullet(previous.getRotation()), FromBullet(pose.getRotation()), blend));
      body->NoteShown(object);
      body->needsShowing = false;
      again = true;
    }
  }
  showingPoses = false;
}

}  // namespace coachline
