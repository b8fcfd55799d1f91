#pragma once

// Private to this folder: the rest of the game uses physics.h and the components.

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <array>
#include <functional>
#include <unordered_map>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/proxies.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/system.h"

namespace coachline {

class Joint;

/// Keeps Bullet's world and the query trees in step with the scene, and advances them.
class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void Add(ColliderProxy& collider);
  void Remove(ColliderProxy& collider);
  void Moved(ColliderProxy& collider);
  /// Marks a collider whose overlaps may have changed, so that the next trigger test looks at it.
  void Unsettle(ColliderProxy& collider);
  void LayerChanged(ColliderProxy& collider);
  /// The layers that some solid scenery is on: a query for none of them needs only the bodies.
  std::uint32_t SceneryLayers() const { return scenery.layers; }
  /// The layers that some trigger on a body is on: a query for none of them skips those.
  std::uint32_t CarriedTriggerLayers() const { return carried.layers; }
  void Add(BodyProxy& body);
  void Remove(BodyProxy& body);
  void Moved(BodyProxy& body);
  void Rebuild(BodyProxy& body);
  /// Counts a change to the static triggers within `box`, which a collider's list of the triggers
  /// near it must see.
  void NoteTriggerChange(const btDbvtVolume& box);
  void NoteTriggerChangeEverywhere();
  /// Whether the static triggers within `volume` may have changed since change number `since`.
  bool TriggersChangedIn(const btDbvtVolume& volume, std::uint64_t since) const;
  /// Applies the changes noted above. They wait until needed, so that a batch costs one update.
  void Sync();

  bool LayersMeet(int a, int b) const { return (ignoredLayers[a] >> b & 1) == 0; }
  btDiscreteDynamicsWorld& Dynamics();

  void PhysicsStep() override;
  void AfterPhysics() override;
  void AfterUpdate() override;
  /// Late, so that triggers moved by tweens and agents are tested in the same tick.
  int Order() const override { return 10; }

  btDbvt solids;
  btDbvt bodySolids;  // the solids on bodies again, for queries that skip the scenery
  btDbvt triggers;    // static ones
  std::array<btDbvt, 32> triggersOnLayer;  // the static ones again, by layer, for rays
  std::array<btDbvt, 32> carriedOnLayer;   // the triggers on bodies, by layer
  std::uint64_t triggerChanges = 1;  // counts the changes to the leaves of `triggers` and layers
  std::vector<BodyProxy*> bodies;    // oldest first
  // How many shown bodies each object carries, so that a collider finds its body without asking
  // every object above it for its components.
  std::unordered_map<const GameObject*, int> bodyCarriers;
  std::vector<ColliderProxy*> ground;  // the scenery's solid triangles: roads and terrain
  std::vector<Joint*> joints;
  std::array<std::uint32_t, 32> ignoredLayers{};
  std::vector<std::function<void(float)>> velocitySolvers;

 private:
  struct Machinery;

  void AddScenery(btCollisionObject& object, int group, int mask);
  void RemoveScenery(btCollisionObject& object);
  void Queue(ColliderProxy& collider);
  void SyncCollider(ColliderProxy& collider);
  void Detach(ColliderProxy& collider);
  void Place(ColliderProxy& collider, const btTransform& pose);
  void Unfile(ColliderProxy& collider);
  void Index(ColliderProxy& collider);
  void Unindex(ColliderProxy& collider);
  void FileByLayer(ColliderProxy& trigger);
  void UnfileByLayer(ColliderProxy& trigger);
  void PlaceColliders(BodyProxy& body);
  void TakePoseFromObject(BodyProxy& body);
  void RebuildNow(BodyProxy& body);
  int SubstepsFor(float seconds) const;
  void ShowPoses(float blend);
  /// Holds up the bodies that ride the ground, in place of Bullet's contacts with it; the grip
  /// that this pressure allows is left in `grips`, for `Grip`.
  void RideGround(BodyProxy& body, float seconds);
  /// A riding body's grip at the corners of its footprint, to be solved.
  struct GripSolve {
    btRigidBody* body;
    btVector3 normal, velocity, spin;
    btVector3 corners[4];
    float budget;
  };
  std::vector<GripSolve> grips;
  /// Solves the grips in `grips`, and gives each body its velocities.
  void Grip();
  /// Notes which riding bodies touched something in the last step.
  void NoteHits();
  void ReportTriggers();
  /// Rebuilds the broadphase's tree of resting leaves once many have come or gone.
  void BalanceBroadphase();

  std::unique_ptr<Machinery> machinery;
  ContactTracker contactTracker;
  TriggerTracker triggerTracker;
  struct TriggerChange {
    std::uint64_t number;
    btDbvtVolume box;
  };
  std::vector<TriggerChange> triggerChangeLog;  // the latest, oldest first
  std::vector<ColliderProxy*> queuedColliders;
  std::vector<ColliderProxy*> unsettledColliders;
  /// How many colliders of a kind are on each layer.
  struct LayerCensus {
    /// Moves a collider's count from layer `counted` to `layer`, either -1 for none, and notes
    /// the new one in `counted`.
    void Count(int& counted, int layer);
    std::array<int, 32> onLayer{};
    std::uint32_t layers = 0;  // those with any
  };
  LayerCensus scenery;  // solid scenery
  LayerCensus carried;  // triggers on bodies
  std::uint64_t nextId = 1;
  int leavesSinceBalancing = 0;
  int balancedLeaves = 0;  // in the broadphase's resting tree, when it was last rebuilt
  bool bodiesChanged = false;
  bool overlapsStale = false;
  bool sceneryRemoved = false;
  bool showingPoses = false;
};

}  // namespace coachline
